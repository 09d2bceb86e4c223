/*
 * Drives a physics body along the input one physics step at a time and refuses steps that leave
 * walkable ground. OnPhysicsStep raises the target speed and hands the input to ProcessMove, or
 * lets Glide run the last direction down when there is none. ProcessMove tests the next point with
 * CanWalk, asks a resolver for a substitute if that fails, and MoveTo turns the result into a
 * velocity. CorrectPosition runs in the physics step, the update and the late update, and
 * remembers the last place with ground to return to. The camera target is moved after it, so it
 * follows the corrected position.
 */
#include "world/movement/CharacterMovementEM.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/settings/GameConfig.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {
namespace {

constexpr float kMinSqrLeadInput = 0.001f;
/// How far above the feet the ground rays start.
constexpr float kRayHeight = 1;

} // namespace

void CharacterMovementEM::Describe(Fields& fields) {
    fields("m_acceleration", m_acceleration);
    fields("m_deceleration", m_deceleration);
    fields("m_cameraTarget", m_cameraTarget);
    fields("m_cameraOffsetLerpValue", m_cameraOffsetLerpValue);
    fields("m_cameraMaxDistance", m_cameraMaxDistance);
    fields("m_normalizeInput", m_normalizeInput);
    fields("m_maxGroundDist", m_maxGroundDist);
    fields("m_positionResolver", m_positionResolver);
    fields("m_circleResolverAttempts", m_circleResolverAttempts);
    fields("m_positionCheckType", m_positionCheckType);
    fields("m_circularCastRadius", m_circularCastRadius);
    fields("m_circularCastAmount", m_circularCastAmount);
    fields.Required("m_moveSpeedUpgrade", m_moveSpeedUpgrade);
    fields("m_handHoldingLeashTRS", m_handHoldingLeashTRS);
}

void CharacterMovementEM::OnLink() {
    AMovementEM::OnLink();
    m_rigidbody = GetComponent<Rigidbody>();
    if (!m_rigidbody)
        return;
    m_rigidbody->freezesRotation = true;
    m_rigidbody->interpolates = true;
}

void CharacterMovementEM::SetInput(Vec3 direction) {
    // Kept even while movement is not allowed, when OnPhysicsStep ignores it. Without normalizing,
    // the length counts: an input of 0.5 moves at half the target speed.
    m_input = m_normalizeInput ? Normalized(Flatten(direction)) : Flatten(direction);
}

Vec3 CharacterMovementEM::GetVelocity() const {
    return m_rigidbody->Velocity();
}

float CharacterMovementEM::GetMaxSpeed() const {
    return m_moveSpeedUpgrade->GetCurrentValue();
}

void CharacterMovementEM::AllowMovement(bool allow) {
    AMovementEM::AllowMovement(allow);
    if (!allow)
        ResetVelocity();
}

void CharacterMovementEM::SetTargetSpeed(float speed) {
    m_targetSpeed = std::max(0.0f, std::min(speed, GetMaxSpeed()));
}

void CharacterMovementEM::ResetVelocity() {
    m_rigidbody->SetVelocity({0, GetVelocity().y, 0});
    SetTargetSpeed(0);
}

void CharacterMovementEM::MoveTo(Vec3 point) {
    // Dividing by the step time makes the body arrive in one step: 0.1 units in 0.02 seconds is a
    // speed of 5. The vertical speed stays the body's own, so gravity still works.
    const Vec3 velocity = (point - GetTransform().Position()) / Time::PhysicsDelta();
    m_rigidbody->SetVelocity({velocity.x, GetVelocity().y, velocity.z});
}

void CharacterMovementEM::TeleportTo(Vec3 position, bool wrapCamera, const Callback<>& onTeleportationDone) {
    // Measured before the move, since the camera needs the length of the jump. A destination with
    // no walkable ground below is undone by the next CorrectPosition.
    const Vec3 jump = position - GetTransform().Position();
    GetTransform().SetPosition(position);
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (wrapCamera && cameras && cameras->activeCamera()) {
        cameras->activeCamera()->vcam()->OnTargetWarped(jump);
        cameras->activeCamera()->vcam()->Snap();
    }
    onTeleportationDone();
}

void CharacterMovementEM::OnPhysicsStep() {
    CorrectPosition();
    if (!m_allowedToMove) {
        m_isMoving = false;
        return;
    }
    if (IsNearlyZero(m_input)) {
        Glide();
    } else {
        // Closes a share of the gap per step: with a top speed of 8 and a share of 0.125, a start
        // from rest gives 1, then 1.875.
        SetTargetSpeed(Lerp(m_targetSpeed, GetMaxSpeed(), m_acceleration));
        ProcessMove(m_input);
        m_lastDirection = m_input;
    }
    m_isMoving = IsWalkingPace(GetVelocity());
}

void CharacterMovementEM::OnUpdate() {
    CorrectPosition();
}

