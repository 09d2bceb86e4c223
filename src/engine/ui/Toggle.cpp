/*
 * Holds an on/off state and moves its looks to match. Clicks go through OnSubmit to SetOn, which
 * animates and raises the event, while enabling jumps straight to the end state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Canvas.h"

namespace Zorvik {
namespace {

constexpr float kSlideDuration = 0.18f;

} // namespace

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", m_isOn);
    fields("whenOn", m_whenOn);
    fields("knob", m_knob);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == m_isOn)
        return;
    m_isOn = isOn;
    // The new slide starts from the progress reached, so a flip midway does not jump.
    m_slide.Kill();
    m_slide = Tween::Value(this, m_progress, float(isOn), kSlideDuration, [this](float progress) { Show(progress); });
    m_slide.SetEase(Ease::OutBack).SetRealTime();
    onValueChanged(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    m_isOn = isOn;
    m_slide.Kill();
    Show(float(isOn));
}

void Toggle::OnSubmit() {
    if (IsInteractable())
        SetOn(!m_isOn);
}

void Toggle::Show(float progress) {
    m_progress = progress;
    // OutBack overshoots, so alpha is clamped while the knob may pass its end.
    if (m_whenOn)
        m_whenOn->alpha = Clamp01(progress);
    if (m_knob)
        m_knob->SetAnchors({progress, m_knob->AnchorMin().y}, {progress, m_knob->AnchorMax().y});
}

} // namespace Zorvik
