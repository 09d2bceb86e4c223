/*
 * Sells one tool level, with several upgraders sharing a single saved record. The one whose level
 * is the record's plus one is focused: it writes its price there and answers the bubble's payment.
 * Upgrade then applies the level to the structure, raises the record, asks for a save and
 * announces the unlock. Raising the record moves the focus to the upgrader of the next level. On
 * start, the upgrader whose level the record stands at sets the structure up again.
 */
#include "stations/forge/ToolUpgrader.h"

#include "core/economy/Currency.h"
#include "core/economy/StructureInterfaces.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "services/analytics/ProgressionEvents.h"
#include "stations/forge/UpgradeBubble.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "world/missions/MissionTarget.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr float kMissionTargetDelay = 1;

} // namespace

void ToolUpgrader::Describe(Fields& fields) {
    DescribeLink(fields);
    fields.Required("m_structureToUpgradeGO", m_structureToUpgradeGO);
    fields("m_key", m_key);
    fields("upgradeLevel", upgradeLevel);
    fields("m_missionTargetOffset", m_missionTargetOffset);
}

std::string ToolUpgrader::displayName() const {
    return fmt::format("{}_Upgrade_{}", m_key, upgradeLevel);
}

void ToolUpgrader::OnSpreadsheetSync(const SmartDatas& data) {
    const std::string row = displayName();
    if (!data.GotID(row))
        return;
    // Cleared only after the row is found, so a sheet without it leaves the old price in place.
    defaultCurrenciesCost->clear();
    AddCost(data, row, "Money", Currency::GetWorldMoney(mapIndex));
}

void ToolUpgrader::OnCreate() {
    m_structureToUpgrade = m_structureToUpgradeGO->GetComponent<IUpgradableStructure>();
    StartRoutine(SetUpRecord());
    StartRoutine(SetUpMissionTarget());
}

Routine ToolUpgrader::SetUpRecord() {
    co_await NextFrame();
    // The first level makes the record, with its own price.
    if (upgradeLevel > 1)
        co_await NextFrame();

    // Levels above 1 arrive a frame later and find the record that the first level made.
    linkedSavedInfos = GameDatas::current().FindRecord(m_key);
    if (!linkedSavedInfos) {
        linkedSavedInfos = std::make_shared<UnlockableSavedInfos>();
        linkedSavedInfos->SetCurrentCosts(defaultCurrenciesCost);
        GameDatas::current().unlockableSavedInfosDictionary[m_key] = linkedSavedInfos;
    }
    UpgradeBubble::onUpgradeDoneAction.Add(this, &ToolUpgrader::Interact);
    CurrenciesUnlockerInteractable::onAnyUnlockDone.Add(this, &ToolUpgrader::UnlockNextStructure);
    linkedSavedInfos->onStateChanged.Add(this, &ToolUpgrader::OnStateChanged);
    linkedSavedInfos->onCurrentLevelChanged.Add(this, &ToolUpgrader::OnCurrentLevelChanged);
    // The listeners hear only of later changes, so the present state and level are passed on by
    // hand. This is also how the focused upgrader puts its price in the record at start.
    OnStateChanged(linkedSavedInfos->State());
    OnCurrentLevelChanged(linkedSavedInfos->CurrentLevel());

    // Only the exact level passes: with the record at 3, upgrader 3 restores the structure, while
    // 2 and 4 stop here.
    if (!IsUnlocked())
        co_return;
    co_await RealSeconds(CurrenciesUnlockerInteractable::kReplayDelay);
    m_structureToUpgrade->InitUpgradeLevel(upgradeLevel);
}

Routine ToolUpgrader::SetUpMissionTarget() {
    m_missionTarget =
        MissionTarget::CreateInactive("Upgrade Tool Mission Target", GetTransform(), m_missionTargetOffset,
                                      VerbType::Get, StructureContext(m_key, upgradeLevel));
    // The test below needs the record that SetUpRecord links after one or two frames, so this wait
    // must be the longer one.
    co_await Seconds(kMissionTargetDelay);
    m_missionTarget->currencyNeed = defaultCurrenciesCost;
    // A level bought before a restart is not for sale again: its old price would stand in for the next one's.
    if (linkedSavedInfos && linkedSavedInfos->CurrentLevel() >= upgradeLevel)
        co_return;
    m_missionTarget->SetObjectActive(true);
}

void ToolUpgrader::Interact(const std::string& key, uint64_t level) {
    // The next level is focused as soon as this one is raised, while the same payment is still being told.
    if (key == m_key && level == upgradeLevel && IsFocused())
        Upgrade();
}

void ToolUpgrader::Upgrade() {
    // Comes before the record is raised, so the structure has to use the level passed to it.
    m_structureToUpgrade->Upgrade(upgradeLevel);
    ProgressionEvents::Checkpoint(displayName());
    // In the frame of the payment: whatever writes the save at its end, asked for or not, has both.
    linkedSavedInfos->SetCurrentLevel(upgradeLevel);
    ApplicationManager::RequestSave();
    // Sent after the level is set, so listeners that read the record find the new one.
    ACurrencyUnlockerInteraction::onStructureUnlocked.Invoke(StructureContext(m_key, upgradeLevel));
    m_missionTarget->SetEnabled(false);
}

void ToolUpgrader::OnStateChanged(UnlockableState state) const {
    if (IsFocused() && state == UnlockableState::Unlocked)
        CurrenciesUnlockerInteractable::onAnyUnlockDone(progressionIndex, m_key);
}

// Runs in every upgrader that listens to the record, but only one matches. When the level becomes
// 2, upgrader 3 writes its price.
void ToolUpgrader::OnCurrentLevelChanged(uint64_t) {
    if (IsFocused())
        linkedSavedInfos->SetCurrentCosts(defaultCurrenciesCost);
}

void ToolUpgrader::UnlockNextStructure(const std::string& currentProgressionIndex,
                                       const std::string& currentUnlockKey) const {
    // The focus is tested twice: first to tell whether the finished unlock was this one, then,
    // once the chain has advanced, to decide whether this upgrader may lock the record for sale.
    if (AdvanceChain(currentProgressionIndex, currentUnlockKey == m_key && IsFocused()) && IsFocused())
        linkedSavedInfos->SetState(UnlockableState::Locked);
}

} // namespace Zorvik
