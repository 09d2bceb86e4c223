#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

/// An interactable that only notices actors coming and going.
class APassiveInteractable : public AInteractable {
public:
    void Interact(InteractData&) override {}
    bool InteractPredicate(Entity&) override { return true; }
    bool EntityInteractPrediction(Entity&) override { return true; }

protected:
    void OnStart() override { Init(); }
};

} // namespace Zorvik
