#pragma once

#include "core/economy/StructureInterfaces.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "world/slots/CustomerTrade.h"

#include <optional>

namespace Zorvik {

class ACurrencyUnlockerInteraction;
class AUpgradeAsset;
class CashierPointInteractable;
class MoneyStackInteractable;
class ParticleSystem;
class SellingPointInteractable;
class SoundInfo;
class UnlockableSavedInfos;
struct CurrencyInstance;

/// One kind of good at a counter.
struct SellingType {
    void Describe(Fields& fields);
    /// Null with no unlocker, and until the unlocker has made its record.
    std::shared_ptr<UnlockableSavedInfos> Record() const;

    CurrencyType currencyType = CurrencyType::Unknown;
    /// The good is on sale once this has a level. With none, it always is.
    Ref<ACurrencyUnlockerInteraction> currencyUnlockerInteraction;
};

/// A shop counter: it draws the customers' orders, hands over its stock, and pays each sale onto its pile of bills.
class SellingPoint : public Component, public IBuildableStructure {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Draws a ticket from the pool. With nothing on sale the order is empty, and has no customer.
    CustomerTrade GetTrade(const Ref<CustomerEM>& customer);
    /// Notes that a front customer wants the good, so that the next order can be for another.
    void RegisterTrade(CurrencyType good);
    void UnregisterTrade(CurrencyType good) { RemoveFirst(m_activeTrades, good); }
    /// The order is in stock, a cashier is there, and nobody is filling the slots.
    bool CanCompleteTrade(const CustomerTrade& trade) const;
    /// Sells one item, which the caller flies away.
    std::optional<CurrencyInstance> TakeOneFromSlotManager(CurrencyType good);
    void StartSellingGaugeAnimation(float duration);
    /// Finds out what is on sale, and puts all its tickets back.
    void InitTradePool();
    void OnCurrentLevelChanged(uint64_t level);

    /// How many goods are on sale.
    int currentAcceptedCurrenciesCount() const;
    const Ref<SellingPointInteractable>& dropZone() const { return m_sellingPointInteractable; }
    const Ref<CashierPointInteractable>& cashierZone() const { return m_cashierInteractable; }
    const Ref<MoneyStackInteractable>& moneyStack() const { return m_moneyStackInteractable; }

    void Build() override;
    void BuildFromLoad() override {}
    Ref<SceneObject> GetBuildTarget() override { return GetObject(); }

    Event<> onSellingTypeAvailabilityChanged;

protected:
    void OnCreate() override;
    void OnStart() override { InitTradePool(); }
    void OnUpdate() override;

private:
    int MissingRecordCount() const;
    bool IsOpen() const;
    CurrencyType DrawGood() const;
    CurrencyType AlternativeTo(CurrencyType ordered) const;
    void AddSoftToMoneyStackInteractableOnSell(CurrencyType good);

    std::vector<SellingType> m_sellingType;
    /// A note for designers: only the unlockers decide what is on sale.
    int m_firstUnlockedCurrencyIndex = 0;
    Ref<SellingPointInteractable> m_sellingPointInteractable;
    Ref<MoneyStackInteractable> m_moneyStackInteractable;
    Ref<CashierPointInteractable> m_cashierInteractable;
    Ref<AUpgradeAsset> m_incomeUpgrade;
    std::vector<Ref<ParticleSystem>> m_buildParticles;
    /// For each item sold.
    Ref<SoundInfo> m_saleSound;
    std::vector<CurrencyType> m_activeTrades;
    std::vector<CurrencyType> m_rawAcceptedCurrencies;
    /// Seconds for each item that is laid on the counter.
    float m_timeBetweenEachSend = 1;
    /// The order tickets left for each good on sale.
    OrderedMap<CurrencyType, int> m_tradePool;
    OrderedSet<CurrencyType> m_lockedCurrencies;
    int m_poolSize = 0;
    /// Unlockers make their records a few frames into a new game; the pool is built again as they come.
    int m_missingRecordCount = 0;
};

} // namespace Zorvik
