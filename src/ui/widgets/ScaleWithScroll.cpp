/*
 * Scales a list entry by how far the scrolling parent stands from the position that belongs to the
 * entry's slot.
 */
#include "ui/widgets/ScaleWithScroll.h"

#include "engine/Essentials.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {

void ScaleWithScroll::Describe(Fields& fields) {
    fields("index", index);
    fields("scrollingParent", scrollingParent);
    fields.Required("m_scaledRectTfm", m_scaledRectTfm);
    fields("m_minScale", m_minScale);
    fields("m_paddingOffset", m_paddingOffset);
    fields("m_spacing", m_spacing);
    fields("m_height", m_height);
    fields("m_inverseScrollDirection", m_inverseScrollDirection);
    fields("maxOffsetY", maxOffsetY);
}

void ScaleWithScroll::OnCreate() {
    // The target is worked out once, so index must be set before creation. Index 2 with padding
    // 20, spacing 10 and height 104 gives 20 + 114 * 2 = 248, or -248 when inverted.
    const float slot = m_paddingOffset + (m_height + m_spacing) * float(index);
    m_parentTargetPosY = m_inverseScrollDirection ? -slot : slot;
}

void ScaleWithScroll::OnUpdate() {
    const float distance = std::abs(scrollingParent->AnchoredPosition().y - m_parentTargetPosY);
    // With a least scale of 0.6 and a range of 400, a distance of 100 gives 0.9.
    m_scaledRectTfm->SetLocalScale(Lerp(1.0f, m_minScale, InverseLerp(0, maxOffsetY, distance)));
}

} // namespace Zorvik
