/*
 * Follows one helper from being offered to working in the world, driven by the state of its saved
 * record. At start it links the record and replays the saved state; later, the unlock event shared
 * by the chain can move the record to Locked, and a change to Unlocked spawns the worker. A fresh
 * hire also runs Welcome, which raises that same shared event so that the chain can go on, while a
 * hire from the save only brings the worker back.
 */
#include "stations/unlocking/HelperUnlocker.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "screens/upgrades/UpgradePopup.h"
#include "services/analytics/ProgressionEvents.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/WorldProgress.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/map/Map.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {
namespace {

/// Real seconds after a hire: the camera has arrived, and the player has had a look.
constexpr float kSpawnEffectsDelay = 0.75f;
constexpr float kMissionEventDelay = 2.25f;

} // namespace

void HelperUnlocker::Describe(Fields& fields) {
    DescribeLink(fields);
    fields.Required("m_helperUpgradeAsset", m_helperUpgradeAsset);
    fields("linkedSavedInfos", linkedSavedInfos);
}

// The display name is the row id in the sheet and also part of the hire checkpoint, so renaming a
// helper changes both.
std::string HelperUnlocker::BalancingName() const {
    return m_helperUpgradeAsset->displayName();
}

SharedCosts HelperUnlocker::HirePrice(CurrencyType money) const {
    auto price = std::make_shared<CurrencyTable>();
    price->Add(money, m_helperUpgradeAsset->basePrice());
    return price;
}

// Only the balancing list reads this price; unless the sheet says otherwise it shows what the hire really costs.
void HelperUnlocker::OnLink() {
    if (m_helperUpgradeAsset && defaultCurrenciesCost->empty())
        defaultCurrenciesCost = HirePrice(Currency::GetWorldMoney(mapIndex));
}

void HelperUnlocker::OnSpreadsheetSync(const SmartDatas& data) {
    // Without a row in the sheet the price stays as it is; with one, the old price is cleared
    // before the sheet's is added.
    if (!data.GotID(BalancingName()))
        return;
    defaultCurrenciesCost->clear();
    AddCost(data, BalancingName(), "Money", Currency::GetWorldMoney(mapIndex));
}

void HelperUnlocker::OnStart() {
    // A reference into the save's dictionary, so a record made below is stored there too.
    auto& record = GameDatas::current().unlockableSavedInfosDictionary[m_helperUpgradeAsset->saveKey()];
    const bool keepsSavedPrice =
        record && linkedSavedInfos && linkedSavedInfos->CurrentCosts() && !linkedSavedInfos->CurrentCosts()->empty();
    if (!record)
        record = std::make_shared<UnlockableSavedInfos>();
    linkedSavedInfos = record;
    if (!keepsSavedPrice)
        linkedSavedInfos->SetCurrentCosts(HirePrice(Currency::CurrentWorldMoney()));

    // Both handlers answer Unlocked, so OnUnlocked is added first: it spawns the worker with the
    // welcome and sets m_helperAlreadyUnlocked, which turns the second call away. The other way
    // round, a new hire would appear without its welcome.
    linkedSavedInfos->onStateChanged.Add(this, &HelperUnlocker::OnUnlocked);
    linkedSavedInfos->onStateChanged.Add(this, &HelperUnlocker::OnStateChanged);
    CurrenciesUnlockerInteractable::onAnyUnlockDone.Add(this, &HelperUnlocker::UnlockNextStructure);
    // Goes to OnStateChanged alone, so a helper hired earlier returns without the welcome, and one
    // still on sale is announced again.
    OnStateChanged(linkedSavedInfos->State());
}

void HelperUnlocker::OnStateChanged(UnlockableState state) {
    if (state == UnlockableState::Unlocked)
        UnlockHelper(false);
    else if (state == UnlockableState::Locked)
        onHelperLocked();
}

void HelperUnlocker::OnUnlocked(UnlockableState state) {
    if (state == UnlockableState::Unlocked)
        UnlockHelper(true);
}

void HelperUnlocker::UnlockHelper(bool firstUnlock) {
    if (m_helperAlreadyUnlocked)
        return;
    const Ref<WorkerEM> original = GameAssets::current().workersFromUpgrade.At(m_helperUpgradeAsset);
    const Ref<WorkerEM> worker = Instantiate(original, original->spawnPosition, {}, Map::CurrentRoot());
    if (firstUnlock)
        Welcome(*worker);
    m_helperAlreadyUnlocked = true;
}

void HelperUnlocker::Welcome(WorkerEM& worker) {
    WorldProgress::CountPurchase();
    if (UIManager::Instance()->activePopup().As<UpgradePopup>())
        UIManager::Instance()->CloseActivePopup();
    CameraManager::Instance()->AddTargetToTargetsQueue(
        {worker.GetTransform(), CameraTarget::kFocusWeight, GameConfig::current().game.newHelperFocusCameraDuration});
    CurrenciesUnlockerInteractable::onAnyUnlockDone(progressionIndex, m_helperUpgradeAsset->saveKey());
    ProgressionEvents::Checkpoint(m_helperUpgradeAsset->displayName() + "_Hire");

    const auto tellMissions = [this] {
        ACurrencyUnlockerInteraction::onStructureUnlocked.Invoke(StructureContext(m_helperUpgradeAsset->saveKey()));
    };
    // Real time keeps both delays independent of the game's time scale. Missions hear of the hire
    // 2.25 - 0.75 = 1.5 seconds after the effects start.
    Tween::DelayedCall(worker, kSpawnEffectsDelay, &WorkerEM::PlaySpawningEffects).SetRealTime();
    Tween::DelayedCall(this, kMissionEventDelay, tellMissions).SetRealTime();
}

void HelperUnlocker::UnlockNextStructure(const std::string& currentProgressionIndex, const std::string& /*key*/) {
    if (linkedSavedInfos->State() == UnlockableState::Unlocked || !AdvanceChain(currentProgressionIndex, false))
        return;
    // Listed before the state changes, because that change raises onHelperLocked and its listeners
    // can then find the key.
    GameDatas::current().helperToBeRevealedSaveKeyList.push_back(m_helperUpgradeAsset->saveKey());
    SetStateToLocked();
}

} // namespace Zorvik
