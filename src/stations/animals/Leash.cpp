/*
 * Draws a rope between two moving points and makes an animal walk after a leader. The two classes
 * do not call each other, so whoever ties or unties an animal has to drive both. Following
 * replaces the behaviour tree, which is off from the start of a walk until a stop asks for it
 * back.
 */
#include "stations/animals/Leash.h"

#include "characters/trees/BehaviourTreeRunner.h"
#include "engine/Essentials.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/LineRenderer.h"
#include "world/movement/AIMovementEM.h"

namespace Zorvik {
namespace {

constexpr float kFollowReachDistance = 3;

} // namespace

void AnimalLeash::Describe(Fields& fields) {
    fields.Required("m_leashLineRenderer", m_leashLineRenderer);
    fields("m_startLeashTransform", m_startLeashTransform);
}

void AnimalLeash::ActivateLeashVisual(const Ref<Transform>& leashEndTarget) {
    m_endLeashTransform = leashEndTarget;
    m_leashLineRenderer->SetEnabled(true);
}

void AnimalLeash::DeactivateLeashVisual() {
    m_leashLineRenderer->SetEnabled(false);
    m_endLeashTransform = nullptr;
}

// Both ends are written late in the frame, so that the rope meets positions that have already
// moved. An absent end keeps its last point.
void AnimalLeash::OnLateUpdate() {
    if (m_startLeashTransform)
        m_leashLineRenderer->SetPoint(0, m_startLeashTransform->Position());
    if (m_endLeashTransform)
        m_leashLineRenderer->SetPoint(1, m_endLeashTransform->Position());
}

void AIFollowEntityEM::Describe(Fields& fields) {
    fields("m_distanceBeforeFollowing", m_distanceBeforeFollowing);
    fields("m_distanceBeforeMaxSpeed", m_distanceBeforeMaxSpeed);
    fields("m_minFollowSpeed", m_minFollowSpeed);
}

void AIFollowEntityEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void AIFollowEntityEM::StartFollowEntity(const Ref<Entity>& entity) {
    m_entityToFollow = entity;
    SetTreeEnabled(false);
}

// Passing false leaves the tree off, for a caller that takes charge of the animal next, as the
// cow's paddock entrance does.
void AIFollowEntityEM::StopFollowEntity(bool reactivateDefaultMovement) {
    m_entityToFollow = nullptr;
    if (reactivateDefaultMovement)
        SetTreeEnabled(true);
}

void AIFollowEntityEM::SetTreeEnabled(bool isEnabled) const {
    // The entity must carry a BehaviourTreeRunner, as the result is used untested.
    linkedEntity()->GetComponent<BehaviourTreeRunner>()->SetEnabled(isEnabled);
}

void AIFollowEntityEM::OnUpdate() {
    if (!m_entityToFollow)
        return;
    const float sqrDistance = SqrLength(m_entityToFollow->GetTransform().Position() - GetTransform().Position());
    const float sqrNear = m_distanceBeforeFollowing * m_distanceBeforeFollowing;
    if (sqrDistance <= sqrNear)
        return;
    // The ramp runs over squared distances, so it starts gently. With limits 2 and 4, a distance
    // of 3 gives (9 - 4) / (16 - 4), about 0.42. A minimum speed of 2 and a leader's top speed of
    // 6 then make about 3.7.
    const float lag = InverseLerp(sqrNear, m_distanceBeforeMaxSpeed * m_distanceBeforeMaxSpeed, sqrDistance);
    AIMovementEM& mover = *linkedEntity()->movement().As<AIMovementEM>();
    mover.Agent()->speed = Lerp(m_minFollowSpeed, m_entityToFollow->movement()->GetMaxSpeed(), lag);
    mover.Follow(m_entityToFollow->GetTransform(), kFollowReachDistance);
}

} // namespace Zorvik
