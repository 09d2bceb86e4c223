/*
 * Boots the game with a prepared save and drives the world map as a player would, with taps, drags
 * and holds on the chart, then checks travel, reveals, payments and lessons. The fixture's boot
 * helpers write the save and the asset files before the world starts, and the tests then step
 * simulated time so that animations and lessons can run. State is read back through the map panel,
 * its islands, the task manager and the live save data. Index 0 stands for the world "m_001" and
 * index 1 for "m_002" throughout.
 */
#include "characters/customers/CustomerManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "progression/branches/ProgressionManager.h"
#include "progression/guidance/TaskManager.h"
#include "progression/worlds/GameManager.h"
#include "progression/worlds/WorldExits.h"
#include "screens/hud/GamePanel.h"
#include "screens/worldmap/QuitWorldPopup.h"
#include "screens/worldmap/UIWorldMapIsland.h"
#include "screens/worldmap/WorldMapPanel.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "support/Gestures.h"
#include "support/WorldTest.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/UIManager.h"
#include "world/map/MapConfig.h"

namespace Zorvik {
namespace {

// The bridge costs nine MoneyWorld001, so a test that wants it built credits nine and then
// teleports the player onto BridgeUnlocker. The other currency would not pay for it.
constexpr std::string_view kBridgeWorld = R"(
- {base: stations/one_time_pile, position: [-10, 0, 0]}
- {name: Lessons, components: [CustomTutorialManagerMap001: {m_moneyStackFTUE: $FTUESoftStack}]}
- {base: stations/bridge, position: [10, 0, 0]}
- name: BridgeUnlocker
  base: unlockers/build
  with: {station: Bridge, key: bridge, title: Bridge, icon: ui/map, pop: false, index: "00.00", cost: {MoneyWorld001: 9}}
)";

// Panel() and Island() dereference what they find without a check, so the helpers built on them
// can only be used once a world has been booted.
class WorldMap : public WorldTest {
protected:
    /// Boots with thirteen missions that never end, at the given one; at -1 they are all done.
    void BootAtMission(int mission, std::string_view objects = {}) {
        // Thirteen entries give the mission indices 0 to 12, and 12 is the highest that a test
        // here boots at. Each mission asks for one Cake, so a test ends the current one by
        // crediting a single Cake.
        std::string library = "type: MissionLibrairy\nallMissions:\n";
        for (int i = 0; i < 13; ++i)
            library += "  - missionInfo: {base: missions/kinds/get, with: {title: Cake, icon: goods/cake, reward: 1, "
                       "good: Cake, amount: 1}}\n";
        AddFile("assets/missions/endless.yaml", library);
        // The quest manager has to list the library under the path of the file added just above,
        // and both files must be in place before BootWorld loads them.
        AddFile("templates/loading/main_quest.yaml", R"(
components:
  - LoadingElement: {m_priority: 40}
  - MainQuestManager: {m_useUpgradeTutorial: true, m_questLibrairies: [missions/endless]})");
        // The milestone goes into the save ahead of the boot, so the quest starts at that mission
        // instead of moving to it during play.
        EditSave([mission](GameDatas& datas) { datas.OnMilestoneSet(kLibrary, mission); });
        BootWorld(objects);
        StepSeconds(3);
    }
    // Changes the live save data, so it needs a world that is already running. The tutorial flag
    // is cleared so that a lesson under way before the reboot does not still count as running
    // after it.
    void RebootAtMission(int mission) {
        Datas().OnMilestoneSet(kLibrary, mission);
        Datas().events.isInTutorialStep = false;
        Reboot();
    }
    // Marks the bridge lesson as done, which lets a test open the map without building a bridge
    // first. The save is edited before BootAtMission, since that call starts the world.
    void BootWithMapLearnt(bool hasNewWorld) {
        EditSave([hasNewWorld](GameDatas& datas) {
            datas.OnTaskCompletedPermanent(BridgeInteractable::kWorldMapLesson);
            datas.hasNewFarmReadyToUnlock = hasNewWorld;
        });
        BootAtMission(-1);
    }
    void TapMapButton() {
        Gestures::Tap(FindObject("WorldMapButton"));
        StepSeconds(0.5);
    }
    /// Drags the chart by that share of the screen's height, and lets it settle.
    void Scroll(float share) {
        // The drag is centred on the screen and covers share times its full height: on a 960 high
        // window, 0.4 runs from 480 + 192 to 480 - 192, which is 384. A positive share brings
        // island 1 to the middle, a negative one island 0.
        const Vec2 middle = Vec2(Screen::size()) / 2.0f;
        Gestures::Drag(middle + Vec2(0, middle.y * share), middle - Vec2(0, middle.y * share), 20);
        StepSeconds(1.5);
    }
    bool Reaches(std::string_view world) {
        // The result is taken before the three seconds of settling, which pass even when the world
        // was not reached within eight seconds.
        const bool hasArrived = StepUntil([world] { return Map::Current()->mapID == world; }, 8);
        StepSeconds(3);
        return hasArrived;
    }
    static void PutOnSale(const CurrencyTable& costs) {
        // The island gets its own copy of the costs, so paying them off cannot change the caller's
        // table. Costs and state are both set before UpdateStatus, which refreshes the island from
        // them.
        Island(1).SavedInfo().SetCurrentCosts(std::make_shared<CurrencyTable>(costs));
        Island(1).SavedInfo().SetState(UnlockableState::Locked);
        Island(1).UpdateStatus(true, true);
    }
    void HoldIsland(double seconds) {
        // The point is computed once, so the release lands where the press did even if the island
        // has moved meanwhile.
        const Vec2 point = Gestures::ScreenPointOf(Island(1).GetObject());
        Gestures::Press(point);
        StepSeconds(seconds);
        Gestures::Release(point);
        StepSeconds(1);
    }

