#pragma once

#include "engine/base/Math.h"

// The two walks through the hierarchy of a canvas. Both leave out nested canvases that are sorted on their own.
namespace Zorvik {

class Canvas;
class Graphic;
class UiBatch;
struct View;

/// `shift` moves all that it paints, in world units.
void PaintCanvas(const Canvas& canvas, UiBatch& batch, float pixelsPerWorldUnit, Vec3 shift = Vec3(0));
/// Where its graphics fall on the picture of a view, in pixels from the bottom left; min above max if nowhere.
Rect PaintedArea(const Canvas& canvas, const View& view);
/// The frontmost graphic that takes input there; null if there is none.
Graphic* HitCanvas(const Canvas& canvas, Vec2 screenPoint);

} // namespace Zorvik
