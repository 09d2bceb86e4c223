// Variants: LAND, WATER or both (the shore), and GRADED.
#include "grading.glsl"

uniform sampler2D u_paint;  // metres outside the sand and the soil (-1 to 1), two scales of mottling
uniform sampler2D u_shadow;
uniform sampler2D u_shore;  // metres from the waterline, positive on the water
uniform vec2 u_size;
uniform float u_time;
uniform float u_blur;       // half a pixel, in metres
uniform vec3 u_grass;
uniform vec3 u_darkGrass;
uniform vec3 u_sand;
uniform vec3 u_soil;
uniform vec3 u_shallow;
uniform vec3 u_deep;
uniform float Global_CastedShadowIntensity;

in vec2 v_uv;
out vec4 o_color;

// 1 where the value is below the edge, 0 above it, with one pixel between.
float Below(float value, float edge) {
    return clamp((edge - value) * (.5 / u_blur) + .5, 0., 1.);
}

float Wave(float phase) {
    return smoothstep(0., 1., abs(fract(phase) * 2. - 1.)) * 2. - 1.;
}

vec3 Land(vec4 paint, float shadow) {
    vec2 outside = paint.rg * 2. - 1.;
    vec3 grass = mix(u_darkGrass, u_grass, smoothstep(.36, .5, paint.b)) * (.97 + .06 * paint.a);
    grass = mix(grass, u_darkGrass * vec3(.86, .92, .9), Below(min(outside.x, outside.y), .09));

    vec3 sand = u_sand * (.98 + .035 * paint.a);
    sand *= mix(vec3(.95, .9, .8), vec3(1), smoothstep(.07, .2, -outside.x));
    vec3 soil = u_soil * (.95 + .1 * paint.a) * mix(.86, 1., smoothstep(.05, .22, -outside.y));

    float isSoil = Below(outside.y, 0.);
    float isBare = max(Below(outside.x, 0.), isSoil);
    vec3 color = mix(grass, mix(sand, soil, isSoil), isBare);
    return color * mix(vec3(1), mix(vec3(.56, .73, .88), vec3(.84, .72, .74), isBare), shadow);
}

vec3 Water(vec4 paint, float shadow, float shore, float lap) {
    vec2 place = v_uv * u_size;
    vec3 color = mix(u_shallow, u_deep, smoothstep(.2, 2.6, shore + (paint.b - .5) * .7));

    // Wavelets lie in rows across the game camera's view; each swells and thins away in its own time.
    float across = dot(place, vec2(.883, .469));
    float row = dot(place, vec2(-.469, .883)) * .7 + paint.b * .8 + Wave(across * .9 + u_time * .2) * .03 + u_time * .05;
    float swell = Wave(across * .27 + floor(row) * .38 + u_time * .06) - .62;
    float wavelet = Below(abs(fract(row) - .5) * 1.4, swell * .14 - u_blur);
    color = mix(color, vec3(.85, .98, 1), wavelet * smoothstep(1., 1.8, shore) * .45);

    float line = Below(abs(shore - .62 - lap * 1.6), (paint.a - .42) * .22) * step(.42, paint.a);
    color = mix(color, vec3(1), max(Below(shore, .24 + lap) * .95, line * .6));
    return color * mix(vec3(1), vec3(.66, .8, .92), shadow);
}

void main() {
    vec4 paint = texture(u_paint, v_uv);
    float shadow = texture(u_shadow, v_uv).r * Global_CastedShadowIntensity;
#ifdef WATER
    float shore = texture(u_shore, v_uv).r;
    float lap = Wave(u_time * .24 + paint.b * 1.3) * .06;
    vec3 color = Water(paint, shadow, shore, lap);
#ifdef LAND
    vec3 wet = mix(vec3(1), vec3(.96, .92, .85), smoothstep(-.42, -.3, shore - lap * .4));
    color = mix(color, Land(paint, shadow) * wet, Below(shore, lap));
#endif
#else
    vec3 color = Land(paint, shadow);
#endif
    o_color = vec4(Grade(color), 1);
}
