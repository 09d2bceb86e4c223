/*
 * Turns the actor a little in each physics step. WantedDirection picks a direction from the
 * mover's input, its velocity or the camera's place, and LookDirection eases the forward vector
 * toward it. A zero direction means keep the present facing, which is how a missing camera or
 * mover and a standstill are handled. A custom target replaces the direction inside LookDirection,
 * so it also overrides calls from outside.
 */
#include "world/movement/ForwardMoverEM.h"

#include "core/utility/Spring.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/render/Camera.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {
namespace {

constexpr float kMinSqrVelocity = 0.001f;
constexpr float kMinSmoothTime = 1e-4f;
/// The rate of physics steps that `m_rotationLerp` is tuned for.
constexpr float kReferenceRate = 60;
/// Gives an about-turn a side to go round by.
constexpr Vec3 kTurnNudge{0.1f, 0, 0.1f};

} // namespace

void ForwardMoverEM::Describe(Fields& fields) {
    fields("m_alignMethod", m_alignMethod);
    fields("m_smoothMethod", m_smoothMethod);
    fields("m_rotationLerp", m_rotationLerp);
}

void ForwardMoverEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void ForwardMoverEM::OnLink() {
    EntityModule::OnLink();
    m_entityMovement = GetComponent<AMovementEM>();
}

void ForwardMoverEM::OnPhysicsStep() {
    LookDirection(WantedDirection());
}

Vec3 ForwardMoverEM::WantedDirection() const {
    if (m_alignMethod == AlignMethod::AlignToCamera) {
        const Ref<Camera> camera = Camera::Main();
        return camera ? Normalized(Flatten(camera->GetTransform().Position() - GetTransform().Position())) : Vec3();
    }
    if (!m_entityMovement)
        return {};
    if (m_alignMethod == AlignMethod::AlignToInput)
        return m_entityMovement->input();
    const Vec3 velocity = Flatten(m_entityMovement->GetVelocity());
    // Below a speed of about 0.03 the direction is mostly noise, and following it would make a
    // standing actor twitch.
    return SqrLength(velocity) > kMinSqrVelocity ? velocity : Vec3();
}

void ForwardMoverEM::LookDirection(Vec3 direction) {
    Transform& transform = GetTransform();
    if (customTarget)
        direction = Normalized(Flatten(customTarget->Position() - transform.Position()));
    if (IsNearlyZero(direction))
        return;

    Vec3 forward = transform.Forward();
    // Easing straight from (0, 0, 1) to (0, 0, -1) would pass through zero, where there is no
    // direction to face. The nudge makes the goal (0.1, 0, -0.9), which leads round one side.
    if (Approximately(glm::dot(forward, Normalized(direction)), -1))
        direction += kTurnNudge;

    const float step = Time::PhysicsDelta();
    // At 60 steps per second this equals m_rotationLerp; at 50 it is 1.2 times as much, to make up
    // for the fewer steps.
    const float smoothing = step * kReferenceRate * m_rotationLerp;
    if (m_smoothMethod == SmoothMethod::Lerp) {
        forward = Lerp(forward, direction, smoothing);
    } else {
        // A shorter smoothing time gives a stiffer spring: 0.02 gives a frequency of 100. The
        // floor keeps a time of zero from dividing by zero and caps the frequency at 20000.
        const float frequency = 2 / std::max(smoothing, kMinSmoothTime);
        SpringUtils::CalcDampedSimpleHarmonicMotion(forward, refCurrentVel, direction, step, frequency, 1);
    }
    transform.Face(forward);
}

} // namespace Zorvik
