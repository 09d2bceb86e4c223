#pragma once

#include "core/utility/ObjectsExtensions.h"
#include "engine/base/OrderedMap.h"
#include "world/interaction/InteractData.h"

#include <functional>
#include <memory>

namespace Zorvik {

class AInteractable;

/// A trigger that keeps track of the actors inside and tells its interactable. This kind completes nothing by itself.
class InteractionZone : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Sets the owner, with no predicate. Until then the zone ignores everybody.
    void Init(AInteractable& owner);
    /// Whether the entity is an actor with a role that this zone admits.
    bool EntityLayerCheck(const Ref<Entity>& entity) const;
    /// Whether an actor with these roles is admitted.
    bool Admits(EntityLayer roles) const;
    /// Asks the predicate about an actor inside, and tells the owner if the answer has changed.
    bool EntityInteractionPredicate(Entity& entity);
    /// Counts the interaction, lets the owner act, then reports success to the actor unless it was cancelled.
    virtual void CompleteInteraction(InteractData& data);

    /// Null unless the entity is inside. The record can be held through calls that make the actor leave.
    std::shared_ptr<InteractData> RecordOf(const Ref<Entity>& entity) const;
    /// In order of entry. An actor that was destroyed inside stays listed, as an absent reference.
    const std::vector<Ref<Entity>>& entities() const { return m_entities; }
    /// How many living actors are inside.
    int ActorCount() const;
    EntityLayer acceptedEntityLayer() const { return m_entityLayer; }
    const Ref<AInteractable>& interactable() const { return m_interactable; }
    /// Where a helper stands to use the zone; by default the zone's own transform.
    const Ref<Transform>& interactPosForAI() const { return m_interactPosForAI; }

    /// With none, everybody may interact.
    std::function<bool(Entity&)> interactPredicate;
    OrderedMap<Ref<Entity>, std::shared_ptr<InteractData>> entityProgressionDictionary;

protected:
    void OnLink() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void OnZoneEnter(Entity& entity);
    virtual void OnZoneExit(Entity& entity);

    /// Completes an interaction at once, on a record of its own, if the predicate holds.
    bool TryInteractNow(Entity& entity);

    /// Visits the living actors in order of entry, until `visit` returns false or somebody enters or leaves.
    template <class Visit>
    void VisitInOrder(Visit visit) {
        const int revision = m_revision;
        for (size_t i = 0; i < m_entities.size() && revision == m_revision; ++i) {
            if (m_entities[i] && !visit(*m_entities[i]))
                return;
        }
    }

    std::vector<Ref<Entity>> m_entities;
    Ref<AInteractable> m_interactable;

private:
    /// The entity behind a collider, if the zone reacts to that collider at all.
    Ref<Entity> EntityOf(const Collider& collider) const;
    void Release(Ref<Entity> entity);

    EntityLayer m_entityLayer = EntityLayer::Player;
    CheckFlagMethod m_layerCheckMethod = CheckFlagMethod::HasAtLeastOne;
    /// At 1, an actor's first cycle completes at once.
    float m_startInteractProgress = 1;
    bool m_isInitialized = false;
    Ref<Transform> m_interactPosForAI;
    int m_revision = 0;
};

/// Completes once, when an actor enters, if the predicate holds then.
class EnterInteractionZone : public InteractionZone {
protected:
    void OnZoneEnter(Entity& entity) override;
};

/// Completes in every frame for each actor inside, up to the first whose predicate fails.
class InteractionZoneStay : public InteractionZone {
protected:
    void OnUpdate() override;
};

} // namespace Zorvik
