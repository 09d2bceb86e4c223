#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {

class Camera;

/// How a partly filled image grows: from a side, or round its middle from twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, or without one a plain rectangle, times its colour. A sprite with borders is sliced.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;
    Rect PaintedRect() const override;

    Ref<Sprite> sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = true;
    /// Sprite pixels per unit in the borders of a sliced sprite: higher makes them thinner.
    float pixelsPerUnitMultiplier = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    /// The share that shows.
    float fillAmount = 1;

protected:
    /// Draws the whole of it; the painter leaves out what is not filled.
    virtual void PaintWhole(Painter& painter, const Rect& rect);

private:
    void PaintBar(Painter& painter, const Rect& rect);
    void PaintSector(Painter& painter, const Rect& rect);
    void PaintSliced(Painter& painter, const Rect& rect) const;
};

/// A part of a texture, of what a camera sees, or of a sprite that repeats. Each costs a draw call of its own.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

    /// The first of these that is set is shown; with none it is a plain rectangle. The texture's top row is at v = 0.
    std::shared_ptr<Texture> texture;
    Ref<Camera> camera;
    Ref<Sprite> sprite;
    /// The part that is shown, from the picture's lower left, in pictures.
    Vec2 uvOffset;
    Vec2 uvSize{1};
};

} // namespace Zorvik
