/*
 * Drives the fill ring that an actor may carry: it appears when an interaction starts, follows the
 * progress of the cycle and is hidden through HideRing; an actor without a ring is passed over.
 */
#include "stations/common/ARingInteractable.h"

#include "world/interaction/ActorEM.h"
#include "world/interaction/InteractionCircularFill.h"

namespace Zorvik {

void ARingInteractable::OnActorInteractStart(InteractData& data) {
    if (const auto& ring = data.entity->actor()->interactionCircularFill)
        ring->Show();
}

void ARingInteractable::OnActorInteractProgress(InteractData& data) {
    if (const auto& ring = data.entity->actor()->interactionCircularFill)
        ring->SetFillAmount(data.progress);
}

void ARingInteractable::HideRing(const Entity& entity) {
    if (const auto& ring = entity.actor()->interactionCircularFill)
        ring->Hide();
}

} // namespace Zorvik
