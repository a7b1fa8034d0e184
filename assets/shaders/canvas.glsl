// Pictures and letters from the atlas, with premultiplied alpha. A letter is a distance field, cut off at
// the value in uvAndEdge.z; for a picture that is 0.

flat VARYING vec4 color;
VARYING vec3 uvAndEdge;

#ifdef VERTEX

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 vertexUvAndEdge;

void main() {
    color = vertexColor;
    uvAndEdge = vertexUvAndEdge;
    gl_Position = position;
}

#else

uniform sampler2D atlas;
out vec4 pixel;

void main() {
    vec4 texel = texture(atlas, uvAndEdge.xy, -0.3);
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
    float letter = clamp((texel.a - uvAndEdge.z) / perPixel + 0.5, 0.0, 1.0);
    pixel = color * (uvAndEdge.z > 0.0 ? vec4(letter) : texel);
}

#endif
