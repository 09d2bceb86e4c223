centroid in vec4 v_color;
#ifdef CLIPPED
in vec2 v_clip;
#endif
out vec4 o_color;

void main() {
#ifdef CLIPPED
    if (min(v_clip.x, v_clip.y) < 0.)
        discard;
#endif
    o_color = v_color;
}
