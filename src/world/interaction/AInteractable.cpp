/*
 * Ties an interactable to its zone and to the registry that helpers search. OnLink finds the zone,
 * Init hands it the predicate and lets the subclass configure it, and enabling or disabling adds
 * or removes the registry entry.
 */
#include "world/interaction/AInteractable.h"

#include "core/settings/GameConfig.h"
#include "engine/content/Content.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/InteractionZone.h"

namespace Zorvik {

void AInteractable::Describe(Fields& fields) {
    fields("m_interactionZone", m_interactionZone);
}

void AInteractable::Check(ContentCheck& check) {
    if (!m_interactionZone)
        check.Error("an interactable needs an interaction zone on or below its object");
}

void AInteractable::OnLink() {
    if (!m_interactionZone)
        m_interactionZone = GetComponentInChildren<InteractionZone>(Inactive::Include);
}

void AInteractable::OnEnable() {
    // The registry may be absent; the entry is then skipped. Each enabling must be matched by one
    // disabling, because the registry does not filter duplicates.
    if (const Ref<InteractableManager> registry = InteractableManager::Instance())
        registry->SetAvailable(*this, true);
}

void AInteractable::OnDisable() {
    if (const Ref<InteractableManager> registry = InteractableManager::Instance())
        registry->SetAvailable(*this, false);
}

void AInteractable::Init() {
    // Needs the zone that was set in the content or found by OnLink. It is linked before InitZone,
    // so the subclass configures a zone that knows its owner.
    m_interactionZone->Init(*this);
    m_interactionZone->interactPredicate = [self = Ref<AInteractable>(this)](Entity& entity) {
        return self && self->InteractPredicate(entity);
    };
    InitZone();
    InitUI();
}

LayerMask AInteractable::GetInteractionLayerMask() const {
    return GameConfig::current().entity.entityLayermask;
}

const SceneObject* AInteractable::GroundMarking() const {
    return m_interactionZone ? &m_interactionZone->GetObject() : nullptr;
}

bool AInteractable::InteractPredictionAndLayerCheck(Entity& entity) {
    // The cheaper question of role comes first; the prediction is not asked for an actor that the
    // zone turns away.
    return m_interactionZone->EntityLayerCheck(entity) && EntityInteractPrediction(entity);
}

} // namespace Zorvik
