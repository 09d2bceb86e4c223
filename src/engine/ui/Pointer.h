#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Zorvik {

class Graphic;

/// One touch as the interface sees it, in screen pixels. RectTransform::ScreenToLocal converts them.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
};

/// For components that take presses. A press goes to the nearest object, from the graphic that was hit upward, that
/// has an enabled one; every such component on it is called. A tap is down, up, click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then, and also when a drag of another object takes the pointer over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// For components that take drags, found like a PressHandler. A drag begins once the pointer has moved a little.
class DragHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In each frame in which the pointer moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// The frontmost graphic that takes input at a screen point; absent if there is none.
Ref<Graphic> FindGraphicAt(Vec2 screenPoint);

} // namespace Zorvik
