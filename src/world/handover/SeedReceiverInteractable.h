#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

/// Takes the bag of seed that an actor holds, and gives back wheat, whether or not the stack has room.
class SeedReceiverInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity&) override { return true; }

protected:
    void OnStart() override { Init(); }

private:
    void GiveWheat(const Ref<Entity>& entity) const;

    /// Where the wheat comes from.
    Ref<Transform> m_fieldTrs;
};

} // namespace Zorvik
