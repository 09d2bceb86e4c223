#pragma once

#include "core/economy/CurrencyType.h"
#include "world/entities/Entity.h"

#include <vector>

namespace Zorvik {

/// How far one actor has got in one zone.
struct InteractData {
    InteractData() = default;
    InteractData(const Ref<Entity>& actor, float startProgress) : entity(actor), progress(startProgress) {}
    virtual ~InteractData() = default;

    Ref<Entity> entity;
    /// Of the running cycle, 0..1; a little more in the frame that completes it.
    float progress = 0;
    /// The predicate's last answer.
    bool interacting = false;
    /// A completion that is cancelled is no success for the actor.
    bool cancel = false;
    /// Completions since the actor entered.
    int interactionCount = 0;
    /// Those of the actor's colliders that are inside.
    std::vector<Ref<Collider>> colliderList;
    /// Seconds spent interacting; only pay zones count them.
    float totalInteractDuration = 0;
};

/// One step of a payment.
struct CurrencyInteractData : InteractData {
    /// What was paid.
    std::vector<CurrencyType> selectedCurrencies;
};

} // namespace Zorvik
