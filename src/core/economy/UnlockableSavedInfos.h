#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/base/Event.h"

namespace Zorvik {

/// The save stores these numbers.
enum class UnlockableState {
    /// Not offered yet.
    None,
    /// Shown, but not for sale.
    Showed,
    /// For sale.
    Locked,
    /// Bought and in place.
    Unlocked,
    /// Paid; the renovation is running or waits to be finished.
    Renovation,
};

/// A saved state outside the list keeps its number, one step beyond either end at most, so that the record's Repair can
/// bring it to the nearest state that fits the rest of the record.
template <>
struct FieldTraits<UnlockableState> {
    static void Read(UnlockableState& state, const DataNode& node, ContentReader& reader);
    static DataNode Write(UnlockableState state);
};

/// The saved progress of one thing that can be bought, level by level. All who deal with it share the one record.
class UnlockableSavedInfos {
public:
    void Describe(Fields& fields);

    UnlockableState State() const { return m_state; }
    void SetState(UnlockableState state);
    /// How many levels are bought.
    uint64_t CurrentLevel() const { return m_currentLevel; }
    void SetCurrentLevel(uint64_t level);
    /// The first costs that the record was given.
    const SharedCosts& OriginalCosts() const { return m_originalCosts; }
    /// Keeps a copy.
    void SetOriginalCosts(const SharedCosts& costs);
    /// What is still to pay.
    const SharedCosts& CurrentCosts() const { return m_currentCosts; }
    /// Keeps the very table, and does nothing if it already has it.
    void SetCurrentCosts(const SharedCosts& costs);
    /// Seconds of renovation left; never below 0.
    float CurrentUnlockTime() const { return m_currentUnlockTime; }
    void SetCurrentUnlockTime(float seconds);

    /// The share of the original costs that is paid; 1 if there are none.
    float GetPurchasedRatio() const;
    /// Looks only at the current world's money, and is false if the costs have none.
    bool HasEnoughSoftCurrencyForCurrentCost() const;
    /// Gives a loaded record the tables that a damaged save left out, and a state of the list. Says what it mended,
    /// each in a line.
    std::vector<std::string> Repair();

    Event<UnlockableState> onStateChanged;
    Event<const SharedCosts&> onCurrentCostsChanged;
    Event<uint64_t> onCurrentLevelChanged;
    /// Seconds left, and seconds in all.
    Event<float, float> onCurrentUnlockTimeChanged;
    Event<> onCurrentUnlockTimeCompleted;

    /// Seconds of renovation in all.
    float unlockTime = 0;
    /// Not saved: the state was outside the list and Repair chose one, which the world can tell better.
    bool isStateGuessed = false;

private:
    UnlockableState m_state = UnlockableState::None;
    SharedCosts m_originalCosts = std::make_shared<CurrencyTable>();
    SharedCosts m_currentCosts = std::make_shared<CurrencyTable>();
    uint64_t m_currentLevel = 0;
    float m_currentUnlockTime = 0;
};

} // namespace Zorvik
