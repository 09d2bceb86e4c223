#pragma once

#include "core/economy/CurrencyModel.h"
#include "world/interaction/AInteractable.h"
#include "world/slots/CustomerTrade.h"

#include <optional>

namespace Zorvik {

class CurrencySlotManager;
class TimeInteractionZone;

/// A row of slots, and the good that its counter gave it.
struct SlotManagerWithType {
    void Describe(Fields& fields);

    Ref<CurrencySlotManager> slotManager;
    CurrencyType currencyType = CurrencyType::Unknown;
};

/// The drop zone of a counter: each cycle it moves one item from the actor's stack into that good's row.
class SellingPointInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Gives the rows their goods, in order.
    void Setup(const std::vector<CurrencyType>& goods, float timeBetweenEachSend,
               const Callback<CurrencyType>& onCurrencyTaken);
    /// The item laid last, even if it is still flying in.
    std::optional<CurrencyInstance> TakeFromSellingPoint(CurrencyType good);
    bool CanCompleteTrade(const CustomerTrade& trade) const;
    bool HasEmptySlot(CurrencyType good) const;
    int GetCurrencyAmount(CurrencyType good) const;
    bool IsEmpty() const;

    const OrderedSet<CurrencyType>& acceptedCurrencies() const { return m_acceptedCurrencies; }
    const std::vector<SlotManagerWithType>& rows() const { return m_slotManagersWithType; }
    /// Sales wait meanwhile.
    bool isFillingSlots() const { return bool(m_fillingActor); }

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override { return EntityInteractPrediction(entity); }
    bool EntityInteractPrediction(Entity& entity) override { return GoodToTakeFrom(entity).has_value(); }
    void OnActorInteractStart(InteractData& data) override { m_fillingActor = data.entity; }
    void OnActorInteractEnd(InteractData&) override { m_fillingActor = nullptr; }
    void OnActorZoneExit(Entity& entity) override;

protected:
    void OnStart() override { Init(); }

private:
    Ref<TimeInteractionZone> m_timeInteractionZone() const;
    /// The first good that the actor carries and that there is room for.
    std::optional<CurrencyType> GoodToTakeFrom(const Entity& entity) const;

    std::vector<SlotManagerWithType> m_slotManagersWithType;
    OrderedMap<CurrencyType, Ref<CurrencySlotManager>> m_slotManagersByType;
    OrderedSet<CurrencyType> m_acceptedCurrencies;
    Ref<Entity> m_fillingActor;
};

} // namespace Zorvik
