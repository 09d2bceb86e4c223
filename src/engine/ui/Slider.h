#pragma once

#include "engine/ui/Selectable.h"

namespace Zorvik {

/// A number set by pressing or dragging from left to right. The right anchor of `fill` and the anchors of `handle`
/// follow the value, each across its own parent.
class Slider : public Selectable, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return m_value; }
    /// Clamps it, and raises the event if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

protected:
    void OnEnable() override { SetValueSilently(m_value); }

private:
    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
};

} // namespace Zorvik
