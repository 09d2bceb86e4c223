/*
 * Turns trigger contacts into one record per actor, and tells the owning interactable about
 * entries, exits and the start, end and completion of interactions. A contact is resolved to an
 * entity, filtered by role, then entered in both the map of records and the ordered list, which
 * are changed together here. Init has to come first, since until then contacts resolve to nobody.
 * Subclasses choose the moment of completion.
 */
#include "world/interaction/InteractionZone.h"

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/ActorEM.h"

namespace Zorvik {

void InteractionZone::Describe(Fields& fields) {
    fields("m_entityLayer", m_entityLayer);
    fields("m_layerCheckMethod", m_layerCheckMethod);
    fields("m_startInteractProgress", m_startInteractProgress);
    fields("m_interactPosForAI", m_interactPosForAI);
}

void InteractionZone::Check(ContentCheck& check) {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider || !collider->IsTrigger())
        check.Error("an interaction zone needs a trigger collider on its own object");
}

void InteractionZone::OnLink() {
    if (!m_interactPosForAI)
        m_interactPosForAI = GetTransform();
}

void InteractionZone::Init(AInteractable& owner) {
    m_interactable = owner;
    m_isInitialized = true;
}

bool InteractionZone::EntityLayerCheck(const Ref<Entity>& entity) const {
    return entity && entity->actor() && Admits(entity->layer);
}

bool InteractionZone::Admits(EntityLayer roles) const {
    return ObjectsExtensions::HasFlag(roles, m_entityLayer, m_layerCheckMethod);
}

std::shared_ptr<InteractData> InteractionZone::RecordOf(const Ref<Entity>& entity) const {
    return entityProgressionDictionary.ValueOr(entity);
}

int InteractionZone::ActorCount() const {
    return int(std::ranges::count_if(m_entities, [](const Ref<Entity>& entity) { return bool(entity); }));
}

Ref<Entity> InteractionZone::EntityOf(const Collider& collider) const {
    // A collider without a body, or on a layer outside the owner's mask, resolves to nobody. The
    // entity is looked up on the body, so several colliders of one body lead to the same actor.
    if (!m_isInitialized || !m_interactable || !collider.Body() ||
        !m_interactable->GetInteractionLayerMask().Contains(collider.GetObject().Layer()))
        return {};
    return collider.Body()->GetComponent<Entity>();
}

void InteractionZone::OnTriggerEnter(Collider& other) {
    const Ref<Entity> entity = EntityOf(other);
    // Just the first collider of an actor makes a record and reports an entry; later ones are
    // added to its list below.
    if (!RecordOf(entity) && EntityLayerCheck(entity)) {
        entityProgressionDictionary.Add(entity, std::make_shared<InteractData>(entity, m_startInteractProgress));
        m_entities.push_back(entity);
        ++m_revision;
        OnZoneEnter(*entity);
    }
    // Looked up anew, because the call above may already have made the actor leave. For an entity
    // that was not admitted there is no record either.
    if (const auto record = RecordOf(entity))
        record->colliderList.emplace_back(other);
}

void InteractionZone::OnTriggerExit(Collider& other) {
    const Ref<Entity> entity = EntityOf(other);
    if (!EntityLayerCheck(entity))
        return;
    if (const auto record = RecordOf(entity)) {
        // A collider is listed once for each of the zone's triggers that it touches.
        RemoveFirst(record->colliderList, &other);
        // One that was destroyed inside never reports leaving.
        std::erase_if(record->colliderList, [](const Ref<Collider>& inside) { return !inside; });
        // With two colliders inside, the first to leave keeps the actor in; the second empties the
        // list and releases it.
        if (!record->colliderList.empty())
            return;
    }
    Release(entity);
}

void InteractionZone::OnDisable() {
    // Checks the list afresh on each pass, since Release shortens it and the owner it notifies may
    // change it too.
    while (!m_entities.empty())
        Release(m_entities.back());
}

// Taken by value: OnDisable passes an element of m_entities, and a reference to it would not
// survive the removal below.
void InteractionZone::Release(Ref<Entity> entity) {
    entityProgressionDictionary.Remove(entity);
    RemoveFirst(m_entities, entity);
    ++m_revision;
    // An actor destroyed inside is dropped without a call to the owner, as there is no entity left
    // to hand over.
    if (entity && m_interactable)
        OnZoneExit(*entity);
}

void InteractionZone::OnZoneEnter(Entity& entity) {
    m_interactable->OnActorZoneEnter(entity);
}

void InteractionZone::OnZoneExit(Entity& entity) {
    // The predicate's start put the owner in this list. An actor can walk out while the predicate
    // still holds, so it is taken out here as well.
    RemoveFirst(entity.actor()->interactables, m_interactable);
    m_interactable->OnActorZoneExit(entity);
}

bool InteractionZone::EntityInteractionPredicate(Entity& entity) {
    const bool holds = !interactPredicate || interactPredicate(entity);
    // Fetched after the predicate has run, so an actor whom that call made leave yields false.
    const auto record = RecordOf(entity);
    if (!record || !m_interactable)
        return false;
    if (holds == record->interacting)
        return holds;

    record->interacting = holds;
    record->cancel = !holds;
    if (holds) {
        entity.actor()->interactables.push_back(m_interactable);
        m_interactable->OnActorInteractStart(*record);
    } else {
        // An interruption discards the partial cycle: an actor stopped at 0.7 resumes from 0.
        record->progress = 0;
        record->totalInteractDuration = 0;
        RemoveFirst(entity.actor()->interactables, m_interactable);
        m_interactable->OnActorInteractEnd(*record);
    }
    return holds;
}

void InteractionZone::CompleteInteraction(InteractData& data) {
    // Counts on the stored record, which is a different object from `data` when TryInteractNow
    // passes its own. An actor who has left has none, and nothing is counted.
    if (const auto record = RecordOf(data.entity))
        ++record->interactionCount;
    m_interactable->Interact(data);
    if (!data.cancel)
        data.entity->actor()->SucceedInteraction(*m_interactable);
}

bool InteractionZone::TryInteractNow(Entity& entity) {
    if (!EntityInteractionPredicate(entity))
        return false;
    InteractData data(entity, 1);
    CompleteInteraction(data);
    return true;
}

void EnterInteractionZone::OnZoneEnter(Entity& entity) {
    // The base goes first, so that the owner hears of the entry before any interaction completes.
    InteractionZone::OnZoneEnter(entity);
    TryInteractNow(entity);
}

void InteractionZoneStay::OnUpdate() {
    VisitInOrder([this](Entity& entity) { return TryInteractNow(entity); });
}

} // namespace Zorvik
