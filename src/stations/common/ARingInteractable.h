#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

/// An interactable on a timed zone that shows each cycle's progress in the ring over the actor's head, if it has one.
class ARingInteractable : public AInteractable {
public:
    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractProgress(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override { HideRing(*data.entity); }
    void OnActorZoneExit(Entity& entity) override { HideRing(entity); }

protected:
    static void HideRing(const Entity& entity);
};

} // namespace Zorvik
