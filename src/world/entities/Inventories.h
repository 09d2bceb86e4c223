#pragma once

#include "core/economy/CurrencyTable.h"
#include "world/entities/EntityModule.h"

namespace Zorvik {

/// How much of each currency an actor has.
class AEntityInventoryEM : public EntityComponent {
public:
    virtual CurrencyTable& GetCurrencyInventory() = 0;
    CurrencyTable& currencyInventory() { return GetCurrencyInventory(); }

    virtual uint64_t GetCurrencyAmountOfType(CurrencyType type);
    /// Takes as much of the amount as there is, and returns what it took.
    virtual uint64_t SpendCurrency(CurrencyType type, uint64_t amount, CurrencyRemoveMode mode);
    virtual void AddCurrency(CurrencyType type, uint64_t amount);

protected:
    void AttachComponent() override;
};

/// The pockets of a helper or any other actor but the player. They are not saved.
class EntityInventoryEM : public AEntityInventoryEM {
public:
    CurrencyTable& GetCurrencyInventory() override { return m_inventory; }

private:
    CurrencyTable m_inventory;
};

} // namespace Zorvik
