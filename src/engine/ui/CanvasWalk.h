#pragma once

#include "engine/base/Math.h"

#include <array>
#include <vector>

// The two walks through the hierarchy of a canvas. Both leave out nested canvases that are sorted on their own.
namespace Zorvik {

class Canvas;
class Graphic;
class UiBatch;
struct View;

/// A graphic as it was last painted, in pixels from the bottom left.
struct PaintedGraphic {
    const Graphic* graphic;
    /// The corners of what it paints, in order round, and the area around them.
    std::array<Vec2, 4> corners;
    Rect area;
    /// What the masks above it leave of the picture; everything where there are none.
    Rect clip;
    /// With the fades of the groups above it.
    float alpha;
};

/// `shift` moves all that it paints, in world units.
void PaintCanvas(const Canvas& canvas, UiBatch& batch, float pixelsPerWorldUnit, Vec3 shift = Vec3(0));
/// Where its graphics fall on the picture of a view, in pixels from the bottom left; min above max if nowhere.
Rect PaintedArea(const Canvas& canvas, const View& view);
/// The graphics that it paints, in drawing order, on the picture of a view or, with none, on the screen. `shift` moves
/// them, in pixels.
void ListPainted(const Canvas& canvas, const View* view, std::vector<PaintedGraphic>& list, Vec2 shift = Vec2(0));
/// Whether it paints the whole of a rectangle of the screen opaque, so that nothing under it can be seen there.
bool CoversOpaquely(const Canvas& canvas, const Rect& screenArea);
/// The frontmost graphic that takes input there; null if there is none.
Graphic* HitCanvas(const Canvas& canvas, Vec2 screenPoint);

} // namespace Zorvik
