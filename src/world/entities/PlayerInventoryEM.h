#pragma once

#include "ui/flying/FlyingNumberManager.h"
#include "world/entities/Inventories.h"

namespace Zorvik {

/// The player's inventory is the saved balances. A gain that does not go on the stack floats up as a number.
class PlayerInventoryEM : public AEntityInventoryEM {
public:
    void Describe(Fields& fields) override;

    CurrencyTable& GetCurrencyInventory() override;
    uint64_t SpendCurrency(CurrencyType type, uint64_t amount, CurrencyRemoveMode mode) override;
    void AddCurrency(CurrencyType type, uint64_t amount) override;

    /// Zeroes the balances that do not outlast a world, with no feedback and no events.
    void ClearUnsavedCurrencies();
    /// The same for every balance.
    void FullyClear();

protected:
    void OnCreate() override;

private:
    Ref<FlyingNumberManager> m_flyingNumberManager;
    FlyingNumberManager::FlyingNumberConfig m_otherCurrencyConfig;
    FlyingNumberManager::FlyingNumberConfig m_softCurrencyConfig;
};

} // namespace Zorvik
