#pragma once

#include "engine/base/Math.h"

// The two walks through the hierarchy of a canvas. Both leave out nested canvases that are sorted on their own.
namespace Zorvik {

class Canvas;
class Graphic;
class UiBatch;

void PaintCanvas(const Canvas& canvas, UiBatch& batch, float pixelsPerWorldUnit);
/// The frontmost graphic that takes input there; null if there is none.
Graphic* HitCanvas(const Canvas& canvas, Vec2 screenPoint);

} // namespace Zorvik
