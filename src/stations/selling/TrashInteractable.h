#pragma once

#include "stations/common/ARingInteractable.h"

namespace Zorvik {

/// The bin: each cycle it throws away what the actor holds in the hands, or else the top of the stack.
class TrashInteractable : public ARingInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;
    /// The ring stays up from one item to the next.
    void OnActorInteractEnd(InteractData& data) override;

protected:
    void OnStart() override { Init(); }

private:
    Ref<Transform> m_receiveTransform;
};

} // namespace Zorvik
