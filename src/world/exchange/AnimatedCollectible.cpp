/*
 * Flies an object to a moving target along curves, then calls back and destroys, hides or resets
 * it. GoToTransform records the resting pose and starts the Fly routine, which places the object
 * anew each frame. Arrival and Land both run the callback before Hide, whereas a direct call to
 * Hide skips it.
 */
#include "world/exchange/AnimatedCollectible.h"

#include "core/utility/PositionHandler.h"
#include "engine/Essentials.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/time/Progress.h"

namespace Zorvik {
namespace {

/// Each axis is drawn from minus to plus its range.
Vec3 RandomWithin(Vec3 range) {
    return {Random::Range(-range.x, range.x), Random::Range(-range.y, range.y), Random::Range(-range.z, range.z)};
}

Quat LerpRotation(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative makes the blend take the shorter way round.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

void Tap() {
    Haptics::Get().Play(HapticPreset::LightImpact);
}

} // namespace

void AnimatedCollectible::Describe(Fields& fields) {
    fields("m_onDoneBehavior", m_onDoneBehavior);
    fields("m_targetOffset", m_targetOffset);
    fields.Required("m_followCurve", m_followCurve);
    fields.Required("m_scaleRatioCurve", m_scaleRatioCurve);
    fields("m_heightCurve", m_heightCurve);
    fields("m_heightCurveMult", m_heightCurveMult);
    fields("m_heightRandomOffset", m_heightRandomOffset);
    fields("m_randomRotationCurve", m_randomRotationCurve);
    fields("m_randomXZOffsetCurve", m_randomXZOffsetCurve);
    fields("m_xzMaxOffset", m_xzMaxOffset);
    fields("m_collectDuration", m_collectDuration);
}

void AnimatedCollectible::Init() {
    // The exchange returns the old value, so the pose is recorded once and a later call in
    // mid-flight cannot replace it.
    if (std::exchange(m_init, true))
        return;
    m_initialPosition = GetTransform().Position();
    m_initialRotation = GetTransform().Rotation();
    m_initialScale = GetTransform().LocalScale();
}

void AnimatedCollectible::GoToTransform(const Ref<Transform>& target, const Callback<>& onCollectDone) {
    // The object may be sent off before OnStart has run, so the resting pose is recorded here,
    // before the flight moves it.
    Init();
    m_onCollectDoneAction = onCollectDone;
    SetObjectActive(true);
    m_targetTfm = target;
    // A second call replaces a flight under way, whose callback has been overwritten above and is
    // never called.
    m_goToTfmRoutine.Stop();
    m_goToTfmRoutine = StartRoutine(Fly());
}

Routine AnimatedCollectible::Fly() {
    Transform& transform = GetTransform();
    const PositionHandler target = m_targetTfm;
    const Vec3 start = transform.Position();
    const Vec3 startScale = transform.LocalScale();
    // The detour is drawn once per flight. With the default ranges and multiplier, x and z lie
    // within 3 either way and the height between 0 and 2.
    const Vec3 detour = RandomWithin({m_xzMaxOffset, m_heightRandomOffset, m_xzMaxOffset}) + kUp * m_heightCurveMult;
    m_randomRot = FromEuler(RandomWithin(Vec3(180)));

    for (float u = 0; u < 1;) {
        // Clamped so that the last pass evaluates the curves at exactly 1. That pose then stays
        // for one frame before the callback.
        u = std::min(AdvanceProgress(u, Time::Delta(), m_collectDuration), 1.0f);
        const float sideways = m_randomXZOffsetCurve.Evaluate(u);
        // The target is read again every frame, which is what makes the object home in on it.
        const Vec3 onLine = Lerp(start, target.Position() + m_targetOffset, m_followCurve.Evaluate(u));
        transform.SetPosition(onLine + detour * Vec3(sideways, m_heightCurve.Evaluate(u), sideways));
        transform.SetLocalScale(startScale * m_scaleRatioCurve.Evaluate(u));
        transform.SetRotation(LerpRotation(m_initialRotation, m_randomRot, m_randomRotationCurve.Evaluate(u)));
        co_await NextFrame();
    }
    OnCollectDone();
    Hide();
}

void AnimatedCollectible::Hide() {
    Init();
    m_goToTfmRoutine.Stop();
    Transform& transform = GetTransform();
    // A tween still running on the transform would go on moving it after the pose is restored.
    Tween::KillAll(transform);
    if (m_onDoneBehavior == OnDoneBehavior::Destroy) {
        DestroyObject();
        return;
    }
    // Reset does neither: the object stays active and only returns to its resting pose.
    if (m_onDoneBehavior == OnDoneBehavior::Hide)
        SetObjectActive(false);
    transform.SetPosition(m_initialPosition);
    transform.SetRotation(m_initialRotation);
    transform.SetLocalScale(m_initialScale);
}

void AnimatedCollectible::Land() {
    if (!m_goToTfmRoutine.IsRunning())
        return;
    m_goToTfmRoutine.Stop();
    OnCollectDone();
    Hide();
}

void AnimatedCollectibleTester::Describe(Fields& fields) {
    fields.Required("m_animatedCollectible", m_animatedCollectible);
}

void AnimatedCollectibleTester::OnTriggerEnter(Collider& other) {
    Tap();
    m_animatedCollectible->GoToTransform(other.GetTransform(), {this, [] { Tap(); }});
}

} // namespace Zorvik
