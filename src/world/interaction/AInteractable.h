#pragma once

#include "world/interaction/InteractData.h"
#include "world/missions/MissionEvent.h"

namespace Zorvik {

class InteractionZone;

/// Something that an actor uses by standing in its zone. The zone decides when; the subclass says whether and what.
/// While it is enabled, helpers can find it through the InteractableManager.
class AInteractable : public Component {
public:
    /// `m_interactionZone` may be left out: it is then the first zone on this object or below.
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Links the zone, then calls InitZone and InitUI. Until then the zone ignores everybody.
    virtual void Init();
    /// The layers of the colliders that the zone reacts to.
    virtual LayerMask GetInteractionLayerMask() const;

    /// The predicate has turned true.
    virtual void OnActorInteractStart(InteractData&) {}
    /// The predicate has turned false, or a timed cycle is complete. Not called when the actor leaves.
    virtual void OnActorInteractEnd(InteractData&) {}
    /// In each frame in which a timed zone advances the actor.
    virtual void OnActorInteractProgress(InteractData&) {}
    virtual void OnActorZoneEnter(Entity&) {}
    /// The actor's last collider has left, or the zone was disabled.
    virtual void OnActorZoneExit(Entity&) {}

    /// One completed interaction: an item moved, a payment finished, a harvest.
    virtual void Interact(InteractData& data) = 0;
    /// May this actor, which is inside, interact now?
    virtual bool InteractPredicate(Entity& entity) = 0;
    /// Would coming here be of use to this actor?
    virtual bool EntityInteractPrediction(Entity& entity) = 0;
    /// The zone admits the actor's role, and the prediction holds.
    bool InteractPredictionAndLayerCheck(Entity& entity);

    const Ref<InteractionZone>& interactionZone() const { return m_interactionZone; }
    /// What shows the zone on the ground; the zone's trigger must take all of it. Unless a subclass says otherwise, it
    /// is the zone's own object and what is under it.
    virtual const SceneObject* GroundMarking() const;

    static inline MissionEvent onInteractMissionEvent{ContextType::Structure};

protected:
    // An override of any of these three calls its base.
    void OnLink() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Configures the zone: its duration, its cost.
    virtual void InitZone() {}
    /// Sets up the interactable's own displays.
    virtual void InitUI() {}

    Ref<InteractionZone> m_interactionZone;
};

} // namespace Zorvik
