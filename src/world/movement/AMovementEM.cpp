/*
 * Holds the wanted direction and the permission to move; withdrawing the permission also clears
 * the direction, so an old input does not resume later.
 */
#include "world/movement/AMovementEM.h"

#include "core/utility/VectorExtensions.h"

namespace Zorvik {
namespace {

constexpr float kMinSqrMotion = 0.01f;

} // namespace

void AMovementEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void AMovementEM::SetInput(Vec3 direction) {
    if (m_allowedToMove)
        m_input = direction;
}

bool AMovementEM::IsMoving() const {
    return m_allowedToMove && SqrLength(m_input) > kMinSqrMotion;
}

void AMovementEM::AllowMovement(bool allow) {
    m_allowedToMove = allow;
    if (!allow)
        m_input = {};
}

Vec3 AMovementEM::RelativeVelocity() const {
    const float maxSpeed = GetMaxSpeed();
    return maxSpeed > 0 ? GetVelocity() / maxSpeed : Vec3();
}

bool AMovementEM::IsWalkingPace(Vec3 velocity) {
    // Height is left out, so a straight fall is no walk; the limit is a speed of 0.1, squared.
    return SqrLength(Flatten(velocity)) > kMinSqrMotion;
}

} // namespace Zorvik
