// The colour grading of the whole world. GRADED is defined only while the values are not neutral.
#ifdef GRADED
uniform float Global_Contrast;
uniform float Global_Brightness;
uniform float Global_Saturation;
uniform float Global_Gamma;

vec3 Grade(vec3 color) {
    color = (color - .5) * Global_Contrast + .5 + Global_Brightness;
    color = mix(vec3(dot(color, vec3(.299, .587, .114))), color, Global_Saturation);
    return pow(max(color, 0.), vec3(1. / Global_Gamma));
}
#else
vec3 Grade(vec3 color) {
    return color;
}
#endif
