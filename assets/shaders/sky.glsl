// A gradient behind everything. It is the same below the horizon as above it.

VARYING vec3 ray;

#ifdef VERTEX

uniform mat4 screenToWorld;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vec4 near = screenToWorld * vec4(corner, -1.0, 1.0);
    vec4 far = screenToWorld * vec4(corner, 0.0, 1.0);
    ray = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

uniform vec4 zenith;
uniform vec4 horizon;
out vec4 pixel;

void main() {
    pixel = vec4(mix(horizon.rgb, zenith.rgb, abs(normalize(ray).y)), 1.0);
}

#endif
