// Instanced meshes. Faces are flat, so light and fog are worked out per vertex; only shadows and patterns
// cost anything per pixel. SHADOWS is 0 for none, 1 for hard and 2 for soft.

#if defined(FLAT) || defined(DEPTH_ONLY)
#undef SHADOWS
#define SHADOWS 0
#endif

uniform vec4 cameraAndTime;
uniform vec4 fogColor;

#ifndef DEPTH_ONLY
VARYING float fog;
VARYING vec3 pattern;  // where on the ground, or on the puff, and how far a blend has got
flat VARYING vec4 color;
flat VARYING vec3 secondColor;
flat VARYING vec3 shade;     // the light in a shadow
flat VARYING vec3 sunshine;  // what the sun adds to it
#endif
#if SHADOWS > 0
VARYING vec3 inShadowMap;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 vertexColor;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 instanceColor;
layout(location = 7) in vec4 instanceSecondColor;
layout(location = 8) in vec4 parameters;

uniform mat4 viewProjection;
uniform mat4 cameraTurn;
uniform mat4 shadowMatrix;
uniform vec4 toSun;
uniform vec4 sunLight;
uniform vec4 ambientLight;
uniform vec4 fogShape;  // start, 1 / length, density

// A further pass over a mesh has to land on exactly the same depth.
invariant gl_Position;

void main() {
#ifdef PUFF
    float size = length(vec3(rows[0].x, rows[1].x, rows[2].x));
    vec3 world = vec3(rows[0].w, rows[1].w, rows[2].w) + mat3(cameraTurn) * position * size;
#else
    vec3 world = vec4(position, 1.0) * rows;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    float away = distance(world, cameraAndTime.xyz);
    fog = max(clamp((away - fogShape.x) * fogShape.y, 0.0, 1.0), 1.0 - exp(-away * fogShape.z));
    secondColor = instanceSecondColor.rgb;
#ifdef FLAT
    color = instanceColor;
    pattern = position;
#else
    // The cofactors keep normals true under a squash.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 facing = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
    color = instanceColor * vec4(vertexColor, 1.0);
    pattern = vec3(world.xz, parameters.w);
    shade = ambientLight.rgb * (0.84 + 0.08 * facing.y);
    sunshine = sunLight.rgb * 0.35 * clamp(dot(facing, toSun.xyz) * 1.15, 0.0, 1.0);
#ifdef BLEND
    secondColor *= 0.5 + 0.5 * vertexColor.g * vertexColor.g;
#endif
#if SHADOWS > 0
    inShadowMap = (shadowMatrix * vec4(world + facing * 0.05, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
#endif
}

#elif defined(DEPTH_ONLY)

void main() {}

#else

out vec4 pixel;

#if SHADOWS > 0
uniform highp sampler2DShadow shadowMap;
#endif

float sunVisibility() {
#if SHADOWS == 2
    const float far = 2.0 / 2048.0, near = 0.7 / 2048.0;
    return 0.25 * (texture(shadowMap, inShadowMap + vec3(far, near, 0.0)) +
                   texture(shadowMap, inShadowMap + vec3(-near, far, 0.0)) +
                   texture(shadowMap, inShadowMap + vec3(-far, -near, 0.0)) +
                   texture(shadowMap, inShadowMap + vec3(near, -far, 0.0)));
#elif SHADOWS == 1
    return texture(shadowMap, inShadowMap);
#else
    return 1.0;
#endif
}

// A cheap, smooth wave from -1 to 1 with a period of 1.
vec2 wave(vec2 at) {
    vec2 ramp = abs(fract(at) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// Rounded patches, from -1 to 1.
float blotches(vec2 at, vec2 drift) {
    vec2 bent = wave(at + 0.22 * wave(at.yx * 0.71 + drift));
    return 0.5 * (bent.x + bent.y);
}

void main() {
    vec4 surface = color;
#if defined(PUFF)
    surface.a *= 1.0 - smoothstep(0.0, 0.25, dot(pattern.xy, pattern.xy));
#elif defined(BLEND)
    float melted = clamp((pattern.z - 36.0 * blotches(pattern.xy * 0.45, vec2(0.3))) * 0.4 + 0.5, 0.0, 1.0);
    surface.rgb = mix(surface.rgb, secondColor, melted);
#elif defined(WATER)
    float ripple = blotches(pattern.xy * vec2(0.16, 0.34), vec2(cameraAndTime.w * 0.0955));
    surface.rgb = mix(surface.rgb, secondColor, 0.25 * ripple + 0.25 + 0.5 * smoothstep(0.72, 0.8, ripple));
#endif

#ifndef FLAT
    surface.rgb *= shade + sunshine * sunVisibility();
#endif
#if !defined(FLAT) && !defined(BLEND) && !defined(WATER)
    surface.rgb += secondColor;
#endif
    pixel = vec4(mix(surface.rgb, fogColor.rgb, fog), surface.a);
}

#endif
