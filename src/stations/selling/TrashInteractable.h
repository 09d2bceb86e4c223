#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

/// The bin: each cycle it throws away what the actor holds in the hands, or else the top of the stack.
class TrashInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;
    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractProgress(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override;
    void OnActorZoneExit(Entity& entity) override;

protected:
    void OnStart() override { Init(); }

private:
    Ref<Transform> m_receiveTransform;
};

} // namespace Zorvik
