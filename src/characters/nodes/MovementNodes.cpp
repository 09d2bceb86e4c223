/*
 * Steers a character through its AI mover. OnStart looks the mover up and gives the order, and
 * OnUpdate only reports how it stands. For a walk, the mover calls OnReach, whose flags OnUpdate
 * reads. Terminate stops the mover if the node was started.
 */
#include "characters/nodes/MovementNodes.h"

#include "world/entities/Entity.h"
#include "world/movement/AIMovementEM.h"

namespace Zorvik {

bool MoverNode::FindMover() {
    const Ref<Entity> entity = m_entity.HasValue() ? m_entity.Value() : nullptr;
    // Overwritten in every run, so a mover from an earlier run is not used again after the entity
    // has changed or gone.
    m_currentAiEntityMovement = entity ? entity->movement().As<AIMovementEM>() : nullptr;
    return bool(m_currentAiEntityMovement);
}

void MoverNode::StopMover() const {
    if (m_currentAiEntityMovement)
        m_currentAiEntityMovement->Stop(false);
}

void WalkNode::Describe(Fields& fields) {
    MoverNode::Describe(fields);
    fields("m_reachDst", m_reachDst);
    fields("m_stopOnReach", m_stopOnReach);
}

void WalkNode::Terminate() {
    // A node that never started must not stop a mover that another node may be steering.
    if (started) {
        StopMover();
        FailWalk();
    }
    MoverNode::Terminate();
}

Node::State WalkNode::OnUpdate() {
    return m_reached ? ResultOf(m_reachedSucceed) : State::Running;
}

void WalkNode::WalkTo(const PositionHandler& target) {
    if (!FindMover()) {
        FailWalk();
        return;
    }
    // Cleared before the order is given: an OnReach coming from within SetDestination would
    // otherwise be overwritten, and the node would keep running.
    m_reached = false;
    m_reachedSucceed = false;
    m_currentAiEntityMovement->SetDestination(target, m_reachDst.Value(), {this, &WalkNode::OnReach});
}

void WalkNode::FailWalk() {
    // A failed walk counts as reached without success, so the next OnUpdate answers Failure
    // instead of waiting for a callback.
    m_reached = true;
    m_reachedSucceed = false;
}

void WalkNode::OnReach(bool success) {
    m_reachedSucceed = success;
    m_reached = true;
    // Applies to a failed walk as well as to an arrival.
    if (m_stopOnReach)
        StopMover();
}

void GoToPositionNode::Describe(Fields& fields) {
    WalkNode::Describe(fields);
    fields.Required("m_position", m_position);
}

void GoToPositionNode::OnStart() {
    WalkTo(m_position.Value());
}

void GoToTransformPositionNode::Describe(Fields& fields) {
    WalkNode::Describe(fields);
    fields.Required("m_transform", m_transform);
}

void GoToTransformPositionNode::OnStart() {
    // Without a transform no order is given, and the walk fails on its first update.
    if (m_transform.Value())
        WalkTo(m_transform.Value());
    else
        FailWalk();
}

void FollowTransformNode::Describe(Fields& fields) {
    MoverNode::Describe(fields);
    fields.Required("m_transform", m_transform);
    fields("m_reachDst", m_reachDst);
}

void FollowTransformNode::Terminate() {
    if (started)
        StopMover();
    MoverNode::Terminate();
}

void FollowTransformNode::OnStart() {
    // With no mover the pointer stays null, and OnUpdate fails.
    if (FindMover())
        m_currentAiEntityMovement->Follow(m_transform.Value(), m_reachDst.Value());
}

void StopMovingNode::OnStart() {
    if (FindMover())
        StopMover();
}

} // namespace Zorvik
