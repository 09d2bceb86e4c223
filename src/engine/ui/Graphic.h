#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {

class Painter;

/// Something that a canvas draws and that pointers can hit. This class itself draws nothing: it is a hit area.
/// Canvases are painted afresh for each frame that is shown, so a change to a public field needs no notice.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Adds its shapes, in the space of its own rectangle. Never called in a run without a window.
    virtual void Paint(Painter&) {}
    /// Whether a pointer at a point of its own space is on it.
    virtual bool Covers(Vec2 point) const { return GetRect().LocalRect().Contains(point); }
    /// Where its paint falls, in the space of its own rectangle.
    virtual Rect PaintedRect() const { return GetRect().LocalRect(); }
    /// Where it paints every pixel fully opaque, before the fades above it, in the space of its own rectangle; nothing
    /// if it may let through what lies under it anywhere.
    virtual std::optional<Rect> OpaqueRect() const { return std::nullopt; }

    Color color = kWhite;
    /// A second opacity, for fading without touching the colour.
    float renderAlpha = 1;
    bool greyScale = false;
    /// Whether pointers hit it, however transparent it is.
    bool raycastTarget = true;
    /// Whether masks above it cut it.
    bool maskable = true;
};

/// Cuts the graphics under it to its rectangle, for drawing and for input.
class Mask : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Of the corners. When left out, the mask takes the shape of the face of a RoundedImage on the same object.
    std::optional<float> radius;
    /// Whether the graphics of its own object are drawn.
    bool showGraphic = true;
};

} // namespace Zorvik