void CharacterMovementEM::OnLateUpdate() {
    CorrectPosition();
    const float maxSpeed = GetMaxSpeed();
    const bool isLeading = SqrLength(m_input) > kMinSqrLeadInput && maxSpeed > 0;
    // At half the top speed and a full input, the default distance of 1.5 puts the target 0.75
    // ahead. The check on the top speed avoids a division by zero.
    const Vec3 lead = isLeading ? m_input * (m_targetSpeed / maxSpeed * m_cameraMaxDistance) : Vec3();
    m_cameraPositionOffset = Lerp(m_cameraPositionOffset, lead, m_cameraOffsetLerpValue);
    if (m_cameraTarget)
        m_cameraTarget->SetPosition(GetTransform().Position() + m_cameraPositionOffset);
}

void CharacterMovementEM::Glide() {
    // Direction and speed both shrink, and ProcessMove multiplies them. With a share of 0.3, a
    // full input at speed 5 becomes 0.7 times 3.5, so the first gliding step runs at 2.45.
    m_lastDirection = Lerp(m_lastDirection, Vec3(), m_deceleration);
    SetTargetSpeed(Lerp(m_targetSpeed, 0.0f, m_deceleration));
    if (!IsNearlyZero(m_lastDirection)) {
        ProcessMove(m_lastDirection);
        return;
    }
    m_lastDirection = {};
    ResetVelocity();
}

void CharacterMovementEM::ProcessMove(Vec3 direction) {
    // Capped at 1, so a diagonal input of (1, 0, 1) is no faster than a straight one.
    const float tilt = std::min(glm::length(direction), 1.0f);
    if (tilt == 0)
        return;
    const Vec3 offset = Normalized(direction) * (tilt * Time::PhysicsDelta() * m_targetSpeed);
    Vec3 next = GetTransform().Position() + offset;
    CorrectPosition();

    if (!CanWalk(next)) {
        next = m_positionResolver == PositionResolver::Circle ? ApplyCircleResolver(offset) : ApplyGridResolver(offset);
        // The resolver found nowhere to go, so the built-up speed is dropped and has to grow again
        // from zero.
        if (IsNearlyZero(next - GetTransform().Position())) {
            ResetVelocity();
            return;
        }
    }
    MoveTo(next);
}

Vec3 CharacterMovementEM::ApplyGridResolver(Vec3 offset) const {
    const Vec3 position = GetTransform().Position();
    // The z part is tried first, so it wins when both parts fit: a blocked (0.06, 0, 0.08) becomes
    // (0, 0, 0.08), and (0.06, 0, 0) only if that fails too.
    for (const Vec3 part : {kForward * offset.z, kRight * offset.x}) {
        if (CanWalk(position + part))
            return position + part;
    }
    return position;
}

Vec3 CharacterMovementEM::ApplyCircleResolver(Vec3 offset) const {
    const Vec3 position = GetTransform().Position();
    const int count = m_circleResolverAttempts;
    for (int i = 0; i < count; ++i) {
        // The rays of a half fan, from the middle outward and on alternate sides.
        const int ray = count / 2 + (i % 2 == 0 ? i / 2 : -(i + 1) / 2);
        // With 16 attempts the angles are 6, -6, 18, -18 and so on to 90 and -90. The cosine
        // shortens the step as it turns away: 18 degrees keeps about 95 percent of it, 90 degrees
        // nothing. A single attempt goes straight ahead, which also avoids dividing by zero.
        const float angle = count > 1 ? Lerp(-90.0f, 90.0f, float(ray) / float(count - 1)) : 0;
        const Vec3 candidate = position + AngleAxis(angle, kUp) * offset * Clamp01(std::cos(angle * kDegToRad));
        if (CanWalk(candidate))
            return candidate;
    }
    return position + offset;
}

void CharacterMovementEM::CorrectPosition() {
    const Vec3 position = GetTransform().Position();
    if (CanWalk(position)) {
        m_lastValidPos = position;
        return;
    }
    // Clears the fall as well, or the body would carry its old speed on from the restored place.
    m_rigidbody->SetVelocity({});
    GetTransform().SetPosition(m_lastValidPos);
}

bool CharacterMovementEM::CanWalk(Vec3 point) const {
    // Starting higher lets the ray find ground level with the point. With the default length of
    // 2.5 it accepts ground down to 1.5 below the point.
    const Vec3 origin = point + kUp * kRayHeight;
    if (!HasGroundBelow(origin))
        return false;
    if (m_positionCheckType == PositionCheckType::SingleRaycast)
        return true;
    // One miss on the ring is enough to refuse the point, which keeps the body's rim off the edge
    // too. Eight rays stand 45 degrees apart; with an amount of zero the centre ray alone decides.
    for (int i = 0; i < m_circularCastAmount; ++i) {
        const float angle = 2 * kPi * float(i) / float(m_circularCastAmount);
        if (!HasGroundBelow(origin + Vec3(std::cos(angle), 0, std::sin(angle)) * m_circularCastRadius))
            return false;
    }
    return true;
}

bool CharacterMovementEM::HasGroundBelow(Vec3 origin) const {
    const LayerMask walkable = GameConfig::current().characterController.walkableLayer;
    return Physics::Raycast({origin, -kUp}, m_maxGroundDist, walkable, Triggers::Ignore).has_value();
}

bool CharacterMovementEM::CheckGroundLayer() {
    return GameConfig::current().characterController.walkableLayer != LayerMask();
}

} // namespace Zorvik
