/*
 * Turns the place of a press or drag into a number and shows it through anchors. SetValue and
 * OnEnable both go through SetValueSilently, which clamps the value and moves fill and handle.
 */
#include "engine/ui/Slider.h"

namespace Zorvik {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", m_value);
    fields("min", m_min);
    fields("max", m_max);
    fields("fill", m_fill);
    fields("handle", m_handle);
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueSilently(value);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (m_value != before)
        onValueChanged(m_value);
}

void Slider::SetValueSilently(float value) {
    m_value = glm::clamp(value, m_min, m_max);
    // A value of 4 between 0 and 10 puts the anchors at 0.4.
    const float share = InverseLerp(m_min, m_max, m_value);
    if (m_fill)
        m_fill->SetAnchorMax({share, m_fill->AnchorMax().y});
    if (m_handle)
        m_handle->SetAnchors({share, m_handle->AnchorMin().y}, {share, m_handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle is anchored across its parent, so the pointer is measured there too and the
    // handle lands under it.
    const Ref<RectTransform> handleArea = m_handle ? m_handle->Parent().As<RectTransform>() : nullptr;
    const RectTransform& track = handleArea ? *handleArea : GetRect();
    const std::optional<Vec2> point = track.ScreenToLocal(event.position);
    if (point && IsInteractable())
        SetValue(Lerp(m_min, m_max, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, point->x)));
}

} // namespace Zorvik
