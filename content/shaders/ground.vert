layout(location = 0) in vec3 a_point; // x, how far down the bank (0 on land, 1 at the water), z

uniform mat4 u_viewProjection;
uniform vec3 u_corner;
uniform vec2 u_size;
uniform float Global_WaterLevel;

out vec2 v_uv;

void main() {
    v_uv = a_point.xz / u_size;
    gl_Position = u_viewProjection * vec4(u_corner + vec3(a_point.x, a_point.y * Global_WaterLevel, a_point.z), 1);
}
