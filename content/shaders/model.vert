// Variants: RIGGED, MORPHED, CLIPPED, GRADED, and one of OUTLINE and SHADOW.
#include "grading.glsl"

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_hull;
layout(location = 3) in vec3 a_morph;
layout(location = 4) in vec4 a_color;  // alpha: glow
layout(location = 5) in vec3 a_traits; // sway, electric, place along the model
layout(location = 6) in float a_bone;
layout(location = 7) in vec4 i_row0;
layout(location = 8) in vec4 i_row1;
layout(location = 9) in vec4 i_row2;
layout(location = 10) in vec4 i_color;
layout(location = 11) in vec4 i_values; // brightness (outline: width; shadow: is contact), clip in, clip out, morph

uniform mat4 u_viewProjection;
uniform vec3 u_eye;
uniform vec3 u_sun;
uniform float u_time;
#ifdef RIGGED
uniform vec4 u_bones[3 * 48];
#endif
uniform float Global_RampThreshold;
uniform float Global_RampSmooth;
uniform float Global_ShadowIntensity;
uniform float Global_ElectricityIntensity;
uniform vec3 Global_Sky_Color;
uniform vec3 Global_Ground_Color;
uniform vec3 Global_Shadow_Color;

centroid out vec4 v_color;
#ifdef CLIPPED
out vec2 v_clip;
#endif

vec3 Light(vec3 color, vec3 position, vec3 normal) {
    float middle = .3 + Global_RampThreshold;
    float spread = .55 * max(Global_RampSmooth, .01);
    float lit = smoothstep(middle - spread, middle + spread, dot(normal, u_sun));
    vec3 shade = mix(vec3(1), Global_Shadow_Color * mix(vec3(1), color, .3), Global_ShadowIntensity / .3);
    vec3 result = color * mix(shade, Global_Sky_Color, lit) * (1. + .04 * normal.y);
    result *= mix(Global_Ground_Color, vec3(1), smoothstep(0., .4, abs(position.y)));
    float rim = 1. - max(dot(normal, normalize(u_eye - position)), 0.);
    return result + rim * rim * rim * .16 * lit * vec3(1, .96, .8);
}

void main() {
#ifdef RIGGED
    int bone = int(a_bone) * 3;
    mat3x4 pose = mat3x4(u_bones[bone], u_bones[bone + 1], u_bones[bone + 2]);
#else
    mat3x4 pose = mat3x4(i_row0, i_row1, i_row2);
#endif
#ifdef MORPHED
    vec3 position = vec4(a_position + a_morph * i_values.w, 1) * pose;
#else
    vec3 position = vec4(a_position, 1) * pose;
#endif

#ifdef SHADOW
    float height = max(position.y, 0.);
    float isContact = i_values.x;
    position.xz -= u_sun.xz / u_sun.y * height * (1. - isContact);
    v_color = vec4(1. - isContact, isContact * (1. + (.75 - height) * 8.), 0, 1);
#else
    // A smoothed triangle wave: a sine would cost more than the rest of the light.
    float gust = smoothstep(0., 1., abs(fract(u_time * .3 + (position.x + position.z * .6) * .09) * 2. - 1.)) - .5;
    position.xz += vec2(.5, .2) * gust * a_traits.x;
#ifdef OUTLINE
    position += normalize(vec4(a_hull, 0) * pose) * i_values.x;
    v_color = i_color;
#else
    vec3 color = a_color.rgb * i_color.rgb;
    vec3 result = Light(color, position, normalize(vec4(a_normal, 0) * pose));
    result = mix(result, color, a_color.a);
    float pulse = abs(fract(a_traits.z * 4. - u_time * 1.5) * 2. - 1.);
    result = mix(result, vec3(1, .9 + .1 * pulse, .25 + .6 * pulse), a_traits.y * min(Global_ElectricityIntensity, 1.));
    v_color = vec4(Grade(result + i_values.x), i_color.a);
#endif
#endif

#ifdef CLIPPED
    float along = mix(.001, .999, a_traits.z);
    v_clip = vec2(1. - along, along) - i_values.yz;
#endif
    gl_Position = u_viewProjection * vec4(position, 1);
}
