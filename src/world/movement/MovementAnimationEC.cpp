/*
 * Turns the mover's velocity into two smoothed animator values, one forward and one sideways, and
 * answers the animator's step events. Animate runs from either the physics step or the late
 * update, as m_executeInFixedUpdate says, so the smoothing advances in one of them and not in
 * both. OnStep reads the smoothed forward value to decide whether a step is fast enough for
 * particles, and for the sound that goes with them.
 */
#include "world/movement/MovementAnimationEC.h"

#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "services/sound/SoundKeys.h"
#include "services/sound/SoundManager.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {
namespace {

constexpr std::string_view kForwardSpeed = "ForwardMovementSpeed";
constexpr std::string_view kSideSpeed = "SideMovementSpeed";
constexpr std::string_view kStepEvent = "OnStep";
/// The rate that the lerps are tuned for.
constexpr float kReferenceRate = 60;

} // namespace

void MovementAnimationEC::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields("manageMovingAnimations", manageMovingAnimations);
    fields("m_executeInFixedUpdate", m_executeInFixedUpdate);
    fields("m_movingForwardAnimationLerp", m_movingForwardAnimationLerp);
    fields("m_movingBackwardAnimationLerp", m_movingBackwardAnimationLerp);
    fields("m_movingSideAnimationLerp", m_movingSideAnimationLerp);
    fields("playStepEffect", playStepEffect);
    fields("playStepSound", playStepSound);
    fields("m_particleOnStep", m_particleOnStep);
    fields("m_minimumStepEffectInterval", m_minimumStepEffectInterval);
    fields("m_minimumStepEffectSpeedPercent", m_minimumStepEffectSpeedPercent);
}

void MovementAnimationEC::OnLink() {
    m_entityMovement = GetComponent<AMovementEM>();
    SetAnimator(m_animator ? m_animator : GetComponentInChildren<Animator>());
}

void MovementAnimationEC::SetAnimator(const Ref<Animator>& animator) {
    // The old subscription goes first. OnLink may pass in the animator that is already set, and
    // this order leaves it with one subscription and not two.
    if (m_animator)
        m_animator->On(kStepEvent).RemoveAll(this);
    m_animator = animator;
    if (m_animator)
        m_animator->On(kStepEvent).Add(this, &MovementAnimationEC::OnStep);
}

void MovementAnimationEC::OnPhysicsStep() {
    if (m_executeInFixedUpdate)
        Animate();
}

void MovementAnimationEC::OnLateUpdate() {
    if (!m_executeInFixedUpdate)
        Animate();
}

void MovementAnimationEC::Animate() {
    if (!manageMovingAnimations || !m_animator)
        return;
    // Scales the shares to the frame time: at 30 frames per second this is 2, so a side share of
    // 0.2 becomes 0.4.
    const float steps = Time::Delta() * kReferenceRate;
    // Seen from the actor, z is forward and x is sideways. Running at top speed the way it faces
    // gives z = 1, and backing away at top speed gives z = -1.
    const Vec3 target = GetTransform().InverseTransformDirection(Flatten(m_entityMovement->RelativeVelocity()));
    const float forwardLerp =
        target.z > m_movingForwardAnimationLerp ? m_movingForwardAnimationLerp : m_movingBackwardAnimationLerp;
    m_prevForwardSpeed = Lerp(m_prevForwardSpeed, target.z, forwardLerp * steps);
    m_prevSideSpeed = Lerp(m_prevSideSpeed, target.x, m_movingSideAnimationLerp * steps);
    m_animator->SetFloat(kForwardSpeed, m_prevForwardSpeed);
    m_animator->SetFloat(kSideSpeed, m_prevSideSpeed);
}

void MovementAnimationEC::OnStep() {
    // The speed is a share of the top speed, so the default of 0.5 mutes steps below half speed,
    // and backward ones, whose value is negative. A refused step does not restart the interval:
    // with 0.2 seconds, steps at 1.0, 1.1 and 1.25 play the first and the last.
    if (!playStepEffect || !m_particleOnStep || m_prevForwardSpeed < m_minimumStepEffectSpeedPercent ||
        Time::Now() - m_lastStepEffectTime < m_minimumStepEffectInterval)
        return;
    m_lastStepEffectTime = Time::Now();
    m_particleOnStep->Play();
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); playStepSound && sounds)
        sounds->PlaySound(SoundKeys::Sfx::Footstep);
}

} // namespace Zorvik
