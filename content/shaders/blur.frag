// One direction of the shadow mask's blur: a little for the sun's shadow (red), more for the contact shadow (green).
// With MERGE the two are added into the final mask.
uniform sampler2D u_mask;
uniform vec2 u_step;

in vec2 v_uv;
out vec4 o_color;

vec2 Pair(float offset) {
    return texture(u_mask, v_uv + u_step * offset).rg + texture(u_mask, v_uv - u_step * offset).rg;
}

void main() {
    vec2 sum = texture(u_mask, v_uv).rg * vec2(.3, .12) + Pair(1.4) * vec2(.35, .2) + Pair(3.5) * vec2(0, .15) +
               Pair(5.5) * vec2(0, .09);
#ifdef MERGE
    sum = vec2(sum.r * .8 + sum.g * .7 * (1. - sum.r * .5));
#endif
    o_color = vec4(sum, 0, 1);
}
