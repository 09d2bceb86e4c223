/*
 * Places a line and an end marker each frame, after the target and source have been handed over by
 * SetTarget. Position and length follow at once, but the marker's scale is worked out only when
 * the target changes or has moved far enough, since that means searching the world's
 * interactables. Clearing the target hides both parts and forgets the last fit.
 */
#include "progression/guidance/DirectionalLine.h"

#include "engine/Essentials.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "world/entities/Entity.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/GroundMarking.h"
#include "world/interaction/InteractionZone.h"

namespace Zorvik {
namespace {

/// Metres that a target may move before its marker is fitted again.
constexpr float kRefitDistance = 0.05f;

} // namespace

void DirectionalLine::Describe(Fields& fields) {
    fields.Required("m_line", m_line);
    fields.Required("m_endSelector", m_endSelector);
    fields("m_selectorReach", m_selectorReach).InRange(0.1f, 10.0f);
    fields("m_leastSelectorReach", m_leastSelectorReach).InRange(0.1f, 10.0f);
}

void DirectionalLine::SetTarget(const Ref<Transform>& target, const Ref<Transform>& source, bool useLine,
                                bool useSelector) {
    m_target = target;
    m_source = source;
    m_useLine = useLine;
    m_useSelector = useSelector;
}

float DirectionalLine::SelectorScaleAt(Vec3 end) const {
    const Ref<Entity> farmer = m_source ? m_source->GetComponent<Entity>() : nullptr;
    const Ref<CapsuleCollider> body = farmer ? farmer->GetComponent<CapsuleCollider>() : nullptr;
    if (!body)
        return 1;
    const float radius = body->WorldShape().extents.x;
    float reach = 0;
    for (const Ref<AInteractable>& interactable : World::Get().FindAll<AInteractable>()) {
        const Ref<InteractionZone>& zone = interactable->interactionZone();
        // Zones that are off, or that do not take the farmer, would make the marker promise too
        // much.
        if (zone && zone->IsActiveAndEnabled() && zone->EntityLayerCheck(farmer))
            reach = std::max(reach, StandingReach(*interactable, end, radius));
    }
    if (reach <= 0)
        return 1;
    // With the default reaches of 1.54 and 0.6, a reach of 1 gives a scale of about 0.65, 0.3 is
    // raised to 0.6 and gives 0.39, and 3 is cut to 1. The inner min keeps the bounds in order,
    // which std::clamp requires, if the least reach is set above the full one.
    return std::clamp(reach, std::min(m_leastSelectorReach, m_selectorReach), m_selectorReach) / m_selectorReach;
}

void DirectionalLine::OnLateUpdate() {
    if (!m_target || (m_useLine && !m_source)) {
        m_line->SetObjectActive(false);
        m_endSelector->SetObjectActive(false);
        // Forgotten so that the marker is fitted afresh when it next appears, even at the same
        // target.
        m_fittedAt.reset();
        return;
    }
    const Vec3 end = m_target->Position();
    if (m_useSelector) {
        m_endSelector->SetObjectActive(true);
        m_endSelector->SetPosition(end);
        // Only as the target changes or moves: it looks through every zone.
        if (m_fittedTarget != m_target || !m_fittedAt || glm::distance(*m_fittedAt, end) > kRefitDistance) {
            m_endSelector->SetLocalScale(Vec3(SelectorScaleAt(end)));
            // Stored only on a fit, so a slow drift adds up from here until it passes the limit.
            m_fittedAt = end;
            m_fittedTarget = m_target;
        }
    }
    if (m_useLine) {
        m_line->SetObjectActive(true);
        m_line->SetPosition(m_source->Position());
        m_line->LookAt(end);
        // The line is one metre long, so the distance is its scale: 4 metres apart gives 4 along
        // z.
        m_line->SetLocalScale({1, 1, glm::distance(m_source->Position(), end)});
    }
}

} // namespace Zorvik
