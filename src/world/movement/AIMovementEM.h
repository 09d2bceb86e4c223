#pragma once

#include "core/utility/PositionHandler.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {

class NavigationAgent;

/// Walks to a place, or after a transform, with the navigation agent on the same object.
class AIMovementEM : public AMovementEM {
public:
    enum class State { Idle, Moving, Following };

    void Describe(Fields& fields) override;

    /// `onReach` is called once: with true on arrival, with false if there is no way there, if movement is not
    /// allowed, or if the walk is stopped or replaced.
    void SetDestination(const PositionHandler& target, float reachDst, const Callback<bool>& onReach = {});
    /// Goes on until it is stopped.
    void Follow(const Ref<Transform>& target, float reachDst);
    /// Calls the pending callback with `result`, then halts.
    void Stop(bool result);
    /// Gives the agent back the values that it started with.
    void ResetSpeedAndAcceleration();

    Vec3 GetVelocity() const override;
    float GetMaxSpeed() const override;
    bool IsMoving() const override;
    void AllowMovement(bool allow) override;

    State state() const { return m_state; }
    const Ref<NavigationAgent>& Agent() const { return m_navMeshAgent; }
    float AccelerationWhenChased() const { return m_accelerationWhenChased; }
    float SpeedWhenChased() const { return m_speedWhenChased; }

protected:
    void OnLink() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Head(State state, const PositionHandler& target, float reachDst, const Callback<bool>& onReach);

    Ref<NavigationAgent> m_navMeshAgent;
    bool m_isChasable = false;
    float m_accelerationWhenChased = 20;
    float m_speedWhenChased = 6;
    PositionHandler m_targetPosition;
    float m_reachDst = 1;
    State m_state = State::Idle;
    Callback<bool> m_onReachAction;
    float m_startSpeed = 0;
    float m_startAcceleration = 0;
};

} // namespace Zorvik