    static WorldMapPanel& Panel() { return *UIManager::Instance()->GetPanel<WorldMapPanel>(); }
    static UIWorldMapIsland& Island(int index) { return *Panel().GetUIWorldMapIslandAtIndex(index); }
    static bool OffersTravel(int index) { return Island(index).TravelButton()->GetObject().IsActive(); }
    static bool IsHandShown() { return TaskManager::Instance()->IsUsingHand(); }

    // Must match the file name of the library added in BootAtMission, because the mission
    // milestone is saved under this key.
    static constexpr const char* kLibrary = "endless";
};

TEST_F(WorldMap, TheBridgeLeadsToTheNextWorldAndBackWhereverTheGameIsQuit) {
    BootAtMission(-1, kBridgeWorld);
    TapMapButton();
    EXPECT_FALSE(Panel().CanvasEnabled()) << "there is no button yet";
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 9);
    Teleport(Player(), FindObject("BridgeUnlocker").GetTransform().Position());
    ASSERT_TRUE(StepUntil(IsHandShown));

    // Rebooting in the middle of the lesson must bring the hand back, since the map button has not
    // been tapped yet.
    Reboot();
    ASSERT_TRUE(StepUntil(IsHandShown, 5));
    StepSeconds(1);
    TapMapButton();
    StepSeconds(2);
    // This reboot comes two seconds after the map was opened, so the lesson is over but its reveal
    // was cut short. The reveal is therefore still expected on the next opening.
    Reboot();
    StepSeconds(3);
    EXPECT_FALSE(IsHandShown());
    // Counting starts after the last reboot. A final count of one shows that the interrupted
    // reveal was played again, and that opening the map in the second world did not repeat it.
    int reveals = 0;
    WorldMapPanel::onNewWorldSetToLocked.Add(World::Get(), [&] { ++reveals; });
    TapMapButton();
    StepSeconds(4.5);
    Gestures::Tap(Island(1).TravelButton());
    ASSERT_TRUE(Reaches("m_002"));
    WalkTo({2, 0, 2});

    TapMapButton();
    // A travel button shows only while its island is near the middle, so the chart has to move
    // back to island 0 before its button can be tapped.
    Scroll(-0.4f);
    Gestures::Tap(Island(0).TravelButton());
    EXPECT_TRUE(Reaches("m_001"));
    EXPECT_EQ(reveals, 1);
}

