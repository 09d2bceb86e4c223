#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Zorvik {

/// The invisible sheet behind the whole interface, which takes the pointers that nothing else does.
class InputArea : public Graphic, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool isMoving() const { return m_touchCount > 0; }
    bool moved() const;

    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onPointerUp;
    Event<const PointerEvent&> onDrag;

    /// This frame's drag, and the way since the press: in world units, and raw in pixels.
    Vec2 delta;
    Vec2 rawDelta;
    Vec2 offset;
    Vec2 rawOffset;
    /// Pixels from the area's pivot.
    Vec2 touchPosition;
    Vec2 startTouchPosition;
    /// The same, from -1 to 1 across the screen.
    Vec2 touchPosRatio;
    Vec2 startTouchPosRatio;

protected:
    void OnLink() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// False, with nothing changed, for a point that cannot be converted.
    bool TrackPointer(Vec2 screenPoint);

    Ref<RectTransform> m_rectTransform;
    /// Of the last drag event, until the next update takes it.
    Vec2 pointerDelta;
    int m_touchCount = 0;
};

} // namespace Zorvik
