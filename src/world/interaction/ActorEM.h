#pragma once

#include "world/entities/EntityModule.h"

namespace Zorvik {

class AInteractable;
class FieldInteractable;
class InteractionCircularFill;

/// Lets an entity take part in interactions.
class ActorEM : public EntityComponent {
public:
    void Describe(Fields& fields) override;

    /// Timed interactions take their duration divided by this.
    virtual float GetInteractionSpeed() const { return m_baseInteractionSpeed; }
    void SucceedInteraction(AInteractable& interactable) const { onInteractionSuccess(interactable); }
    /// The fields that the actor works in; they keep this list.
    std::vector<Ref<FieldInteractable>>& fieldInteractables() { return m_fieldInteractables; }

    /// The ring over its head, which interactables drive.
    Ref<InteractionCircularFill> interactionCircularFill;
    /// Those whose predicate holds for this actor now.
    std::vector<Ref<AInteractable>> interactables;
    /// Raised after each completed interaction that was not cancelled.
    Event<AInteractable&> onInteractionSuccess;

protected:
    void AttachComponent() override;

private:
    float m_baseInteractionSpeed = 1;
    std::vector<Ref<FieldInteractable>> m_fieldInteractables;
};

/// Marks the player's actor.
class PlayerActorEM final : public ActorEM {};

} // namespace Zorvik
