// Unlit quads in the world: a BLOB shadow to be multiplied in, a TEXTURED sprite, or plain colour.
uniform sampler2D u_texture;
uniform float Global_CastedShadowIntensity;

in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
#if defined(BLOB)
    float strength = (1. - smoothstep(.3, 1., dot(v_uv, v_uv))) * v_color.a * Global_CastedShadowIntensity;
    o_color = vec4(mix(vec3(1), v_color.rgb, strength), 1);
#elif defined(TEXTURED)
    o_color = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
#else
    o_color = vec4(v_color.rgb * v_color.a, v_color.a);
#endif
}
