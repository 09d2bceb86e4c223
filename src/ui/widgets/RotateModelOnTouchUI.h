#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Zorvik {

/// Turns a model while a pointer drags over this element.
class RotateModelOnTouchUI : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent&) override { SetTouched(true); }
    void OnPointerUp(const PointerEvent&) override { SetTouched(false); }
    void OnDrag(const PointerEvent& event) override;
    bool IsTouched() const { return m_isTouched; }

    Ref<Transform> targetTfm;
    /// Degrees a second about each of the model's axes, for each pixel that the pointer moves across, and up.
    Vec3 xInputRotSpeed{0, -10, 0};
    Vec3 yInputRotSpeed;
    Event<bool> onTouchStatusChanged;

private:
    void SetTouched(bool isTouched);

    bool m_isTouched = false;
};

} // namespace Zorvik