TEST_F(WorldMap, TheSwipeHintGivesWayToTheMapButtonLessonAndReturnsAfterIt) {
    BootAtMission(-1, kBridgeWorld);
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 9);
    Teleport(Player(), FindObject("BridgeUnlocker").GetTransform().Position());
    ASSERT_TRUE(StepUntil(IsHandShown));
    // At a launch the hint shows at once, and the lesson comes back.
    Reboot();
    // Inactive objects are searched too, because the hint may be switched off at the moment of the
    // lookup.
    const auto hint = FindObject("SwipeHint").GetComponentInChildren<ARectTransformVisibility>(Inactive::Include);
    ASSERT_TRUE(StepUntil(IsHandShown, 5));
    StepSeconds(1);
    EXPECT_FALSE(hint->IsVisible());

    TapMapButton();
    StepSeconds(6);
    TapMapButton();
    // The hint returns after a configured time without input, so the wait is that time plus two
    // seconds of margin.
    EXPECT_TRUE(StepUntil([&] { return hint->IsVisible(); }, GameConfig::current().ui.noInputDurationBeforeTuto + 2));
}

/// Whether the tip of the island's pointing hand, where its pivot is, lies on that part of the island.
bool PointsAt(const UIWorldMapIsland& island, std::string_view part) {
    // The tip is taken to screen space and then into the target's own space, so the two need not
    // share a parent. A hidden hand or a failed conversion counts as not pointing.
    const SceneObject& hand = *island.GetObject().FindDescendant("Hand");
    const std::optional<Vec2> tip = RectTransform::Of(hand)->LocalToScreen(Vec2(0));
    const RectTransform& target = *RectTransform::Of(*island.GetObject().FindDescendant(part));
    const std::optional<Vec2> local = tip ? target.ScreenToLocal(*tip) : std::nullopt;
    return hand.IsActive() && local && target.LocalRect().Contains(*local);
}

TEST_F(WorldMap, TheHandOfARevealNeverPointsWhereTheTravelButtonIsNot) {
    BootWithMapLearnt(true);
    TapMapButton();
    bool hasShown = false;
    // Samples every 0.05 s for at most 200 steps, or ten seconds, so that a hand in the wrong
    // place for a moment is still caught.
    for (int step = 0; step < 200 && !OffersTravel(1); ++step) {
        if (Island(1).GetObject().FindDescendant("Hand")->IsActive()) {
            hasShown = true;
            ASSERT_TRUE(PointsAt(Island(1), "Lock")) << "at " << step * 0.05 << " s";
        }
        StepSeconds(0.05);
    }
    // Without hasShown the loop would also pass if the hand had never appeared.
    ASSERT_TRUE(hasShown && OffersTravel(1));
    StepSeconds(1);
    EXPECT_TRUE(PointsAt(Island(1), "TravelButton"));

    // Away from the middle the island hides its button, and the hand goes back onto the island.
    Scroll(-0.4f);
    ASSERT_FALSE(OffersTravel(1));
    EXPECT_TRUE(PointsAt(Island(1), "Isle"));
    Scroll(0.4f);
    EXPECT_TRUE(OffersTravel(1) && PointsAt(Island(1), "TravelButton"));
}

/// Whether the rectangle of the object lies inside the window.
bool IsWholeOnScreen(const SceneObject& object) {
    const RectTransform& rect = *RectTransform::Of(object);
    const Rect local = rect.LocalRect();
    // Two opposite corners are enough for a rectangle that is not rotated. A corner that cannot be
    // projected becomes (-1, -1) and so counts as outside.
    for (const Vec2 corner : {local.min, local.max}) {
        const Vec2 point = rect.LocalToScreen(corner).value_or(Vec2(-1));
        if (point.x < 0 || point.y < 0 || point.x > float(Screen::width()) || point.y > float(Screen::height()))
            return false;
    }
    return true;
}

class ChartOnAWindow : public WorldMap, public testing::WithParamInterface<Vec2Int> {};

