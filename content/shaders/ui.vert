uniform mat4 u_viewProjection;

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outlineColor;
layout(location = 4) in vec4 a_lipColor;
layout(location = 5) in vec4 a_shape;
layout(location = 6) in vec2 a_style;
layout(location = 7) in vec4 a_mask;

out vec2 v_uv;
out vec4 v_color;
out vec2 v_maskPoint;
flat out vec2 v_maskCore;
flat out vec4 v_outlineColor;
flat out vec4 v_lipColor;
flat out vec4 v_shape;
flat out vec2 v_style;

void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_maskPoint = a_mask.xy;
    v_maskCore = a_mask.zw;
    v_outlineColor = a_outlineColor;
    v_lipColor = a_lipColor;
    v_shape = a_shape;
    v_style = a_style;
}
