/*
 * Each physics step, Steer eases the current velocity toward the input times the top speed, and
 * ApplyVelocity, which the subclasses supply, carries it out on a body or a transform.
 */
#include "world/movement/SimpleMovers.h"

#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/physics/Rigidbody.h"

namespace Zorvik {

void ASimpleMovement::Describe(Fields& fields) {
    fields("m_maxSpeed", m_maxSpeed);
    fields("m_acceleration", m_acceleration);
    fields("m_decceleration", m_decceleration);
}

void ASimpleMovement::SetInput(Vec3 direction) {
    AMovementEM::SetInput(Normalized(direction));
}

bool ASimpleMovement::IsMoving() const {
    return m_allowedToMove && IsWalkingPace(GetVelocity());
}

void ASimpleMovement::AllowMovement(bool allow) {
    AMovementEM::AllowMovement(allow);
    // Steer no longer runs once movement is off, so the last velocity has to be cleared here.
    if (!allow)
        ApplyVelocity({});
}

void ASimpleMovement::OnPhysicsStep() {
    if (m_allowedToMove)
        Steer(m_input);
}

void ASimpleMovement::Steer(Vec3 direction) {
    const Vec3 velocity = GetVelocity();
    // Maps the angle between motion and input to 0 to 1. With the default shares, keeping course
    // uses 0.2, a right-angle turn 0.5 and a reversal 0.8, so turning back bites harder than
    // speeding up.
    const float alignment = (glm::dot(Normalized(Flatten(velocity)), direction) + 1) / 2;
    const float factor = direction == Vec3() ? m_decceleration : Lerp(m_decceleration, m_acceleration, alignment);
    ApplyVelocity(Lerp(velocity, direction * m_maxSpeed, factor));
}

void RigidbodyMovementEM::OnLink() {
    ASimpleMovement::OnLink();
    m_rigidbody = GetComponent<Rigidbody>();
}

Vec3 RigidbodyMovementEM::GetVelocity() const {
    return m_rigidbody->Velocity();
}

void RigidbodyMovementEM::ApplyVelocity(Vec3 velocity) {
    // Keeps the body's own vertical speed, so that steering does not hold up a fall.
    m_rigidbody->SetVelocity({velocity.x, GetVelocity().y, velocity.z});
}

void TransformMovementEM::ApplyVelocity(Vec3 velocity) {
    m_velocity = velocity;
    GetTransform().SetPosition(GetTransform().Position() + velocity * Time::PhysicsDelta());
}

} // namespace Zorvik
