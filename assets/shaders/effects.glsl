// The passes over the whole picture: BRIGHT_PASS and BLUR make the glow, and the default lays it and the
// vignette over the picture.

VARYING vec2 uv;

#ifdef VERTEX

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D picture;
uniform sampler2D glow;
uniform vec4 settings;  // a step in the picture; or the strengths of bloom and vignette
out vec4 pixel;

vec3 pair(vec2 offset) {
    return texture(picture, uv + offset).rgb + texture(picture, uv - offset).rgb;
}

void main() {
#if defined(BRIGHT_PASS)
    // Snow is bright too, so it is what is both bright and colourful that glows most.
    vec3 seen = 0.25 * (pair(settings.xy) + pair(settings.xy * vec2(1.0, -1.0)));
    float brightest = max(seen.r, max(seen.g, seen.b));
    float colourful = brightest - min(seen.r, min(seen.g, seen.b));
    pixel = vec4(seen * smoothstep(0.8, 1.0, brightest) * (0.12 + colourful), 1.0);
#elif defined(BLUR)
    pixel = vec4(0.22 * texture(picture, uv).rgb + 0.27 * pair(settings.xy * 1.5) + 0.12 * pair(settings.xy * 3.5), 1.0);
#else
    vec3 seen = texture(picture, uv).rgb;
    seen += texture(glow, uv).rgb * settings.x * (1.15 - seen);
    float rim = smoothstep(0.08, 0.55, dot(uv - 0.5, uv - 0.5));
    pixel = vec4(seen * mix(vec3(1.0), vec3(0.2, 0.3, 0.55), rim * settings.y), 1.0);
#endif
}

#endif
