/*
 * Drives a navigation agent through three states: idle, moving to a place, or following a
 * transform. Head starts both kinds of walk, OnUpdate keeps the destination current and detects
 * arrival or failure, and Stop breaks a walk off. The pending callback is emptied as it is called,
 * so it reports a walk's outcome once.
 */
#include "world/movement/AIMovementEM.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavigationAgent.h"

namespace Zorvik {

void AIMovementEM::Describe(Fields& fields) {
    fields("m_isChasable", m_isChasable);
    fields("m_accelerationWhenChased", m_accelerationWhenChased);
    fields("m_speedWhenChased", m_speedWhenChased);
}

void AIMovementEM::OnLink() {
    AMovementEM::OnLink();
    m_navMeshAgent = GetComponent<NavigationAgent>();
}

void AIMovementEM::OnCreate() {
    // Needs the agent found in OnLink. Speed and acceleration are kept here so that
    // ResetSpeedAndAcceleration can undo later changes to them.
    m_startSpeed = m_navMeshAgent->speed;
    m_startAcceleration = m_navMeshAgent->acceleration;
}

void AIMovementEM::SetDestination(const PositionHandler& target, float reachDst, const Callback<bool>& onReach) {
    Head(State::Moving, target, reachDst, onReach);
}

void AIMovementEM::Follow(const Ref<Transform>& target, float reachDst) {
    // The empty callback is still called when the walk stops, so Callback has to accept a call
    // while empty.
    Head(State::Following, target, reachDst, {});
}

void AIMovementEM::Head(State state, const PositionHandler& target, float reachDst, const Callback<bool>& onReach) {
    // Ends the earlier walk first, so that its callback hears false before the new one takes its
    // place. This happens even if the new walk is then refused.
    if (m_state != State::Idle)
        Stop(false);
    if (!m_allowedToMove) {
        onReach(false);
        return;
    }
    m_onReachAction = onReach;
    m_reachDst = reachDst;
    m_targetPosition = target;
    m_state = state;
    m_navMeshAgent->stoppingDistance = reachDst;
    m_navMeshAgent->SetDestination(m_targetPosition.Position());
    m_navMeshAgent->isStopped = false;
}

void AIMovementEM::Stop(bool result) {
    std::exchange(m_onReachAction, {})(result);
    m_navMeshAgent->isStopped = true;
    m_state = State::Idle;
}

void AIMovementEM::OnUpdate() {
    if (m_state == State::Idle)
        return;
    // Set again on each update because the target may be a transform that moves.
    m_navMeshAgent->SetDestination(m_targetPosition.Position());
    // Following has no arrival, and while a path is pending its status and remaining distance do
    // not yet describe the new destination.
    if (m_state != State::Moving || m_navMeshAgent->IsPathPending())
        return;
    if (m_navMeshAgent->Status() != PathStatus::Complete) {
        Stop(false);
    } else if (m_navMeshAgent->RemainingDistance() <= m_reachDst) {
        // Idle is set before the callback runs, so a callback that starts another walk does not
        // have its new state overwritten. With a reach of 1, a remaining distance of 0.8 ends
        // here.
        m_state = State::Idle;
        std::exchange(m_onReachAction, {})(true);
    }
}

void AIMovementEM::ResetSpeedAndAcceleration() {
    m_navMeshAgent->speed = m_startSpeed;
    m_navMeshAgent->acceleration = m_startAcceleration;
}

Vec3 AIMovementEM::GetVelocity() const {
    return m_navMeshAgent->Velocity();
}

float AIMovementEM::GetMaxSpeed() const {
    return m_navMeshAgent->speed;
}

bool AIMovementEM::IsMoving() const {
    // Goes by actual velocity, not by state, so a walker that is held up does not count as moving.
    return m_allowedToMove && IsWalkingPace(GetVelocity());
}

void AIMovementEM::AllowMovement(bool allow) {
    AMovementEM::AllowMovement(allow);
    // Allowing movement again does not resume the walk, since Stop has already reported false and
    // returned to idle.
    if (!allow && m_state != State::Idle)
        Stop(false);
}

} // namespace Zorvik
