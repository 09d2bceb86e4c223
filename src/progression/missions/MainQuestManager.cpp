/*
 * Starts the missions of the current world after a short delay and reports their progress to
 * analytics. StartMainQuests stops the old controller and schedules StartController, which
 * replaces it if the world's library has missions. The world index in the save selects the
 * library, and saved hint records decide whether the upgrade button is hidden or shown.
 */
#include "progression/missions/MainQuestManager.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "progression/missions/UpgradeHint.h"
#include "screens/hud/GamePanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/DustmeadowEvents.h"
#include "services/analytics/ProgressionEvents.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

/// Real seconds, in which a new world restores its records and places its mission targets.
constexpr float kStartDelay = 2;

bool WasShown(std::string_view hint) {
    return GameDatas::current().taskSavesDictionary.ValueOr(hint) != 0;
}

} // namespace

void MainQuestManager::Describe(Fields& fields) {
    fields("m_questLibrairies", m_questLibrairies);
    fields("m_useUpgradeTutorial", m_useUpgradeTutorial);
}

void MainQuestManager::OnCreate() {
    Manager<MainQuestManager>::OnCreate();
    // A duplicate manager stops here, leaving the button to the real instance.
    if (!IsInstance())
        return;
    m_upgradeBtn = UIManager::Instance()->GetPanel<GamePanel>()->UpgradeBtn();
    // The button is left alone only if the tutorial is in use and at least one of the two hints
    // was shown.
    if (!m_useUpgradeTutorial || !(WasShown(UpgradeHint::kUpgradeStatKey) || WasShown(UpgradeHint::kHireHelperKey)))
        m_upgradeBtn->SetVisible(false, 0.0f);
}

Ref<MissionLibrairy> MainQuestManager::CurrentMissionLibrairy() const {
    // A negative index becomes a huge unsigned value, so the bounds check below also turns -1 into
    // null.
    const auto world = size_t(GameDatas::current().currentMapIndex);
    return world < m_questLibrairies.size() ? m_questLibrairies[world] : nullptr;
}

void MainQuestManager::StartMainQuests() {
    if (m_mainQuestController)
        m_mainQuestController->Stop();
    // Dropping the earlier timer means that two calls within the delay lead to one start.
    m_pendingStart.Kill();
    m_pendingStart = Tween::DelayedCall(this, kStartDelay, &MainQuestManager::StartController).SetRealTime();
}

void MainQuestManager::StartController() {
    const Ref<MissionLibrairy> library = CurrentMissionLibrairy();
    // A world without missions raises no event and keeps the previous, stopped controller.
    if (!library || library->allMissions.empty())
        return;
    m_mainQuestController =
        std::make_unique<MissionController>(*library, GameConfig::current().mission.mainQuestControllerSettings);
    m_mainQuestController->Start();
    // Raised after the controller is stored and started, so listeners can already fetch it.
    OnMainQuestControllerStarted();
    if (WasShown(UpgradeHint::kUpgradeStatKey))
        m_upgradeBtn->SetVisible(true, 0.0f);
}

void MainQuestManager::CloseMainQuests() const {
    const Ref<MissionLibrairy> library = CurrentMissionLibrairy();
    if (!library)
        return;
    std::vector<std::string> titles;
    for (const MissionLibrairy::Mission& mission : library->allMissions)
        titles.push_back(mission.missionInfo->title());

    const GameDatas::Events& events = GameDatas::current().events;
    // Position counts from 0 within this world. With an offset of 10 and five missions, step 12
    // gives 2, below the last index 4, and reports a skip; step 14 reports completion if the step
    // is still open; step 15 reports nothing.
    const int position = events.currentTutorialStep - library->GetIndexOffset();
    const int last = int(titles.size()) - 1;
    if (position < last)
        DustmeadowEvents::SkipMissions(titles, library->GetIndexOffset());
    else if (events.isInTutorialStep && position == last && last >= 0)
        ProgressionEvents::TutorialStep(events.currentTutorialStep, titles.back(), ProgressionStatus::Completed);
}

void MainQuestManager::SendEvent(const MissionLibrairy::Mission& mission) const {
    // Index and title are joined, as in "3_Title"; the log gets this raw name and analytics the
    // formatted one.
    const std::string name = fmt::format("{}_{}", mission.index, mission.missionInfo->title());
    Log::Debug("Mission {} has been completed", name);
    AnalyticsManager::SendEvent("quest", {{"quest_name", ObjectsExtensions::FormatAsEventParameter(name)}});
}

} // namespace Zorvik
