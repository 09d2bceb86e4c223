/*
 * Implements the balance operations on whatever table GetCurrencyInventory() supplies.
 */
#include "world/entities/Inventories.h"

namespace Zorvik {

uint64_t AEntityInventoryEM::GetCurrencyAmountOfType(CurrencyType type) {
    return currencyInventory().ValueOr(type);
}

uint64_t AEntityInventoryEM::SpendCurrency(CurrencyType type, uint64_t amount, CurrencyRemoveMode) {
    uint64_t* held = currencyInventory().Find(type);
    if (!held)
        return 0;
    // Capped at the balance, since the unsigned subtraction would wrap below zero: asking for 10
    // of 7 takes 7.
    const uint64_t spent = std::min(amount, *held);
    *held -= spent;
    return spent;
}

void AEntityInventoryEM::AddCurrency(CurrencyType type, uint64_t amount) {
    currencyInventory()[type] += amount;
}

void AEntityInventoryEM::AttachComponent() {
    linkedEntity()->AttachModule(this);
}

} // namespace Zorvik
