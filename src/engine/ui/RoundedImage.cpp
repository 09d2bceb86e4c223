/*
 * Paints rounded shapes by handing their measurements to Painter::DrawRounded. RoundedImage draws
 * the face with its outline, lip and sheen, and tells which area it hides completely. SoftShadow
 * looks up the RoundedImage of its object on each paint, so its corners follow that radius.
 */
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

// An outline of 2 and a lip of 6 leave a face of 96 by 40 in a rectangle of 100 by 50.
Rect RoundedImage::FaceRect() const {
    return Margins{outline, outline, outline, outline + lip}.Shrink(GetRect().LocalRect());
}

float RoundedImage::FaceRadius() const {
    return std::max(radius - outline, 0.0f);
}

std::optional<Rect> RoundedImage::OpaqueRect() const {
    // Only a plain square face: round corners, a rim, a sprite and a partial fill each let something through.
    const bool isPlain = !sprite && fillAmount >= 1 && radius <= 0 && outline <= 0 && lip <= 0;
    if (!isPlain || color.a < 1)
        return std::nullopt;
    if (gradient.IsVisible()) {
        const auto isOpaque = [](Color key) { return key.a >= 1; };
        const Gradient& keys = gradient.colors;
        // Corner gradients hold their colours in `corners`, the other shapes in keys, so only the
        // set in use is tested. One see-through key is enough to fail.
        if (gradient.shape == GradientShape::Corners
                ? !std::ranges::all_of(gradient.corners, isOpaque)
                : !std::ranges::all_of(keys.colorKeys, isOpaque, &Gradient::ColorKey::color) ||
                      !std::ranges::all_of(
                          keys.alphaKeys, [](float alpha) { return alpha >= 1; }, &Gradient::AlphaKey::alpha))
            return std::nullopt;
    }
    return GetRect().LocalRect();
}

void RoundedImage::PaintWhole(Painter& painter, const Rect& rect) {
    const bool hasGradient = gradient.IsVisible();
    // Null clears the gradient, so none set earlier on the painter tints this shape. It is set
    // before the sprite branch because the sprite takes the same colours.
    painter.SetGradient(hasGradient ? &gradient : nullptr, rect);
    if (sprite)
        return Image::PaintWhole(painter, rect);

    // The lip adjoins the bottom of the face, so its default shade starts from the gradient's
    // colour at the middle of the lower edge. A given lip colour fades with the face: alphas of
    // 0.5 and 0.5 make 0.25.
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
    // Spread moves every side outwards and rounds the corners by as much; blur adds a quarter of
    // its width. A radius of 34 with a blur of 20 gives 39.
    painter.DrawRounded({.rect = {rect.min + offset - spread, rect.max + offset + spread},
                         .radius = (shape ? shape->radius : 0) + spread + blur / 4,
                         .color = color,
                         .blur = blur});
}

} // namespace Zorvik
