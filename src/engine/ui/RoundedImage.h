#pragma once

#include "engine/ui/GradientFill.h"
#include "engine/ui/Image.h"

namespace Zorvik {

/// A card, pill or disc, sharp at any size: a face, a darker lip under it and an outline round both, all inside the
/// rectangle. With a sprite, that is drawn in place of the shape, in the face's colours.
class RoundedImage : public Image {
public:
    void Describe(Fields& fields) override;

    /// The face without outline and lip, and the radius of its corners.
    Rect FaceRect() const;
    float FaceRadius() const;
    std::optional<Rect> OpaqueRect() const override;

    /// Never more than half the shorter side, so a large one makes a pill or a disc.
    float radius = 34;
    float outline = 0;
    Color outlineColor = Color::FromRgb(0x43303F);
    /// How tall the lip is.
    float lip = 0;
    /// When left out, a deeper shade of the face.
    std::optional<Color> lipColor;
    /// How much lighter the face is at its top.
    float sheen = 0;
    GradientFill gradient;

protected:
    void PaintWhole(Painter& painter, const Rect& rect) override;
};

/// A blurred shadow or glow behind the graphics of its object, in the shape of its RoundedImage if it has one.
class SoftShadow : public Widget {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const;

    Color color = Color::FromRgb(0x2A2145).WithAlpha(0.3f);
    Vec2 offset{0, -8};
    /// The width of the soft edge.
    float blur = 20;
    /// How much larger than the object it is.
    float spread = 0;
};

} // namespace Zorvik
