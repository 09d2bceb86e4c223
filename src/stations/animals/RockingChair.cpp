/*
 * Seats one entity at a time and pins it to the sitting target every frame.
 */
#include "stations/animals/RockingChair.h"

#include "engine/Essentials.h"
#include "world/visuals/CharacterAnimationEM.h"

namespace Zorvik {

void RockingChair::Describe(Fields& fields) {
    fields("m_defaultEntityInChair", m_defaultEntityInChair);
    fields.Required("m_sittingTarget", m_sittingTarget);
}

void RockingChair::OnStart() {
    if (m_defaultEntityInChair)
        SetSittingEntity(std::exchange(m_defaultEntityInChair, {}));
}

// Whoever sat here before is stood up first. A null entity just leaves the chair empty.
void RockingChair::SetSittingEntity(const Ref<Entity>& entity) {
    RemoveSittingEntity();
    m_entityInChair = entity;
    SetSitterPose(true);
}

// The pose must be reset before the reference is dropped, because SetSitterPose reaches the sitter
// through it.
void RockingChair::RemoveSittingEntity() {
    SetSitterPose(false);
    m_entityInChair = nullptr;
}

void RockingChair::SetSitterPose(bool isSitting) const {
    if (m_entityInChair && m_entityInChair->CharacterAnimation())
        m_entityInChair->CharacterAnimation()->animator()->SetBool("IsSitting", isSitting);
}

// Running late lets the chair overrule moves made in the normal update.
void RockingChair::OnLateUpdate() {
    if (!m_entityInChair)
        return;
    m_entityInChair->GetTransform().SetPosition(m_sittingTarget->Position());
    m_entityInChair->GetTransform().SetRotation(m_sittingTarget->Rotation());
}

} // namespace Zorvik
