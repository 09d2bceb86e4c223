#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Zorvik {

/// Tells when a drag of its element begins and ends.
class DragAction : public Component, public DragHandler {
public:
    Event<> onBeginDrag;
    Event<> onEndDrag;

private:
    void OnDragBegin(const PointerEvent&) override { onBeginDrag(); }
    void OnDragEnd(const PointerEvent&) override { onEndDrag(); }
};

/// Tells when its element is pressed (true) and released (false).
class HoldArea : public Component, public PressHandler {
public:
    Event<bool> onPointerDown;

private:
    void OnPointerDown(const PointerEvent&) override { onPointerDown(true); }
    void OnPointerUp(const PointerEvent&) override { onPointerDown(false); }
};

} // namespace Zorvik
