// Everything on a canvas. Colours are premultiplied; UiVertex says what the inputs hold.
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

#ifdef VEIL

uniform vec4 u_holes[8];
uniform int u_holeCount;

void main() {
    o_color = v_color;
#ifdef HOLES
    for (int i = 0; i < u_holeCount; ++i) {
        vec4 hole = u_holes[i];
        o_color *= smoothstep(hole.z - max(hole.w, 2.0), hole.z, distance(v_uv, hole.xy));
    }
#endif
}

#else

const float kPicture = 1.0;
const float kGreyPicture = 2.0;
const float kGlyph = 3.0;
const float kRounded = 4.0;
const float kBlurred = 5.0;

uniform sampler2D u_atlas;
// How much a glyph's distance field changes across the whole atlas.
uniform float u_fieldSlope;

in vec2 v_maskPoint;
flat in vec2 v_maskCore;
flat in vec4 v_outlineColor;
flat in vec4 v_lipColor;
flat in vec4 v_shape;
flat in vec2 v_style;

// How much a value changes from one pixel to the next.
float PixelStep(vec2 value) {
    vec2 x = dFdx(value);
    vec2 y = dFdy(value);
    return sqrt(0.5 * (dot(x, x) + dot(y, y))) + 1e-9;
}

// Negative inside a box with round corners. `core` is half its size less the radius.
float BoxDistance(vec2 point, vec2 core, float radius) {
    vec2 beyond = abs(point) - core;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Coverage(float edgeDistance, float width) {
    return clamp(0.5 - edgeDistance / width, 0.0, 1.0);
}

vec4 Rounded(float pixel) {
    float edge = BoxDistance(v_uv, v_shape.xy, v_shape.z);
    if (v_style.x == kBlurred)
        return v_color * smoothstep(0.0, 1.0, Coverage(edge, v_style.y));

    vec4 face = v_color;
    if (v_style.y > 0.0) {
        float faceEdge = BoxDistance(vec2(v_uv.x, min(v_uv.y - v_style.y, 0.0)), v_shape.xy, v_shape.z);
        face = mix(v_lipColor, v_color, Coverage(faceEdge + v_shape.w - 0.5 * pixel, pixel));
    }
    float inner = Coverage(edge + v_shape.w, pixel);
    return face * inner + v_outlineColor * (Coverage(edge, pixel) - inner);
}

void main() {
    float ink = v_style.x;
    float pixel = PixelStep(v_uv);
    float maskPixel = PixelStep(v_maskPoint);

    o_color = v_color;
    if (ink >= kRounded) {
        o_color = Rounded(pixel);
    } else if (ink >= kPicture) {
        vec4 texel = texture(u_atlas, v_uv);
        if (ink == kGreyPicture)
            texel.rgb = vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
        if (ink == kGlyph)
            texel = vec4(Coverage(v_style.y - texel.a, pixel * u_fieldSlope) * min(texel.a * 32.0, 1.0));
        o_color *= texel;
    }
    o_color *= Coverage(length(max(abs(v_maskPoint) - v_maskCore, 0.0)) - 1.0, maskPixel);
}

#endif
