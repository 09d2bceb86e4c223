/*
 * Gives animals a distance test, a flight from the player and a switch for animator parameters.
 * The flight borrows the navigation agent: it saves the speed and acceleration at the start, sets
 * a new goal at each update, and gives the saved values back in Terminate.
 */
#include "characters/nodes/AnimalNodes.h"

#include "core/utility/VectorExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "world/entities/Entity.h"
#include "world/map/Map.h"
#include "world/movement/AIMovementEM.h"

namespace Zorvik {
namespace {

/// Of the player's top speed, so that a chase can always be won.
constexpr float kFleeSpeedShare = 0.9f;
constexpr float kFleeReachDistance = 1;

} // namespace

void DistanceCheckNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields.Required("m_targetTransform", m_targetTransform);
    fields("m_distanceType", m_distanceType);
    fields("m_distanceToCheck", m_distanceToCheck).InRange(0, 1000);
}

Node::State DistanceCheckNode::OnUpdate() {
    const Vec3 offset = Flatten(m_targetTransform.Value()->Position() - m_entity.Value()->GetTransform().Position());
    // Comparing squares avoids a square root and gives the same answer, as neither distance is
    // negative. For a flat offset of 3 and 4 and a limit of 5, both sides are 25, so both
    // comparisons fail.
    const float squared = glm::dot(offset, offset);
    const float squaredLimit = m_distanceToCheck * m_distanceToCheck;
    return ResultOf(m_distanceType == DistanceType::SMALLER ? squared < squaredLimit : squared > squaredLimit);
}

void RunAwayFromPlayerNode::Describe(Fields& fields) {
    MoverNode::Describe(fields);
    fields("m_minFleeDistance", m_minFleeDistance).InRange(0, 1000);
}

void RunAwayFromPlayerNode::Terminate() {
    // The saved values are filled in OnStart. Before that they are 0, and writing them back would
    // leave the agent unable to move.
    if (started && m_currentAiEntityMovement) {
        m_currentAiEntityMovement->Agent()->speed = m_speedWhenStarting;
        m_currentAiEntityMovement->Agent()->acceleration = m_accelerationWhenStarting;
    }
    if (FindMover())
        m_currentAiEntityMovement->ResetSpeedAndAcceleration();
    MoverNode::Terminate();
}

void RunAwayFromPlayerNode::OnStart() {
    playerEntity = Map::Current()->playerEntity;
    if (!FindMover())
        return;
    NavigationAgent& agent = *m_currentAiEntityMovement->Agent();
    // Each exchange saves the agent's value and sets the one for a chase. The speed set here lasts
    // until the first update, which derives its own from the player.
    m_speedWhenStarting = std::exchange(agent.speed, m_currentAiEntityMovement->SpeedWhenChased());
    m_accelerationWhenStarting = std::exchange(agent.acceleration, m_currentAiEntityMovement->AccelerationWhenChased());
    onRunawayFromPlayerStart(*m_entity.Value());
}

Node::State RunAwayFromPlayerNode::OnUpdate() {
    // OnStart returns quietly when it finds no mover; the failure is reported here.
    if (!m_currentAiEntityMovement)
        return State::Failure;
    // Worked out anew at each update, so it follows changes of the player's top speed: 5 gives
    // 4.5.
    m_currentAiEntityMovement->Agent()->speed = kFleeSpeedShare * playerEntity->movement()->GetMaxSpeed();

    const Vec3 position = m_entity.Value()->GetTransform().Position();
    Vec3 flee = position - playerEntity->GetTransform().Position();
    // The goal lies as far ahead of the animal as the player is behind it, but at least the
    // minimum. With the default of 2, a player 0.5 away gives a goal 2 away, and one 6 away gives
    // a goal 6 away.
    if (glm::length(flee) < m_minFleeDistance)
        flee = Normalized(flee) * m_minFleeDistance;
    m_currentAiEntityMovement->SetDestination(position + flee, kFleeReachDistance);
    return State::Running;
}

void SetAnimationNode::Describe(Fields& fields) {
    fields("m_animator", m_animator);
    fields.Required("m_animationKey", m_animationKey);
    fields("m_actionType", m_actionType);
    fields("m_boolValue", m_boolValue);
}

void SetAnimationNode::OnStart() {
    // A trigger carries no value, so m_boolValue counts only in the other branch.
    if (m_actionType == AnimationActionType::TRIGGER)
        m_animator.Value()->SetTrigger(m_animationKey);
    else
        m_animator.Value()->SetBool(m_animationKey, m_boolValue);
}

} // namespace Zorvik
