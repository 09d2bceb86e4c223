#include "core/economy/UnlockableSavedInfos.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"

namespace Zorvik {

void UnlockableSavedInfos::Describe(Fields& fields) {
    fields("m_state", m_state);
    fields("m_originalCosts", m_originalCosts);
    fields("m_currentCosts", m_currentCosts);
    fields("m_currentLevel", m_currentLevel);
    fields("m_currentUnlockTime", m_currentUnlockTime);
    fields("unlockTime", unlockTime);
}

void UnlockableSavedInfos::SetState(UnlockableState state) {
    if (std::exchange(m_state, state) != state)
        onStateChanged(state);
}

void UnlockableSavedInfos::SetCurrentLevel(uint64_t level) {
    if (std::exchange(m_currentLevel, level) != level)
        onCurrentLevelChanged(level);
}

void UnlockableSavedInfos::SetOriginalCosts(const SharedCosts& costs) {
    if (costs != m_originalCosts)
        m_originalCosts = costs ? std::make_shared<CurrencyTable>(*costs) : nullptr;
}

void UnlockableSavedInfos::SetCurrentCosts(const SharedCosts& costs) {
    if (costs == m_currentCosts)
        return;
    if (!m_originalCosts || m_originalCosts->empty())
        SetOriginalCosts(costs);
    m_currentCosts = costs;
    onCurrentCostsChanged(costs);
}

void UnlockableSavedInfos::SetCurrentUnlockTime(float seconds) {
    if (seconds == m_currentUnlockTime)
        return;
    m_currentUnlockTime = std::max(seconds, 0.0f);
    onCurrentUnlockTimeChanged(m_currentUnlockTime, unlockTime);
    if (m_currentUnlockTime <= 0)
        onCurrentUnlockTimeCompleted();
}

float UnlockableSavedInfos::GetPurchasedRatio() const {
    if (!m_originalCosts || !m_currentCosts)
        return 1;
    float price = 0;
    float owed = 0;
    for (const auto& [type, amount] : *m_originalCosts) {
        price += float(amount);
        owed += float(m_currentCosts->ValueOr(type));
    }
    return price > 0 ? 1 - owed / price : 1;
}

bool UnlockableSavedInfos::HasEnoughSoftCurrencyForCurrentCost() const {
    const uint64_t* cost = m_currentCosts ? m_currentCosts->Find(Currency::CurrentWorldMoney()) : nullptr;
    return cost && GameDatas::current().mainCurrency() >= *cost;
}

void UnlockableSavedInfos::Repair() {
    for (SharedCosts* costs : {&m_originalCosts, &m_currentCosts}) {
        if (!*costs)
            *costs = std::make_shared<CurrencyTable>();
        // Nobody could pay it.
        (*costs)->Remove(CurrencyType::Unknown);
    }
}

} // namespace Zorvik
