/*
 * Moves a customer along a path of at most two points: a waypoint if one helps, then the target.
 * The physics step drops a reached point and eases the velocity toward the next, while the frame
 * update applies that velocity to the position. Once the path runs out, the customer halts and the
 * callback runs.
 */
#include "characters/customers/CustomerMovementEM.h"

#include "characters/customers/CustomerManager.h"
#include "engine/Essentials.h"

namespace Zorvik {

void CustomerMovementEM::Describe(Fields& fields) {
    fields("m_stopDst", m_stopDst);
    fields("m_waypointCheckMinDst", m_waypointCheckMinDst);
    fields("m_maxSpeed", m_maxSpeed);
    fields("m_accelerationLerp", m_accelerationLerp);
}

void CustomerMovementEM::SetDestination(Vec3 target, const Callback<>& onReach) {
    m_path.clear();
    if (const Ref<CustomerWaypoint> waypoint = WaypointToward(target))
        m_path.push_back(waypoint->GetTransform().Position());
    m_path.push_back(target);
    m_onReachPosition = onReach;
}

Ref<CustomerWaypoint> CustomerMovementEM::WaypointToward(Vec3 target) const {
    const Vec3 position = GetTransform().Position();
    float bound = SqrLength(target - position);
    if (bound <= m_waypointCheckMinDst * m_waypointCheckMinDst)
        return {};

    Ref<CustomerWaypoint> best;
    for (const Ref<CustomerWaypoint>& waypoint : *CustomerManager::customerWaypoints) {
        const float firstLeg = SqrLength(waypoint->GetTransform().Position() - position);
        const float secondLeg = SqrLength(target - waypoint->GetTransform().Position());
        // Until one is chosen, each leg must be shorter than the direct way; after that the sum of
        // squared legs must beat the best so far. For a target 10 away the bound starts at 100,
        // and a waypoint halfway gives 25 + 25 = 50.
        if (firstLeg < bound && secondLeg < bound && (!best || firstLeg + secondLeg < bound)) {
            best = waypoint;
            bound = firstLeg + secondLeg;
        }
    }
    return best;
}

void CustomerMovementEM::OnPhysicsStep() {
    if (m_path.empty())
        return;
    if (glm::distance(GetTransform().Position(), m_path.front()) <= m_stopDst)
        m_path.erase(m_path.begin());
    if (!m_path.empty()) {
        MoveToward(m_path.front());
        return;
    }
    m_vel = {};
    // The member is emptied before the call, so a callback that sets a new destination doesn't
    // lose the new callback.
    std::exchange(m_onReachPosition, {})();
}

void CustomerMovementEM::MoveToward(Vec3 point) {
    const Vec3 way = point - GetTransform().Position();
    const float step = Time::PhysicsDelta();
    // With the default values, a start from rest gives a speed of 0.2 after one step and 0.38
    // after two.
    m_vel += (Normalized(way) * m_maxSpeed - m_vel) * Clamp01(m_accelerationLerp);
    // Near the point, a speed that would overshoot is cut to what covers the remaining way in one
    // physics step.
    if (glm::length(way - m_vel * step) <= m_stopDst && SqrLength(m_vel) > SqrLength(way / step))
        m_vel = way / step;
}

void CustomerMovementEM::OnUpdate() {
    if (m_vel != Vec3())
        GetTransform().SetPosition(GetTransform().Position() + m_vel * Time::Delta());
}

} // namespace Zorvik
