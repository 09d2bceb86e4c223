#pragma once

#include "core/economy/CurrencyModel.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

/// A station's hopper: takes an item a cycle from an actor who stands still, and keeps it as stock for its owner.
class CurrencyStockerInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    /// `acceptedCurrencies` says how many units of stock one item of each type gives.
    void Setup(const OrderedMap<CurrencyType, int>& acceptedCurrencies,
               const Ref<Transform>& entryCurrencyFinalTransform, int maxStockAmount, float timeBeetweenEachSend);
    int GetAmountOfCurrencyInStock(CurrencyType type) const;
    std::vector<CurrencyInstance> GetStockedCurrencyByType(CurrencyType type) const;
    /// Oldest first. If there are too few, they all go and no event is raised.
    void RemoveFromStock(CurrencyType type, int amount);
    /// Raises no event.
    void ClearStock() { m_stockedCurrencies.clear(); }

    std::vector<CurrencyType> AcceptedCurrencyType() const;
    const Ref<Transform>& CurrencyFinalPos() const { return m_currencyFinalTRS; }
    void SetCurrencyFinalPos(const Ref<Transform>& landing) { m_currencyFinalTRS = landing; }
    int MaxStockAmount() const { return m_maxStockAmount; }
    /// One entry per unit, oldest first. An entry's model is destroyed when its flight ends.
    const std::vector<CurrencyInstance>& StockedCurrencies() const { return m_stockedCurrencies; }

    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;
    void OnActorInteractStart(InteractData& data) override;
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

    /// Once per unit, just after it has joined the stock.
    Event<CurrencyType> onCurrencyAdded;
    Event<CurrencyType> onCurrencyRemoved;
    /// True when any actor enters, false when one leaves.
    Event<bool> onPlayerEnterZone;
    Event<> onPlayerInteractWithZone;
    /// In every frame in which the player stands here with nothing to give, with the types that are full.
    Event<const std::vector<CurrencyType>&> onPlayerCantAddMoreCurrency;

protected:
    void OnLink() override;
    void OnStart() override { Init(); }

private:
    /// What the actor could give now; `Unknown` for nothing.
    CurrencyType EntityCarryAcceptedCurrency(Entity& entity);

    CurrencyRemoveMode m_currencyRemoveMode = CurrencyRemoveMode::Convert;
    OrderedMap<CurrencyType, int> m_acceptedCurrencies;
    /// Where the items fly; by default the hopper itself.
    Ref<Transform> m_currencyFinalTRS;
    /// Per type. The last item taken may bring the stock above it.
    int m_maxStockAmount = 10;
    std::vector<CurrencyInstance> m_stockedCurrencies;
    CurrencyType m_currentCurrencyTypeToTakeFromStack = CurrencyType::Unknown;
    std::vector<CurrencyType> m_fullTypes;
};

} // namespace Zorvik
