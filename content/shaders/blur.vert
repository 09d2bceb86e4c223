layout(location = 0) in vec2 a_corner;

uniform vec4 u_target; // left, bottom, right, top in clip space
uniform vec4 u_source; // the same in the source texture

out vec2 v_uv;

void main() {
    v_uv = mix(u_source.xy, u_source.zw, a_corner);
    gl_Position = vec4(mix(u_target.xy, u_target.zw, a_corner), 0, 1);
}
