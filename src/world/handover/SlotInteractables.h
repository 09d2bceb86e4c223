#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

class CurrencySlotManager;

/// Moves goods between the stack of an actor who stands still and a grid of slots.
class ASlotInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void SetSlotManagerAndWantedTypes(const Ref<CurrencySlotManager>& slotManager,
                                      std::vector<CurrencyType> wantedTypes);
    const Ref<CurrencySlotManager>& SlotManager() const { return m_slotManager; }

protected:
    void OnStart() override { Init(); }

    Ref<CurrencySlotManager> m_slotManager;
    std::vector<CurrencyType> m_wantedType;
};

/// Lays one item of each wanted type in the slots, each cycle.
class PutCurrencyInSlotInteractable : public ASlotInteractable {
public:
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

    static bool DoesEntityGotCurrency(const Entity& entity, CurrencyType type);
    bool DoesEntityGotWantedCurrencies(const Entity& entity) const;
};

/// Puts one item from the slots on the actor's stack, each cycle.
class TakeCurrencyFromSlotInteractable : public ASlotInteractable {
public:
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

private:
    bool HasGoods() const;
};

} // namespace Zorvik
