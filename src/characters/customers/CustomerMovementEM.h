#pragma once

#include "world/movement/AMovementEM.h"

namespace Zorvik {

class CustomerWaypoint;

/// Walks in straight lines, through anything, by one waypoint at most.
class CustomerMovementEM : public AMovementEM {
public:
    void Describe(Fields& fields) override;

    /// Replaces any earlier destination, with its callback.
    void SetDestination(Vec3 target, const Callback<>& onReach);
    Vec3 GetVelocity() const override { return m_vel; }
    float GetMaxSpeed() const override { return m_maxSpeed; }

protected:
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    /// Absent for a short walk, and when none lies on the way.
    Ref<CustomerWaypoint> WaypointToward(Vec3 target) const;
    void MoveToward(Vec3 point);

    float m_stopDst = 0.2f;
    /// Only a walk longer than this goes by a waypoint.
    float m_waypointCheckMinDst = 8;
    float m_maxSpeed = 2;
    /// The share of what is left, per physics step.
    float m_accelerationLerp = 0.1f;
    std::vector<Vec3> m_path;
    Callback<> m_onReachPosition;
    Vec3 m_vel;
};

} // namespace Zorvik