TEST_P(ChartOnAWindow, SnapsToAnIslandHoweverFarItIsThrownAndShowsBothWhole) {
    // The window is sized before the boot, so the interface is laid out for it from the start.
    Screen::SetSize(GetParam());
    BootWithMapLearnt(true);
    TapMapButton();
    StepSeconds(4.5);
    // Each pair is a throw and the island it must end on. The -0.03 throw moves about 29 of 960
    // pixels, too little to leave island 1, and the second -0.9 pushes on past island 0, which
    // must stay.
    const std::pair<float, int> throws[] = {{0.9f, 1}, {-0.03f, 1}, {-0.9f, 0}, {-0.9f, 0}, {0.4f, 1}};
    for (const auto& [share, island] : throws) {
        Scroll(share);
        EXPECT_TRUE(Panel().IsStopped());
        EXPECT_TRUE(OffersTravel(island) && !OffersTravel(1 - island)) << share;
        for (const int index : {0, 1}) {
            for (const std::string_view name : {"Isle", "Title", "Completion", "Goods", "TravelButton"}) {
                const SceneObject& part = *Island(index).GetObject().FindDescendant(name);
                EXPECT_TRUE(!part.IsActive() || IsWholeOnScreen(part)) << index << " " << name << " " << share;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WorldMap, ChartOnAWindow,
                         testing::Values(Vec2Int(540, 960), Vec2Int(1280, 720), Vec2Int(360, 800), Vec2Int(800, 1280)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(WorldMap, ADoubleTapOnTheMapButtonOpensTheMapAndALaterTapClosesIt) {
    BootWithMapLearnt(false);
    Gestures::Tap(FindObject("WorldMapButton"));
    // The second tap follows after a tenth of a second, while the map is still opening, and must
    // not be taken as a request to close it.
    StepSeconds(0.1);
    Gestures::Tap(FindObject("WorldMapButton"));
    StepSeconds(2);
    EXPECT_EQ(UIManager::Instance()->currentPanel(), Ref<AUIPanel>(&Panel()));
    EXPECT_TRUE(Panel().CanvasEnabled());

    TapMapButton();
    StepSeconds(1);
    EXPECT_TRUE(UIManager::Instance()->currentPanel().As<GamePanel>());
    EXPECT_FALSE(Panel().CanvasEnabled());
}

TEST_F(WorldMap, ItFirstOpensOnTheIslandWhereTheGameStarted) {
    EditSave([](GameDatas& datas) {
        datas.OnTaskCompletedPermanent(BridgeInteractable::kWorldMapLesson);
        datas.currentMapIndex = 1;
    });
    BootAtMission(-1);
    TapMapButton();
    StepSeconds(1);
    // An absolute distance is used because an island may lie above or below the middle of the
    // screen.
    const auto fromTheMiddle = [](int index) {
        return std::abs(Gestures::ScreenPointOf(Island(index).GetObject()).y - float(Screen::height()) / 2);
    };
    EXPECT_LT(fromTheMiddle(1), fromTheMiddle(0));
}

TEST_F(WorldMap, NeitherAMissingWorldNorARevealInTheLastOneBlocksTheScreen) {
    // The game starts in the last of two worlds, so leaving it asks for index 2, which has no map.
    // The popup must log that once and remain usable.
    EditSave([](GameDatas& datas) { datas.currentMapIndex = 1; });
    BootWithMapLearnt(true);
    const auto popup = UIManager::Instance()->OpenPopup<QuitWorldPopup>();
    StepSeconds(1);
    Gestures::Tap(FindObject("LeaveButton"));
    EXPECT_EQ(TakeErrors("Map at index 2 does not exist."), 1);
    EXPECT_TRUE(popup->CanClick());
    Gestures::Hit(Key::Back);
    StepSeconds(1);

    TapMapButton();
    EXPECT_TRUE(Panel().CanClick());
    // There is no further island to reveal here, yet the flag has to be cleared, or the reveal
    // would stay pending.
    EXPECT_FALSE(Datas().hasNewFarmReadyToUnlock);

    // Removing the last map makes island 1 lead nowhere. The click handler is invoked directly, so
    // the button need not be on screen.
    GameManager::Instance()->maps.pop_back();
    Datas().currentMapIndex = 0;
    Island(1).TravelButton()->InvokeOnClick();
    EXPECT_EQ(TakeErrors("Map at index 1 does not exist."), 1);
    EXPECT_TRUE(Panel().CanClick());
}

TEST_F(WorldMap, TheGaugeCatchesUpWithThePurchasesWhenTheMapOpens) {
    BootWithMapLearnt(false);
    const Ref<Text> label = Island(0).GetObject().FindDescendant("Gauge")->GetComponentInChildren<Text>();
    // The counter is raised to the full total behind the panel's back. The label still reads 0%
    // until the map opens, which is when the gauge is refreshed.
    Datas().currentAmountOfUnlockedAndUpgradedStructures[0] =
        Island(0).Config().progressionManager->GetTotalAmountOfUnlockerCountedInProgression();
    EXPECT_EQ(label->GetText(), "0%");
    TapMapButton();
    StepSeconds(1);
    EXPECT_EQ(label->GetText(), "100%");
    // Island 0 is the world being played, so its button just leads back to the game.
    Gestures::Tap(Island(0).TravelButton());
    EXPECT_TRUE(UIManager::Instance()->currentPanel().As<GamePanel>());
}

TEST_F(WorldMap, AnIslandWithNoPriceIsMistedUntilItIsOpenAndNeedsNoCounter) {
    BootWithMapLearnt(false);
    // Drops the counter of island 1, as in a save with fewer counters than worlds. Asking for its
    // completion must then answer false instead of reading past the end.
    Datas().currentAmountOfUnlockedAndUpgradedStructures.pop_back();
    EXPECT_FALSE(Island(1).HasCompletionToUpdate());
    // The second value is the mist's lower anchor: 1 for the open island, 0 for the closed one.
    // Both are exact as floats, so comparing for equality is sound.
    for (const auto& [island, clearShare] : {std::pair{0, 1.0f}, {1, 0.0f}}) {
        Island(island).UpdateStatus(true, true);
        EXPECT_EQ(RectTransform::Of(*Island(island).GetObject().FindDescendant("Mist"))->AnchorMin().y, clearShare);
    }
}

// Follows two currencies through three holds, one too short to pay, one that runs out of money and
// one that settles the rest. The large price is 33,554,435; floats of that size are 4 apart, so it
// would turn into 33,554,436.
TEST_F(WorldMap, HoldingAnIslandPaysNoMoreThanIsHeldOrOwed) {
    // Single precision would round this up, past what is owed.
    constexpr uint64_t kLarge = (1ULL << 25) + 3;
    BootWithMapLearnt(false);
    TapMapButton();
    Scroll(0.4f);
    PutOnSale({{CurrencyType::MoneyWorld000, kLarge}, {CurrencyType::MoneyWorld001, 100}});
    Datas().AddCurrency(CurrencyType::MoneyWorld000, kLarge + 7);
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 60);

    // A touch of a tenth of a second must not start a payment.
    HoldIsland(0.1);
    EXPECT_EQ(Balance(CurrencyType::MoneyWorld001), 60U);
    // The first currency is paid in full and leaves its surplus of 7. Of the second, all 60 go
    // towards the 100 owed, so 40 remain and travel is still closed.
    HoldIsland(2);
    EXPECT_EQ(Balance(CurrencyType::MoneyWorld000), 7U);
    EXPECT_EQ(Island(1).SavedInfo().CurrentCosts()->At(CurrencyType::MoneyWorld001), 40U);
    EXPECT_FALSE(OffersTravel(1));

    // With 45 in hand and 40 owed, 5 must be left over, and the island opens.
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 45);
    HoldIsland(2);
    EXPECT_EQ(Balance(CurrencyType::MoneyWorld001), 5U);
    EXPECT_TRUE(OffersTravel(1) && Panel().CanClick() && Panel().CanScroll());
}

TEST_F(WorldMap, ConfirmingTheLeaveWorldPopupTravelsOn) {
    BootWithMapLearnt(false);
    UIManager::Instance()->OpenPopup<QuitWorldPopup>();
    StepSeconds(1);
    Gestures::Tap(FindObject("LeaveButton"));
    EXPECT_TRUE(Reaches("m_002"));
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
}

TEST_F(WorldMap, TheFirstBillsComeAfterTheFirstMissionAndLessonsEndWithTheirWorld) {
    BootAtMission(0, kBridgeWorld);
    EXPECT_EQ(Find<MoneyStackInteractable>()->Worth(), 0);
    RebootAtMission(1);
    // The pile is empty during the first mission and holds the configured starting bills once the
    // save is at the second.
    StepSeconds(3);
    EXPECT_EQ(Find<MoneyStackInteractable>()->Worth(), int(GameConfig::current().game.startingAmountOfBill));

    ASSERT_TRUE(TaskManager::Instance()->ContainsDescriptionID(BridgeInteractable::kWorldMapLesson));
    GameManager::Instance()->GoToWorld(1, false);
    // A single step after the change of world is enough for the lesson to be gone from the task
    // list.
    Step();
    EXPECT_FALSE(TaskManager::Instance()->ContainsDescriptionID(BridgeInteractable::kWorldMapLesson));
}

TEST_F(WorldMap, CustomersComeOnlyAfterTheFourthMission) {
    BootAtMission(3, R"(
- {base: stations/counter_1, with: {good1: Wheat}, position: [10, 0, 0]}
- {base: stations/customer_entry, components: [CustomerManager: {m_shouldBeInitAtStart: false}]}
- {name: Lessons, components: [CustomTutorialManagerMap000: {m_customerManager: $CustomerEntry}]}
)");
    // The customer manager is told not to start by itself, so customers depend on the lesson
    // object that refers to it.
    const auto hasCustomers = [] { return !CustomerManager::customers->empty(); };
    EXPECT_FALSE(StepUntil(hasCustomers, 10));
    // One Cake is what the current mission asks for, so this completes the fourth mission, index
    // 3.
    Datas().AddCurrency(CurrencyType::Cake, 1);
    EXPECT_TRUE(StepUntil(hasCustomers, 20));
}

class HoldLesson : public WorldMap, public testing::WithParamInterface<bool> {};

// Neither case taps a travel button: the island for sale is paid by holding it, the other needs no
// further input, and both must end in the second world.
TEST_P(HoldLesson, EndsInTheNextWorldWhetherOrNotTheIslandIsForSale) {
    const bool isForSale = GetParam();
    BootAtMission(11, R"(
- {base: stations/customer_entry, components: [CustomerManager: {m_shouldBeInitAtStart: false}]}
- {name: Lessons, components: [CustomTutorialManagerMap000: {m_customerManager: $CustomerEntry}]}
)");
    EXPECT_FALSE(IsHandShown());
    RebootAtMission(12);
    // The price is set in the shared map config, and the wallet below is given exactly that
    // amount.
    GameAssets::current().mapConfigArray[1]->unlockCostDictionary[CurrencyType::MoneyWorld000] = 50;
    // The listener is added after the reboot and puts the island on sale when the reveal locks it,
    // which is when the lesson needs a price to be there.
    if (isForSale)
        WorldMapPanel::onNewWorldSetToLocked.Add(World::Get(), [] { PutOnSale({{CurrencyType::MoneyWorld000, 50}}); });
    Datas().AddCurrency(CurrencyType::MoneyWorld000, 50);
    Datas().hasNewFarmReadyToUnlock = true;
    ASSERT_TRUE(StepUntil(IsHandShown, 5));
    StepSeconds(1);
    TapMapButton();
    if (isForSale) {
        StepSeconds(12);
        // After twelve seconds the lesson must still be waiting for the hold, with the chart kept
        // from scrolling so that the island stays under the finger.
        EXPECT_TRUE(IsHandShown() && !Panel().CanScroll());
        HoldIsland(1);
    } else {
        StepSeconds(4);
    }
    ASSERT_TRUE(Reaches("m_002"));
    TapMapButton();
    // The scroll lock belongs to the lesson and must not be carried over into the next world.
    EXPECT_TRUE(Panel().CanvasEnabled() && Panel().CanScroll());
}

INSTANTIATE_TEST_SUITE_P(WorldMap, HoldLesson, testing::Bool());

} // namespace
} // namespace Zorvik
