#pragma once

#include "core/economy/UnlockableSavedInfos.h"
#include "engine/tween/Tween.h"
#include "stations/unlocking/ChainLink.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

class CurrenciesUnlockerVisual;
class CurrencyInteractionZone;

/// The pay zone of one level of one key. All levels of a key share a record, and only the next level to buy, the
/// focused one, acts on it. The record of level 1 exists one frame after the world is created.
class CurrenciesUnlockerInteractable : public AInteractable, public ChainLink {
public:
    /// Real seconds from linking the record to replaying the level that it holds.
    static constexpr float kReplayDelay = 0.1f;

    void Describe(Fields& fields) override;

    void Init() override;
    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity&) override { return false; }
    const SceneObject* GroundMarking() const override;

    std::string_view BalancingType() const override { return kStructure; }
    std::string BalancingName() const override { return progressionName; }
    void OnSpreadsheetSync(const SmartDatas& data) override;
    /// The id of its row in the sheet.
    std::string SheetRow() const;
    void UpdateProgressionName() { progressionName = m_key + "_" + suffix; }

    const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }
    /// Its step of the main chain; nothing in a side chain.
    std::optional<int> index() const;
    /// `None` until the record is linked.
    UnlockableState State() const { return linkedSavedInfos ? linkedSavedInfos->State() : UnlockableState::None; }
    /// Whether the record is at exactly this level.
    bool IsUnlocked() const { return linkedSavedInfos && linkedSavedInfos->CurrentLevel() == interactLevel; }
    bool IsFocused() const { return linkedSavedInfos && linkedSavedInfos->CurrentLevel() + 1 == interactLevel; }
    /// What is left to pay.
    const SharedCosts& currentCurrenciesCosts() const;

    /// A structure, a first hire or a tool level is complete: its progression index and its key.
    static inline StaticEvent<const std::string&, const std::string&> onAnyUnlockDone;
    /// The record is linked, and this is the focused unlocker.
    Event<> onInitDone;
    /// The chain has put it on sale.
    Event<> onLocked;
    /// All is paid.
    Event<> onUnlock;
    /// The save holds this very level.
    Event<> onUnlockFromLoad;
    /// The save holds a higher level.
    Event<> onSurpassedFromLoad;
    /// It has become the focused unlocker.
    Event<> onCurrentLevelChanged;
    Event<UnlockableState> onStateChanged;

    std::string contextTitle;
    /// Its rows in the sheet are this, "_" and the level.
    std::string parsingId;
    /// The checkpoint that is sent when it completes.
    std::string progressionName;
    std::string suffix;
    uint64_t interactLevel = 1;
    std::shared_ptr<UnlockableSavedInfos> linkedSavedInfos;

protected:
    void OnCreate() override;
    void InitZone() override;

    virtual void OnCurrencySpent(const CurrencyInteractData& data);
    virtual void OnUnlockableStateChanged(UnlockableState state);
    virtual void OnCurrentLevelChanged(uint64_t level);

private:
    Routine SetUpRecord();
    std::shared_ptr<UnlockableSavedInfos> MakeRecord() const;
    /// Brings saved costs that a player could never pay down to the price.
    void KeepCostsWithinPrice(UnlockableSavedInfos& record) const;
    void UnlockNextStructure(const std::string& currentProgressionIndex, const std::string& currentUnlockKey);
    void OnCurrencyCostChanged(const CurrencyTable& costs);
    void FlyPaidGoods(Entity& payer, CurrencyType type) const;
    void ShowPrice() const;
    void CoverPlate() const;
    void SetVisualVisible(bool show);
    Ref<CurrencyInteractionZone> m_currencyInteractionZone() const;

    Ref<CurrenciesUnlockerVisual> m_visual;
    std::string m_key;
    Tween m_visualScaleTween;
};

/// Reports the end of the game when an unlocker is paid.
class GameEndedAfterUnlock : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnUnlock();

    Ref<CurrenciesUnlockerInteractable> m_currenciesUnlockerInteractable;
};

} // namespace Zorvik
