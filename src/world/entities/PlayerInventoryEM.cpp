/*
 * Works on the balances of the current GameDatas instead of a table of its own. Gains and spending
 * go through GameDatas with feedback, while the clearing methods write zeros straight into the
 * table.
 */
#include "world/entities/PlayerInventoryEM.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"

namespace Zorvik {

void PlayerInventoryEM::Describe(Fields& fields) {
    fields("m_flyingNumberManager", m_flyingNumberManager);
}

void PlayerInventoryEM::OnCreate() {
    if (!m_flyingNumberManager)
        return;
    // Both copies must be taken before AddCurrency overwrites the manager's live config. They
    // differ only in the two burst flags.
    m_otherCurrencyConfig = m_flyingNumberManager->config;
    m_softCurrencyConfig = m_flyingNumberManager->config;
    m_softCurrencyConfig.forceTextBurstUpdateOnShow = false;
    m_softCurrencyConfig.forceTextBurstUpdateOnMerge = false;
}

CurrencyTable& PlayerInventoryEM::GetCurrencyInventory() {
    return GameDatas::current().currencies;
}

uint64_t PlayerInventoryEM::SpendCurrency(CurrencyType type, uint64_t amount, CurrencyRemoveMode mode) {
    const uint64_t* held = currencyInventory().Find(type);
    if (!held)
        return 0;
    const uint64_t spent = std::min(amount, *held);
    // The amount is already capped at the balance, so the value returned is the amount asked to be
    // removed.
    GameDatas::current().RemoveCurrency(type, spent, FeedbackFlags::Everything, mode);
    return spent;
}

void PlayerInventoryEM::AddCurrency(CurrencyType type, uint64_t amount) {
    GameDatas::current().AddCurrency(type, amount, FeedbackFlags::Everything);

    const bool isMoney = type == Currency::CurrentWorldMoney();
    // The balance has been raised by now, so a missing manager costs only the number. Current
    // world money shows one even if it is stackable.
    if (!m_flyingNumberManager || (!isMoney && Currency::Of(type).isStackable))
        return;
    m_flyingNumberManager->config = isMoney ? m_softCurrencyConfig : m_otherCurrencyConfig;
    m_flyingNumberManager->ShowNumber(float(amount), type);
}

void PlayerInventoryEM::ClearUnsavedCurrencies() {
    for (auto& [type, amount] : currencyInventory()) {
        // A type with no currency asset keeps its balance.
        const Ref<Currency> currency = GameAssets::current().currencies.ValueOr(type);
        if (currency && !currency->isSaved)
            amount = 0;
    }
}

void PlayerInventoryEM::FullyClear() {
    for (auto& [type, amount] : currencyInventory())
        amount = 0;
}

} // namespace Zorvik
