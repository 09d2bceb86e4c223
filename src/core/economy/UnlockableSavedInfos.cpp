/*
 * Keeps the progress of one purchase and tells listeners when it changes. The setters store the
 * new value before they fire their event, so a listener that reads the record sees the new value,
 * and setting the value already held fires nothing. A loaded state goes through two steps: Read
 * may let a number outside the enum through, and Repair, called after loading, replaces it with
 * one that fits the rest of the record.
 */
#include "core/economy/UnlockableSavedInfos.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"

#include <fmt/format.h>

#include <charconv>

namespace Zorvik {

namespace {

// The two markers are -1 and 5, one step outside the list on either side.
constexpr int kBelowStates = int(UnlockableState::None) - 1;
constexpr int kAboveStates = int(UnlockableState::Renovation) + 1;

bool IsInList(UnlockableState state) {
    return state >= UnlockableState::None && state <= UnlockableState::Renovation;
}

} // namespace

void FieldTraits<UnlockableState>::Read(UnlockableState& state, const DataNode& node, ContentReader& reader) {
    int64_t number = 0;
    const char* end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, number);
    const bool isWholeNumber = node.IsScalar() && !node.isQuoted && error == std::errc() && stop == end;
    // The number is clamped before the cast because the enum holds only an int: 4294967297 would
    // wrap to 1 and pass for Showed. Clamped, it becomes 5 and is seen as outside the list.
    if (reader.ignoresUnknownFields && isWholeNumber &&
        !IsInList(UnlockableState(std::clamp<int64_t>(number, kBelowStates, kAboveStates)))) {
        state = UnlockableState(number < 0 ? kBelowStates : kAboveStates);
        return;
    }
    // Names, listed numbers and unreadable text go this way; if ReadEnum yields nothing, the state
    // stays as it was.
    state = UnlockableState(reader.ReadEnum(node, EnumInfo::Of<UnlockableState>()).value_or(int(state)));
}

DataNode FieldTraits<UnlockableState>::Write(UnlockableState state) {
    DataNode node = WriteField(int(state));
    // A state outside the list has no name, so only its number is written.
    if (IsInList(state))
        node.symbol = EnumName(state);
    return node;
}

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
    // Copied because the current costs are a shared table that shrinks as they are paid; the ratio
    // needs the full price.
    if (costs != m_originalCosts)
        m_originalCosts = costs ? std::make_shared<CurrencyTable>(*costs) : nullptr;
}

void UnlockableSavedInfos::SetCurrentCosts(const SharedCosts& costs) {
    if (costs == m_currentCosts)
        return;
    // Must come before any payment: the first costs given become the original ones, and later
    // tables leave them alone.
    if (!m_originalCosts || m_originalCosts->empty())
        SetOriginalCosts(costs);
    m_currentCosts = costs;
    onCurrentCostsChanged(costs);
}

void UnlockableSavedInfos::SetCurrentUnlockTime(float seconds) {
    if (seconds == m_currentUnlockTime)
        return;
    // A countdown may overshoot: a step to -0.2 is stored as 0 and completes the renovation.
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
        // Units of all currencies count alike: with 200 asked in all and 50 still owed, the ratio
        // is 1 - 50 / 200 = 0.75.
        owed += float(m_currentCosts->ValueOr(type));
    }
    return price > 0 ? 1 - owed / price : 1;
}

bool UnlockableSavedInfos::HasEnoughSoftCurrencyForCurrentCost() const {
    const uint64_t* cost = m_currentCosts ? m_currentCosts->Find(Currency::CurrentWorldMoney()) : nullptr;
    return cost && GameDatas::current().mainCurrency() >= *cost;
}

std::vector<std::string> UnlockableSavedInfos::Repair() {
    std::vector<std::string> mends;
    // Mended before the state, since the choice below reads the current costs through their
    // pointer.
    for (SharedCosts* costs : {&m_originalCosts, &m_currentCosts}) {
        if (!*costs)
            *costs = std::make_shared<CurrencyTable>();
        // Nobody could pay it.
        (*costs)->Remove(CurrencyType::Unknown);
    }
    if (IsInList(m_state))
        return mends;
    // A level bought is a structure built or a helper hired, and a price paid in full is a purchase made; what is paid
    // in part stays paid, and the rest is on sale until the world tells whether the chain has come to it.
    const int stored = int(m_state);
    // Level 0 with 5 Wood owed gives Locked; level 1 gives Unlocked whatever is owed. Assigned
    // directly, so onStateChanged does not fire.
    m_state = m_currentLevel > 0 || m_currentCosts->empty() ? UnlockableState::Unlocked : UnlockableState::Locked;
    isStateGuessed = true;
    mends.push_back(fmt::format("m_state: a number {} the list of states; it is now {}", stored < 0 ? "below" : "above",
                                EnumName(m_state)));
    return mends;
}

} // namespace Zorvik
