#include "engine/ui/RoundedImage.h"

#include "engine/ui/Painter.h"

namespace Zorvik {
namespace {

constexpr float kLipShade = -0.4f;

} // namespace

void RoundedImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("radius", radius);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("lip", lip);
    fields("lipColor", lipColor);
    fields("sheen", sheen);
    fields("gradient", gradient);
}

Rect RoundedImage::FaceRect() const {
    return Margins{outline, outline, outline, outline + lip}.Shrink(GetRect().LocalRect());
}

float RoundedImage::FaceRadius() const {
    return std::max(radius - outline, 0.0f);
}

void RoundedImage::PaintWhole(Painter& painter, const Rect& rect) {
    const bool hasGradient = gradient.IsVisible();
    painter.SetGradient(hasGradient ? &gradient : nullptr, rect);
    if (sprite)
        return Image::PaintWhole(painter, rect);

    const Color foot = hasGradient ? color * gradient.Evaluate({0.5f, 0}) : color;
    const Color shade = lipColor ? lipColor->WithAlpha(lipColor->a * color.a) : foot.Lightened(kLipShade);
    painter.DrawRounded({rect, radius, color, outline, outlineColor, lip, shade, sheen});
}

void SoftShadow::Describe(Fields& fields) {
    fields("color", color);
    fields("offset", offset);
    fields("blur", blur);
    fields("spread", spread);
}

void SoftShadow::Paint(Painter& painter) const {
    const Rect rect = GetRect().LocalRect();
    const Ref<RoundedImage> shape = GetComponent<RoundedImage>();
    painter.DrawRounded({.rect = {rect.min + offset - spread, rect.max + offset + spread},
                         .radius = (shape ? shape->radius : 0) + spread + blur / 4,
                         .color = color,
                         .blur = blur});
}

} // namespace Zorvik
