/*
 * Keeps the carrying flag and passes it to the animator, which is looked up at link time if none
 * was assigned.
 */
#include "world/visuals/CharacterAnimationEM.h"

#include "engine/Essentials.h"

namespace Zorvik {

void CharacterAnimationEM::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields("carryTransform", carryTransform);
}

void CharacterAnimationEM::SetIsCarrying(bool isCarrying) {
    // The flag is stored even without an animator; an unchanged value sends nothing.
    if (std::exchange(m_isCarrying, isCarrying) != isCarrying && m_animator)
        m_animator->SetBool(kIsCarrying, isCarrying);
}

void CharacterAnimationEM::OnLink() {
    EntityModule::OnLink();
    if (!m_animator)
        m_animator = linkedEntity()->GetComponentInChildren<Animator>(Inactive::Include);
}

void CharacterAnimationEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

} // namespace Zorvik
