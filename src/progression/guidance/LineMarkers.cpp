/*
 * Places the markers afresh in each late update, from the line's transform and the clock, so it
 * keeps no state between frames.
 */
#include "progression/guidance/LineMarkers.h"

#include "engine/Essentials.h"

namespace Zorvik {

void LineMarkers::Describe(Fields& fields) {
    fields.Required("m_line", m_line);
    fields("m_margin", m_margin);
    fields("m_spacing", m_spacing);
    fields("m_speed", m_speed);
}

void LineMarkers::OnLateUpdate() {
    Transform& row = GetTransform();
    row.SetPosition(m_line->Position());
    row.SetRotation(m_line->Rotation());

    // An inactive line leaves no room, which brings every size below to zero.
    const float room = m_line->GetObject().IsActive() ? m_line->LocalScale().z - 2 * m_margin : 0;
    const float length = std::min(room, float(row.ChildCount()) * m_spacing);
    // At the default spacing it wraps from 0.8 to 0; marker 1 then stands where marker 0 just was,
    // so the march shows no jump.
    const auto lead = float(std::fmod(Time::Now() * m_speed, m_spacing));
    for (int i = 0; i < row.ChildCount(); ++i) {
        Transform& marker = row.Child(i);
        const float along = lead + float(i) * m_spacing;
        // Each grows in over the first half step, and shrinks away over the last.
        const float size = std::clamp(2 * std::min(along, length - along) / m_spacing, 0.0f, 1.0f);
        marker.SetObjectActive(size > 0);
        marker.SetLocalScale(size);
        marker.SetLocalPosition({0, 0, m_margin + along});
    }
}

} // namespace Zorvik
