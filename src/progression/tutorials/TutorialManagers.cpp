/*
 * Runs the first-time lessons: when the upgrade button may show, how to open the world map, how to
 * unlock an island by holding it, and the first pile of bills. Everything starts from
 * OnMainQuestControllerStarted, because most conditions depend on the current mission's index.
 * AWorldTutorial supplies the map button lesson and keeps the lessons it runs, so that they can be
 * cancelled with it; the two world managers add their own steps. What has been learnt is looked up
 * in the save by the lesson's id.
 */
#include "progression/tutorials/TutorialManagers.h"

#include "characters/customers/CustomerManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "engine/scene/World.h"
#include "progression/guidance/TaskManager.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/missions/UpgradeHint.h"
#include "progression/worlds/GameManager.h"
#include "progression/worlds/WorldExits.h"
#include "screens/hud/GamePanel.h"
#include "screens/worldmap/UIWorldMapIsland.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "screens/worldmap/WorldMapPanel.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/map/MapConfig.h"

namespace Zorvik {
namespace {

constexpr const char* kHoldLesson = "Learn To Hold World Map FTUE";
constexpr const char* kFirstPileKey = "FTUESoftStack";
constexpr float kLastMissionWithoutCustomers = 3;
constexpr float kMapLessonMission = 12;
constexpr float kHoleMargin = 128;
constexpr float kHoleHardness = 0.5f;
constexpr int kTaughtIsland = 1;
/// Real seconds from the end of the hold lesson to the journey.
constexpr float kDepartureDelay = 2.6f;

// Any value other than 0 counts as learnt, whereas LearnToHoldFTUE asks for kCompletedMilestone
// itself.
bool IsLearnt(std::string_view lesson) {
    return GameDatas::current().taskSavesDictionary.ValueOr(lesson) != 0;
}

/// With no mission left, every threshold is passed.
float MissionIndex() {
    const Ref<MissionController> quest = MainQuestManager::Instance()->mainQuestController();
    // A missing quest controller gives infinity as well, so callers can compare the result without
    // testing for null.
    return quest && quest->currentMission ? quest->currentMission->index : std::numeric_limits<float>::infinity();
}

/// Leaves the player nothing to do on the map but hold the island.
void SetMapInLesson(bool isInLesson) {
    // The three settings change together. The lesson sets them when it starts and must release
    // them on both ways out, by cancel and by the departure in OnHoldLearnt; otherwise the map
    // stays locked.
    const Ref<WorldMapPanel> map = UIManager::Instance()->GetPanel<WorldMapPanel>();
    map->GetUIWorldMapIslandAtIndex(kTaughtIsland)->TravelButton()->SetIsInteractable(!isInLesson);
    map->isInFTUEState = isInLesson;
    map->SetCanScroll(!isInLesson);
}

} // namespace

void TutorialManager::Describe(Fields& fields) {
    fields("m_forceCompleteTutorial", m_forceCompleteTutorial);
    fields("m_useTutorial", m_useTutorial);
}

void TutorialManager::OnCreate() {
    MainQuestManager::OnMainQuestControllerStarted.Add(this, &TutorialManager::StartTutorial);
    m_upgradeBtn = UIManager::Instance()->GetPanel<GamePanel>()->UpgradeBtn();
    // Hides the button before the missions start; StartTutorial settles its state afterwards.
    if (!m_useTutorial || !IsLearnt(UpgradeHint::kUpgradeStatKey))
        m_upgradeBtn->SetVisible(false, 0.0f);
}

void TutorialManager::StartTutorial() {
    // Forcing completion wins over m_useTutorial being off. If the tutorial is in use and not yet
    // learnt, no branch applies: the button stays hidden until MissionController::ShowUIHand
    // reveals it.
    if (m_forceCompleteTutorial) {
        GameDatas::current().taskSavesDictionary.Add(std::string(UpgradeHint::kUpgradeStatKey),
                                                     GameDatas::kCompletedMilestone);
        m_upgradeBtn->SetVisible(true, 0.0f);
    } else if (!m_useTutorial) {
        m_upgradeBtn->SetVisible(false, 0.0f);
    } else if (IsLearnt(UpgradeHint::kUpgradeStatKey)) {
        m_upgradeBtn->SetVisible(true, 0.0f);
    }
}

void AWorldTutorial::OnCreate() {
    MainQuestManager::OnMainQuestControllerStarted.Add(this, &AWorldTutorial::StartTutorial);
}

void AWorldTutorial::OnDestroy() {
    const Ref<TaskManager> tasks = TaskManager::Instance();
    for (const TaskPtr& lesson : m_lessons) {
        // Cancels only lessons the task manager still lists, and none if the manager is already
        // gone. Their callbacks capture this object, so they must not outlive it.
        if (tasks && Contains(tasks->totalTaskList, lesson))
            lesson->Cancel();
    }
}

// Builds and starts a sequence that waits for the caller's condition and then has the player tap
// the map button. The tap step is returned so that a world can attach handlers of its own.
// m_worldMapButton is set here, so handlers that use it depend on this call.
TaskPtr AWorldTutorial::TeachWorldMapButton(const TaskPtr& wait) {
    m_worldMapButton = UIManager::Instance()->GetTopCanvas<WorldMapBtnTopCanvas>()->WorldMapBtn();
    m_worldMapButton->SetVisible(IsLearnt(BridgeInteractable::kWorldMapLesson), 0.0f);

    const Ref<RectTransform> rect = m_worldMapButton->rectTransform();
    TaskPtr tap = ZKTask::CreateTask(Ref<ITaskableAction>(m_worldMapButton));
    tap->SetHighlightedHoles(std::nullopt, true, {UIHolesParameters(rect, rect, kHoleMargin, kHoleHardness)})
        ->SetHighlightedUIContent(true, {rect})
        ->SetHandHotSpot(rect, true)
        ->OnStart({this, [this] { m_worldMapButton->SetVisible(true); }});

    // Created before its steps are added, because the wait step takes the sequence itself as its
    // milestone.
    useWorldMapButtonSequence = ZKTask::Sequence();
    useWorldMapButtonSequence->Step(wait->SetMilestone(useWorldMapButtonSequence))->Step(tap);
    Run(useWorldMapButtonSequence->SetDescriptionID(BridgeInteractable::kWorldMapLesson)->SetCompletePermanent());
    return tap;
}

void AWorldTutorial::Run(const TaskPtr& lesson) {
    m_lessons.push_back(lesson);
    lesson->Start();
}

void CustomTutorialManagerMap000::Describe(Fields& fields) {
    fields.Required("m_customerManager", m_customerManager);
}

void CustomTutorialManagerMap000::StartTutorial() {
    const auto offerMap = [this] {
        m_worldMapButton->SetVisible(true);
        // The hold lesson is armed only once the tap step starts, so an island becoming locked
        // before then does not trigger it.
        WorldMapPanel::onNewWorldSetToLocked.Add(this, &CustomTutorialManagerMap000::LearnToHoldFTUE);
    };
    TeachWorldMapButton(ZKTask::CreateTask({this, [] { return MissionIndex() >= kMapLessonMission; }}))
        ->OnStart({this, offerMap})
        ->OnComplete({this, [this] { m_worldMapButton->SetObjectActive(false); }});
    LetCustomersInWhenDue();
}

// Calls itself through onMissionInit until the index passes 3: mission 3 still has no customers,
// mission 4 lets them in. Removing the subscription first keeps it from piling up with each
// mission.
void CustomTutorialManagerMap000::LetCustomersInWhenDue() {
    const Ref<MissionController> quest = MainQuestManager::Instance()->mainQuestController();
    if (quest)
        quest->onMissionInit.RemoveAll(this);
    if (MissionIndex() > kLastMissionWithoutCustomers)
        m_customerManager->SetIsInit(true);
    else
        quest->onMissionInit.Add(this, &CustomTutorialManagerMap000::LetCustomersInWhenDue);
}

void CustomTutorialManagerMap000::LearnToHoldFTUE() {
    // Emptied before the milestone test, so the handler is gone even when the lesson was learnt
    // earlier.
    WorldMapPanel::onNewWorldSetToLocked.Clear();
    if (GameDatas::current().OnMilestoneRead(kHoldLesson) == GameDatas::kCompletedMilestone)
        return;

    const UIManager& windows = *UIManager::Instance();
    const Ref<UIWorldMapIsland> island = windows.GetPanel<WorldMapPanel>()->GetUIWorldMapIslandAtIndex(kTaughtIsland);
    const auto balance = [] { return GameDatas::current().currencies.ValueOr(CurrencyType::MoneyWorld000); };
    const uint64_t cost = island->Config().unlockCostDictionary.ValueOr(CurrencyType::MoneyWorld000);
    // `before` is fixed when the lambda is made, while the balance is read at each test. Starting
    // from 500 with a cost of 300, the step ends at a balance of 200 or less, or as soon as the
    // island is no longer locked. Adding the cost avoids `before - cost`, which would wrap around
    // in unsigned arithmetic when the player has less than the cost.
    const auto isPaid = [island, balance, cost, before = balance()] {
        return island->SavedInfo().State() != UnlockableState::Locked || balance() + cost <= before;
    };

    const Vec2 screen(windows.ScreenWidthScaled(), windows.ScreenHeightScaled());
    const TaskPtr hold = ZKTask::CreateTask({this, isPaid});
    hold->SetHandHotSpot(Vec2(screen.x / 2, screen.y / 2.125f), true, HandFocusSettings{.scale = 1.5f})
        ->SetBottomText("HOLD TO UNLOCK", true, BottomTextParameter{.height = screen.y * 0.55f, .fontSize = 115})
        ->SetHighlightedUIContent(true, {island->GetComponent<RectTransform>()})
        ->SetModal(true, true, 0.0f, 0.0f);

    holdWorldMapSequence = ZKTask::Sequence()->Step(hold);
    Run(holdWorldMapSequence->OnStart({this, [] { SetMapInLesson(true); }})
            ->OnComplete({this, &CustomTutorialManagerMap000::OnHoldLearnt})
            ->OnCancel({UIManager::Instance(), [] { SetMapInLesson(false); }})
            ->SetDescriptionID(kHoldLesson)
            ->SetCompletePermanent());
}

void CustomTutorialManagerMap000::OnHoldLearnt() {
    // Counts the hold as a use of the world map for missions that ask for it.
    AInteractable::onInteractMissionEvent.Invoke(StructureContext(StructureContext::StructureLayer::WORLD_MAP));
    // The map stays locked until the delay is over, so the player cannot travel or scroll before
    // the journey starts. The destination is worked out at that moment: from map 0 it is world 1.
    // Real time keeps a change of game speed from stretching the wait.
    Tween::DelayedCall(this, kDepartureDelay, [] {
        SetMapInLesson(false);
        GameManager::Instance()->GoToWorld(GameDatas::current().currentMapIndex + 1, true);
    }).SetRealTime();
}

void CustomTutorialManagerMap001::Describe(Fields& fields) {
    fields.Required("m_moneyStackFTUE", m_moneyStackFTUE);
}

void CustomTutorialManagerMap001::StartTutorial() {
    const TaskPtr awaitBridge = ZKTask::CreateTask(*BridgeInteractable::onBridgeBuild);
    TeachWorldMapButton(awaitBridge);
    // A bridge from the save announces itself before the missions start.
    const Ref<BridgeInteractable> bridge = World::Get().FindFirst<BridgeInteractable>();
    // Comes after TeachWorldMapButton, which puts the task into its sequence and starts it.
    if (awaitBridge->isHandled && bridge && bridge->IsBuilt())
        awaitBridge->Complete();

    // The pile waits until the mission at index 0 is over; with no mission left the infinite index
    // passes too. The key is only read here, and LayFirstBills does not record it.
    if (!Contains(GameDatas::current().currencyStackOneTimeUse, std::string(kFirstPileKey)))
        Run(ZKTask::CreateTask({this, [] { return MissionIndex() > 0; }})
                ->OnComplete({this, &CustomTutorialManagerMap001::LayFirstBills}));
}

void CustomTutorialManagerMap001::LayFirstBills() {
    // Adds one object for each bill; an amount of 0 or less lays none.
    for (int i = 0; i < int(GameConfig::current().game.startingAmountOfBill); ++i)
        m_moneyStackFTUE->AddObject();
}

} // namespace Zorvik
