/*
 * Works on the job that a picker has stored: checks it, walks to it, waits for it to be served, or
 * shows that something is lacking. DoTaskNode reuses the start of GoToTaskPoint but not its
 * update: it polls the walk, the job and an idle clock, while an event of the actor reports
 * success. That listener lives from OnStart until the job is done, or the node stops or is
 * terminated.
 */
#include "characters/jobs/TaskNodes.h"

#include "core/economy/Currency.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "world/entities/Entity.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/ActorEM.h"
#include "world/interaction/InteractionZone.h"
#include "world/movement/AIMovementEM.h"
#include "world/visuals/CharacterAnimationEM.h"

namespace Zorvik {
namespace {

constexpr std::string_view kNoTaskTrigger = "NoTask";

bool IsStillThere(const Ref<AInteractable>& task) {
    return task && task->IsActiveAndEnabled();
}

bool IsJobFor(const Ref<AInteractable>& task, Entity& entity) {
    // The job is asked for its own verdict only after it is known to exist and to be enabled.
    return IsStillThere(task) && task->InteractPredictionAndLayerCheck(entity);
}

} // namespace

void IsTaskAvailableNode::Describe(Fields& fields) {
    fields("m_task", m_task);
    EntityNode::Describe(fields);
}

Node::State IsTaskAvailableNode::OnUpdate() {
    return ResultOf(IsJobFor(m_task.Value(), *m_entity.Value()));
}

void GoToTaskPoint::Describe(Fields& fields) {
    fields("m_task", m_task);
    WalkNode::Describe(fields);
}

void GoToTaskPoint::OnStart() {
    if (const Ref<AInteractable>& task = m_task.Value(); IsStillThere(task))
        WalkTo(task->interactionZone()->interactPosForAI()->Position());
    else
        FailWalk();
}

Node::State GoToTaskPoint::OnUpdate() {
    // The station is tested again at each update, since it can vanish during the walk. The mover
    // is then stopped, or it would keep heading for a job that is gone.
    const State result = IsStillThere(m_task.Value()) ? WalkNode::OnUpdate() : State::Failure;
    if (result == State::Failure)
        StopMover();
    return result;
}

void DoTaskNode::Describe(Fields& fields) {
    GoToTaskPoint::Describe(fields);
    fields("m_idleTimeout", m_idleTimeout).InRange(0, 3600);
}

void DoTaskNode::Terminate() {
    // A node that was not started has no listener to remove and no result to forget.
    if (started) {
        StopListening();
        m_taskDone = false;
    }
    GoToTaskPoint::Terminate();
}

void DoTaskNode::OnStart() {
    m_taskDone = false;
    m_idleTimestamp.reset();
    // Listening begins before the walk, so a success that comes early is not missed.
    if (FindMover())
        m_entity.Value()->actor()->onInteractionSuccess.Add(this, &DoTaskNode::OnTaskDone);
    GoToTaskPoint::OnStart();
}

Node::State DoTaskNode::OnUpdate() {
    // Success is tested first: a station that is disabled right after serving the helper still
    // counts as done. The idle test comes last because it changes the clock, which therefore runs
    // only while the other conditions hold.
    if (!m_taskDone && !HasWalkFailed() && IsJobFor(m_task.Value(), *m_entity.Value()) && !HasIdledTooLong())
        return State::Running;
    StopMover();
    return ResultOf(m_taskDone);
}

void DoTaskNode::OnTaskDone(AInteractable& task) {
    // The actor reports its successes with other interactables too, and those must not end this
    // job.
    if (m_task.Value() != &task)
        return;
    m_taskDone = true;
    StopListening();
}

void DoTaskNode::StopListening() const {
    if (m_currentAiEntityMovement)
        m_currentAiEntityMovement->linkedEntity()->actor()->onInteractionSuccess.RemoveAll(this);
}

bool DoTaskNode::HasIdledTooLong() {
    if (m_currentAiEntityMovement->state() != AIMovementEM::State::Idle) {
        m_idleTimestamp.reset();
        return false;
    }
    if (!m_idleTimestamp) {
        m_idleTimestamp = Time::Now();
        return false;
    }
    // With the default timeout of 5, a helper first seen idle at 100 gives up at 105. If it walks
    // at 103 and is idle again at 104, the clock starts over and runs until 109.
    return Time::Now() - *m_idleTimestamp >= m_idleTimeout;
}

void PlayNoResourceAnimationNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields.Required("m_particleSystem", m_particleSystem);
    fields.Required("m_particleSystemOutline", m_particleSystemOutline);
    fields("m_displayedCurrency", m_displayedCurrency);
    fields("m_playNoTaskAnim", m_playNoTaskAnim);
}

void PlayNoResourceAnimationNode::OnStart() {
    // Ends an effect left from an earlier run before the update changes the sprites.
    m_particleSystem.Value()->Stop();
}

Node::State PlayNoResourceAnimationNode::OnUpdate() {
    // Unknown means that there is no good to show; the gesture below can still play.
    if (m_displayedCurrency.Value() != CurrencyType::Unknown) {
        const Currency& lacking = Currency::Of(m_displayedCurrency.Value());
        m_particleSystem.Value()->sprite = lacking.icon;
        m_particleSystemOutline.Value()->sprite = lacking.outline;
        m_particleSystem.Value()->Play();
    }
    if (m_playNoTaskAnim) {
        const Ref<CharacterAnimationEM>& animation = m_entity.Value()->CharacterAnimation();
        if (animation && animation->animator())
            animation->animator()->SetTrigger(kNoTaskTrigger);
    }
    // The node doesn't wait for the effect or the gesture to finish.
    return State::Success;
}

} // namespace Zorvik
