#pragma once

#include "world/interaction/InteractionZone.h"

namespace Zorvik {

/// Completes once a cycle for each actor, while the predicate holds.
class TimeInteractionZone : public InteractionZone {
public:
    void Describe(Fields& fields) override;

    /// Seconds of one cycle, for an actor of speed 1.
    float baseInteractionDuration = 0;

protected:
    void OnUpdate() override;

    /// One frame of one actor.
    virtual void UpdateEntityInteraction(Entity& entity);
    /// The same, once the predicate holds.
    virtual void EntityProgress(Entity& entity, InteractData& record);
    /// After a completion: starts the next cycle, if the actor is still inside.
    void EndCycle(Entity& entity);
};

/// Has one timer, which the first few actors inside run together. It keeps its value when they leave.
class SerializedTimeInteractionZone : public TimeInteractionZone {
public:
    void Describe(Fields& fields) override;

    int numberOfActorAllowed = 1;
    float currentDuration = 0;

protected:
    void OnUpdate() override;
    void EntityProgress(Entity& entity, InteractData& record) override;
};

} // namespace Zorvik
