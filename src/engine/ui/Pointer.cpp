/*
 * Finds the frontmost graphic under a screen point by asking the canvases in turn, last layer
 * first.
 */
#include "engine/ui/Pointer.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace Zorvik {
namespace {

Graphic* HitLayers(const View* view, Vec2 screenPoint) {
    const std::span<const CanvasSystem::Layer> layers = CanvasSystem::Get().Layers(view);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (Graphic* hit = HitCanvas(*layer->canvas, screenPoint))
            return hit;
    }
    return nullptr;
}

} // namespace

Ref<Graphic> FindGraphicAt(Vec2 screenPoint) {
    // The layers without a view come first, so the main camera's are asked only when those were
    // missed.
    Graphic* hit = HitLayers(nullptr, screenPoint);
    if (hit || !Camera::Main())
        return hit;
    const View view = Camera::Main()->view();
    return HitLayers(&view, screenPoint);
}

} // namespace Zorvik
