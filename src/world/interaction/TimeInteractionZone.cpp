/*
 * Advances interactions frame by frame, completes each one whose progress reaches 1 and starts the
 * next cycle. An update asks the predicate, fetches the actor's record and adds time scaled by the
 * actor's speed. The plain zone keeps progress per actor, while the serialized one adds
 * everybody's time to one shared timer.
 */
#include "world/interaction/TimeInteractionZone.h"

#include "engine/content/Fields.h"
#include "engine/time/Progress.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/ActorEM.h"

namespace Zorvik {

void TimeInteractionZone::Describe(Fields& fields) {
    InteractionZone::Describe(fields);
    fields("baseInteractionDuration", baseInteractionDuration);
}

void TimeInteractionZone::OnUpdate() {
    // The upper bound is checked again because a completion may shorten the list. If three actors
    // become one during index 2, the next index is 1, which fails the check and ends the pass.
    for (int i = int(m_entities.size()) - 1; i >= 0 && i < int(m_entities.size()); --i) {
        if (m_entities[i])
            UpdateEntityInteraction(*m_entities[i]);
    }
}

void TimeInteractionZone::UpdateEntityInteraction(Entity& entity) {
    if (!EntityInteractionPredicate(entity))
        return;
    // The shared pointer held here keeps the record alive through EntityProgress, even if the
    // completion releases the actor.
    if (const auto record = RecordOf(entity))
        EntityProgress(entity, *record);
}

void TimeInteractionZone::EntityProgress(Entity& entity, InteractData& record) {
    const float seconds = Time::Delta() * entity.actor()->GetInteractionSpeed();
    record.progress = AdvanceProgress(record.progress, seconds, baseInteractionDuration);
    m_interactable->OnActorInteractProgress(record);
    if (record.progress < 1)
        return;
    CompleteInteraction(record);
    EndCycle(entity);
}

void TimeInteractionZone::EndCycle(Entity& entity) {
    const auto record = RecordOf(entity);
    if (!record)
        return;
    record->progress = 0;
    m_interactable->OnActorInteractEnd(*record);
}

void SerializedTimeInteractionZone::Describe(Fields& fields) {
    TimeInteractionZone::Describe(fields);
    fields("numberOfActorAllowed", numberOfActorAllowed);
}

void SerializedTimeInteractionZone::OnUpdate() {
    int served = 0;
    VisitInOrder([&](Entity& entity) {
        // A place is used up before the predicate is asked, so with a limit of 1 the second actor
        // waits even while the first may not interact.
        if (served++ >= numberOfActorAllowed)
            return false;
        UpdateEntityInteraction(entity);
        return true;
    });
}

void SerializedTimeInteractionZone::EntityProgress(Entity& entity, InteractData& record) {
    // Two actors of speed 1 add 2 seconds to the timer for each second that passes.
    currentDuration += Time::Delta() * entity.actor()->GetInteractionSpeed();
    record.progress = AdvanceProgress(0, currentDuration, baseInteractionDuration);
    m_interactable->OnActorInteractProgress(record);
    if (record.progress < 1)
        return;
    CompleteInteraction(record);
    // Reset here, as EndCycle does nothing for an actor who has left.
    currentDuration = 0;
    EndCycle(entity);
}

} // namespace Zorvik
