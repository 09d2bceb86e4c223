#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace Zorvik {

class CanvasGroup;

/// A switch that flips on a click. `whenOn` fades in while it is on, and `knob` slides across its parent.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return m_isOn; }
    /// Raises the event if that is a change.
    void SetOn(bool isOn);
    /// With no event and no animation.
    void SetOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override { SetOnSilently(m_isOn); }

private:
    /// From 0 for off to 1 for on.
    void Show(float progress);

    bool m_isOn = false;
    Ref<CanvasGroup> m_whenOn;
    Ref<RectTransform> m_knob;
    float m_progress = 0;
    Tween m_slide;
};

} // namespace Zorvik
