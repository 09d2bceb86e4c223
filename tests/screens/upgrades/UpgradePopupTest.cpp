/*
 * Tests the upgrade popup and what hangs on it: buying levels, hiring helpers, free videos, the
 * badge on the button, tutorial hints and dot gauges. The fixture writes its own helpers, missions
 * and quest manager as files, boots two worlds and reaches rows by object name. A helper goes
 * through a fixed course: he is offered, waits on a saved list, is revealed while clicks are
 * blocked, and can then be hired. Many waits are chosen to land inside or just after one of these
 * animations, so changing a duration in the popup can call for new numbers here.
 */
#include "screens/upgrades/UpgradePopup.h"
#include "core/economy/Upgrades.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "progression/guidance/TaskManager.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/worlds/GameManager.h"
#include "screens/hud/GamePanel.h"
#include "screens/upgrades/UpgradeDisplay.h"
#include "screens/upgrades/UpgradeDotGaugeDisplay.h"
#include "screens/upgrades/UpgradeHireContainer.h"
#include "services/ads/AdsManager.h"
#include "support/ScreenTest.h"
#include "ui/buttons/ZorvikButton.h"
#include "world/missions/MissionTarget.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

/// The shipped popup and player upgrades. Ann to Eve can be hired in the first world and Zed in the second, for 10.
class Upgrades : public ScreenTest {
protected:
    // Writes an upgrade, a walker template and an unlocker for each helper, then the mission
    // library and the quest manager that reads it, and boots both worlds with the unlockers that
    // belong to them. The files and settings must be in place before the boot, which loads them.
    void BootWith(std::string_view missions = {}) {
        std::string unlockers[2];
        for (const std::string_view name : kHelpers) {
            // The comparison gives 1 for Zed and 0 for the others. It picks the list of unlockers
            // and, raised by one, the map: m_002 for Zed and m_001 for the rest.
            const int world = name == "Zed";
            // The base price of 10 pays for the hire, and the custom price of 15 is asked for the
            // level after it.
            AddFile(fmt::format("assets/upgrades/{}.yaml", name), fmt::format(R"(
                {{type: HelperUpgrade, m_saveKey: {}, m_basePrice: 10, m_maxLevel: 1, mapIDAvailability: [m_00{}],
                  m_customPrices: [15], m_customValues: [1, 2], m_customSecondaryValues: [3, 4]}})",
                                                                              name, world + 1));
            AddFile(
                fmt::format("templates/{}.yaml", name),
                fmt::format("{{base: characters/base/walker, components: [WorkerEM: {{m_upgradeAsset: upgrades/{}}}]}}",
                            name));
            unlockers[world] +=
                fmt::format("- {{name: Hire{0}, base: unlockers/helper, with: {{upgrade: upgrades/{0}}}}}\n", name);
        }
        AddFile("assets/missions/chores.yaml", fmt::format("{{type: MissionLibrairy, allMissions: [{}]}}", missions));
        AddFile("templates/loading/main_quest.yaml", R"(components: [LoadingElement: {m_priority: 40},
            MainQuestManager: {m_useUpgradeTutorial: true, m_questLibrairies: [missions/chores]}])");
        EditSettings([](GameConfig& config) {
            config.mission.mainQuestControllerSettings.displayKey = "None";
            auto& workers = Content::Get().Load<GameAssets>("settings/registry")->workers;
            // The registry's own workers are taken out, so the popup lists just the helpers made
            // here.
            workers.clear();
            for (const std::string_view name : kHelpers)
                workers.push_back(Content::Get().Load<WorkerEM>(name));
        });
        // Without missions no hint would come to bring out the upgrade button, so the tutorial is
        // marked as done and the button is there from the start.
        if (missions.empty())
            EditSave([](GameDatas& datas) { datas.OnTaskCompletedPermanent("Upgrade Stat FTUE"); });
        BootWorld(unlockers[0], unlockers[1]);
        StepSeconds(4);
    }

    static Ref<UpgradePopup> Popup() { return Windows().GetPopup<UpgradePopup>(); }
    static Ref<ZorvikButton> HudButton() { return Windows().GetPanel<GamePanel>()->UpgradeBtn(); }
    static SceneObject& Part(std::string_view row, std::string_view name = {}) {
        SceneObject& found = *Popup()->GetObject().FindDescendant(row);
        return name.empty() ? found : *found.FindDescendant(name);
    }
    static AUpgradeAsset& AssetOf(std::string_view row) {
        return *Part(row).GetComponent<UpgradeDisplay>()->UpgradeAsset();
    }
    static CurrencyTable NeedOf(std::string_view row) {
        return *Part(row, "MissionTarget").GetComponent<MissionTarget>()->currencyNeed;
    }
    // Gives an empty text when the badge is hidden, so one comparison covers both its presence and
    // its label.
    static std::string Badge() {
        const SceneObject& badge = *HudButton()->GetObject().FindDescendant("Badge");
        return badge.IsActive() ? badge.GetComponentInChildren<Text>()->GetText() : "";
    }
    static int FilledDots(const SceneObject& row) {
        const auto isFilled = [](const Ref<UpgradeDot>& dot) { return dot->GetObject().Find("Filled")->IsActive(); };
        return int(std::ranges::count_if(row.GetComponentsInChildren<UpgradeDot>(), isFilled));
    }
    // The key goes onto the list before the record changes state, so that whatever answers the
    // change already finds the helper waiting to be revealed.
    static void Offer(const std::string& helper) {
        Datas().helperToBeRevealedSaveKeyList.push_back(helper);
        Datas().FindRecord(helper)->SetState(UnlockableState::Locked);
    }

    void Open(double thenSeconds = 0.5) { Tap(HudButton()->GetObject(), thenSeconds); }
    void Leave() {
        Gestures::Hit(Key::Back);
        StepSeconds(0.5);
    }

    static constexpr std::string_view kHelpers[] = {"Zed", "Ann", "Bob", "Cat", "Dan", "Eve"};
};

TEST_F(Upgrades, LevelsAreBoughtUpToTheLastAndOnlyWithTheMoneyForThem) {
    // With adverts on, a price that cannot be paid turns into a video button, and the surplus taps
    // below would start one.
    EditSettings([](GameConfig& config) { config.app.enableAds = false; });
    BootWith();
    const AUpgradeAsset& speed = AssetOf("SpeedRow");
    Open();
    // One coin more than the first price: the first tap buys the level, the second finds 1 coin
    // and changes nothing.
    Datas().AddCurrency(MoneyWorld001, speed.GetPrice(0) + 1);
    Tap(Part("SpeedRow", "Buttons"));
    Tap(Part("SpeedRow", "Buttons"));
    EXPECT_EQ(speed.GetCurrentLevel(), 1);
    EXPECT_EQ(Balance(MoneyWorld001), 1u);
    EXPECT_EQ(FilledDots(Part("SpeedRow")), 1);
    EXPECT_EQ(NeedOf("SpeedRow").At(MoneyWorld001), speed.GetPrice(1));

    Datas().AddCurrency(MoneyWorld001, 1'000'000);
    // The row is at level 1, so maxLevel - 1 taps would be enough. The loop makes maxLevel + 1,
    // and the last two must not push the level past the end.
    for (int tap = 0; tap <= speed.maxLevel(); ++tap)
        Tap(Part("SpeedRow", "Buttons"));
    Reboot();
    StepSeconds(4);
    Open();
    // The row is looked up afresh, because the reboot has rebuilt the popup, and its level now
    // comes from the save.
    EXPECT_EQ(AssetOf("SpeedRow").GetCurrentLevel(), AssetOf("SpeedRow").maxLevel());
    EXPECT_EQ(FilledDots(Part("SpeedRow")), AssetOf("SpeedRow").maxLevel());
    EXPECT_TRUE(Part("SpeedRow", "Maxed").IsActiveInHierarchy());
    EXPECT_EQ(NeedOf("SpeedRow").At(MoneyWorld001), 0u);
}

// Graphics fade one by one: whatever the selected look covers shows through it as the popup comes in.
TEST_F(Upgrades, EachTabShowsOneFaceAndOneLabelWhileThePopupFadesIn) {
    BootWith();
    for (const char* selected : {"HelperTab", "PlayerTab"}) {
        Open();
        Tap(Part(selected));
        Leave();
        // The popup is closed and opened again with the tab already selected, and it is looked at
        // after 0.05 seconds, while its graphics are still partly transparent.
        Open(0.05);
        std::vector<PaintedGraphic> painted;
        ListPainted(*Popup()->WindowCanvas(), nullptr, painted);
        for (const char* tab : {"HelperTab", "PlayerTab"}) {
            const Transform& button = Part(tab).GetTransform();
            int faces = 0;
            int labels = 0;
            for (const PaintedGraphic& each : painted) {
                // Graphics outside this tab are left out, and so are those with no opacity of
                // their own or from their parents. What remains is what the player can see.
                if (!each.graphic->GetTransform().IsChildOf(button) || each.alpha * each.graphic->color.a <= 0)
                    continue;
                // At full opacity a covered look would be hidden behind the selected one, and the
                // counts below would no longer test the fade.
                EXPECT_LT(each.alpha, 1) << "the popup is still fading in";
                faces += dynamic_cast<const RoundedImage*>(each.graphic) != nullptr;
                labels += dynamic_cast<const Text*>(each.graphic) != nullptr;
            }
            EXPECT_EQ(faces, 1) << tab << " with " << selected << " selected";
            EXPECT_EQ(labels, 1) << tab << " with " << selected << " selected";
        }
        Leave();
    }
}

TEST_F(Upgrades, AnUpgradeAndAHireAreOnTheDiskWithinASecond) {
    EditSettings([](GameConfig& config) { config.app.enableAds = false; });
    BootWith();
    // The 10 coins above the price of the level are exactly what the hire of Bob costs further
    // down, so the balance on disk goes from 10 to 0.
    Datas().AddCurrency(MoneyWorld001, AssetOf("SpeedRow").GetPrice(0) + 10);
    Open();
    Tap(Part("SpeedRow", "Buttons"), 1);
    ASSERT_EQ(AssetOf("SpeedRow").GetCurrentLevel(), 1);
    std::unique_ptr<GameDatas> disk = SaveOnDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->upgradeLevels.ValueOr("PlayerSpeed"), 1);
    EXPECT_EQ(disk->currencies.At(MoneyWorld001), 10u);

    Leave();
    Offer("Bob");
    // The reveal has to finish first, as clicks are blocked while it plays.
    Open(2.5);
    Tap(Part("Bob", "HireButton"), 1);
    ASSERT_EQ(Datas().FindRecord("Bob")->State(), UnlockableState::Unlocked);
    disk = SaveOnDisk();
    EXPECT_EQ(disk->FindRecord("Bob")->State(), UnlockableState::Unlocked);
    EXPECT_EQ(disk->currencies.At(MoneyWorld001), 0u);
}

TEST_F(Upgrades, OnlyAVideoWatchedToItsEndGivesAFreeLevel) {
    BootWith();
    Open();
    Tap(Part("SpeedRow", "VideoButton"));
    // Clicks stay blocked from the start of the advert until it is over, whichever way it ends.
    EXPECT_FALSE(Popup()->CanClick());
    EXPECT_EQ(AdsManager::currentRewardedPlacement(), "FreeUpgradePlayerSpeed");
    Tap(FindObject("CloseAdvert"), 3);
    EXPECT_TRUE(Popup()->CanClick());
    EXPECT_EQ(AssetOf("SpeedRow").GetCurrentLevel(), 0);

    // Five seconds let the advert run to its end, where the first one was closed early and gave no
    // level.
    Tap(Part("SpeedRow", "VideoButton"), 5);
    EXPECT_TRUE(Popup()->CanClick());
    EXPECT_EQ(AssetOf("SpeedRow").GetCurrentLevel(), 1);
}

// Once the money runs out the price under the finger turns into a video: the rest of the burst must not start it.
TEST_F(Upgrades, ABurstOfTapsOnAPriceThatTurnsIntoAVideoStartsNoAdvert) {
    BootWith();
    Open();
    const AUpgradeAsset& capacity = AssetOf("CapacityRow");
    Datas().AddCurrency(MoneyWorld001, capacity.GetPrice(0) + capacity.GetPrice(1));
    // The point is taken once, before the burst, so each tap falls on the same spot even after
    // another button has appeared there.
    const Vec2 price = Gestures::ScreenPointOf(Part("CapacityRow", "Buttons"));
    // Twelve taps at intervals of 0.12 seconds: two use up the money, and the other ten keep
    // falling where the video button now is.
    for (int tap = 0; tap < 12; ++tap) {
        Gestures::Tap(price);
        StepSeconds(0.12);
    }
    EXPECT_EQ(capacity.GetCurrentLevel(), 2);
    EXPECT_EQ(AdsManager::currentRewardedPlacement(), "");
    EXPECT_TRUE(Popup()->CanClick());

    StepSeconds(0.5);
    Gestures::Tap(price);
    EXPECT_EQ(AdsManager::currentRewardedPlacement(), "FreeUpgradePlayerCapacity") << "a tap after a pause is meant";
}

TEST_F(Upgrades, AfterTravelPricesAndNeedsAreInTheNewWorldsMoney) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 100'000; });
    BootWith();
    Offer("Ann");
    Open(2);
    Tap(Part("PlayerTab"));
    Leave();
    GameManager::Instance()->GoToWorld(1, false);
    Open();
    EXPECT_FALSE(Part("SpeedRow", "BuyButton").IsActive());
    // The click is invoked directly, past the hidden button. The purchase itself must refuse,
    // although plenty of the first world's money is still held.
    Part("SpeedRow", "BuyButton").GetComponent<ZorvikButton>()->InvokeOnClick();
    EXPECT_EQ(AssetOf("SpeedRow").GetCurrentLevel(), 0);
    EXPECT_TRUE(NeedOf("SpeedRow").Contains(MoneyWorld002));
    EXPECT_TRUE(NeedOf("Zed").Contains(MoneyWorld002));

    Datas().AddCurrency(MoneyWorld002, 10);
    // Ann belongs to the first world. The 10 coins would cover her price, but she must not be
    // hired from the second world, and the refusal must not leave the clicks blocked.
    Part("Ann", "HireButton").GetComponent<ZorvikButton>()->InvokeOnClick();
    EXPECT_TRUE(Popup()->CanClick());
    EXPECT_EQ(Balance(MoneyWorld002), 10u);
    Tap(Part("HelperTab"));
    EXPECT_TRUE(Part("Zed").IsActiveInHierarchy());
    EXPECT_FALSE(Part("Ann").IsActiveInHierarchy());
}

TEST_F(Upgrades, NewHelpersAreAnnouncedThenRevealedInTurnAndCanBeHired) {
    BootWith();
    Offer("Eve");
    Open(2);
    EXPECT_EQ(Badge(), "");
    Leave();
    Offer("Dan");
    Step();
    Offer("Bob");
    // An exclamation mark takes the place of the number while helpers are waiting to be revealed.
    EXPECT_EQ(Badge(), "!");
    Datas().AddCurrency(MoneyWorld001, 10);

    // After 1.3 seconds Dan has been revealed and taken off the list, and Bob is still to come, so
    // clicks must stay blocked between the two.
    Open(1.3);
    EXPECT_THAT(Datas().helperToBeRevealedSaveKeyList, testing::ElementsAre("Bob"));
    EXPECT_FALSE(Popup()->CanClick());
    StepSeconds(1.2);
    // Each helper costs 10 and 10 coins are held. The badge counts the purchases that could be
    // made one at a time, not how many the money would buy together.
    EXPECT_EQ(Badge(), "3");
    // The lines stand in the order in which the helpers were revealed, which is not the order of
    // their names in the fixture.
    for (int place = 0; const char* helper : {"Eve", "Dan", "Bob"})
        EXPECT_EQ(Part(helper).GetTransform().SiblingIndex(), place++);

    Tap(Part("Bob", "HireButton"), 1);
    // A hire closes the popup by itself and brings the worker into the world. The row then asks 15
    // for the next level.
    EXPECT_FALSE(Windows().HaveAnActivePopup());
    EXPECT_EQ(World::Get().FindAll<WorkerEM>().size(), 1u);
    EXPECT_EQ(Balance(MoneyWorld001), 0u);
    EXPECT_EQ(NeedOf("Bob").At(MoneyWorld001), 15u);

    Datas().AddCurrency(MoneyWorld001, 15);
    Open();
    Popup()->ScrollToIndex(0, 0);
    Tap(Part("Bob", "BuyButton"));
    EXPECT_EQ(Datas().FindRecord("Bob")->CurrentLevel(), 2u);
}

// The hint button follows the mission's target: it must not wait for the reveal to go from under a finger on it.
TEST_F(Upgrades, AHiredHelperStopsBeingTheMissionsTargetWhileTheRowStillPlaysItsReveal) {
    // As this test passes missions, the fixture does not mark the tutorial as done. Both tutorials
    // are completed here so that no hand takes over the taps.
    EditSave([](GameDatas& datas) {
        datas.OnTaskCompletedPermanent("Upgrade Stat FTUE");
        datas.OnTaskCompletedPermanent("Hire Helper FTUE");
    });
    BootWith(R"(missionInfo: {base: missions/kinds/hire, with: {title: Hire, icon: goods/wood, reward: 1, key: Ann}})");
    const MissionController& quest = *MainQuestManager::Instance()->mainQuestController();
    Offer("Ann");
    Datas().AddCurrency(MoneyWorld001, 10);
    Open(2);
    ASSERT_EQ(quest.CurrentTarget(), Part("Ann", "MissionTarget").GetComponent<MissionTarget>());
    // A tenth of a second is too short for the row's animation to end, so the target must have
    // been dropped at the hire itself.
    Tap(Part("Ann", "HireButton"), 0.1);
    EXPECT_EQ(Datas().FindRecord("Ann")->State(), UnlockableState::Unlocked);
    EXPECT_FALSE(quest.CurrentTarget());
    EXPECT_EQ(NeedOf("Ann").At(MoneyWorld001), 15u) << "the row offers the first level at once";
}

// A reveal runs the list up to the new helper from a few lines away in one motion and stops on him: it never passes an
// end of the list, where the view would pull back against it, whether he is the first line or the last.
TEST_F(Upgrades, ARevealGlidesToItsHelperWithoutPassingTheEndsOfTheList) {
    BootWith();
    const RectTransform& lines = *Part("HelperLines").GetComponent<RectTransform>();
    // Offers a helper, opens the popup and writes down the height of the list frame by frame. The
    // last height is taken as the place of rest, and the path before it is checked for stops,
    // turns and overshoot.
    const auto reveal = [&](const char* helper) {
        Offer(helper);
        Open(0);
        std::vector<float> path{lines.AnchoredPosition().y};
        // The condition is false by design: it serves to record each frame until the 2.5 seconds
        // run out.
        EXPECT_FALSE(StepUntil(
            [&] {
                path.push_back(lines.AnchoredPosition().y);
                return false;
            },
            2.5));
        const float rest = path.back();
        ASSERT_GT(std::abs(path.front() - rest), 200) << helper << " is run up to";
        // From the last frame that stands where the list was set, to the first at the helper.
        const auto start = std::ranges::find_if(path, [&](float y) { return y != path.front(); }) - 1;
        const auto arrived = std::ranges::find_if(path, [&](float y) { return std::abs(y - rest) < 0.5f; });
        // Looks for two neighbouring frames where the distance to the place of rest does not
        // shrink. For heights of 300, 300, 180, 60, 0, 0 the start is the second 300 and the
        // arrival the first 0. The distances 300, 180, 60 and 0 fall at each step, so no pair is
        // found and the search returns the end of its range.
        const auto halt = std::adjacent_find(
            start, arrived + 1, [&](float before, float y) { return std::abs(y - rest) >= std::abs(before - rest); });
        EXPECT_TRUE(halt == arrived + 1) << helper << " stands or turns at " << *halt << " on the way to " << rest;
        // After the arrival each frame must stay within half a unit, which rules out a view that
        // runs past the end and is pulled back.
        EXPECT_TRUE(std::all_of(arrived, path.end(), [&](float y) { return std::abs(y - rest) < 0.5f; }))
            << helper << " springs back";
        EXPECT_TRUE(Popup()->CanClick());
        Leave();
    };
    reveal("Bob");
    EXPECT_NEAR(lines.AnchoredPosition().y, 0, 0.5f) << "the first line is at the top";
    // These three become lines without being put on the reveal list. With Bob they make four, so
    // Eve comes fifth, at index 4, and the list has to run down to its end.
    for (const char* helper : {"Ann", "Cat", "Dan"})
        Datas().FindRecord(helper)->SetState(UnlockableState::Locked);
    reveal("Eve");
    EXPECT_EQ(Part("Eve").GetTransform().SiblingIndex(), 4);
}

TEST_F(Upgrades, AHelperOfferedWhileThePopupIsOpenIsRevealedThereOnlyIfThePopupIsSetTo) {
    BootWith();
    Open();
    Offer("Ann");
    StepSeconds(2);
    // By default a helper who is offered while the popup is open stays on the list, since the
    // popup has to be closed first.
    EXPECT_THAT(Datas().helperToBeRevealedSaveKeyList, testing::ElementsAre("Ann"));

    const Fields settings = Fields::Of(*Popup());
    // The setting is reached through the popup's field list by its name, and the value is written
    // in place on the open popup. A renamed field would leave the setting unchanged, and the check
    // after the next offer would fail.
    for (const Fields::Field& field : settings.List()) {
        if (field.name == "m_needToClosePopupToUnlockNewHelper")
            *static_cast<bool*>(field.value) = false;
    }
    Offer("Bob");
    // No frame has been stepped since the offer, so the reveal must block clicks in the same call.
    // It then takes in Ann as well, who was still waiting, and the list ends empty.
    EXPECT_FALSE(Popup()->CanClick());
    ASSERT_TRUE(StepUntil([] { return Popup()->CanClick(); }, 3));
    EXPECT_THAT(Datas().helperToBeRevealedSaveKeyList, testing::IsEmpty());
    EXPECT_TRUE(Part("Bob", "HireButton").IsActiveInHierarchy());
}

TEST_F(Upgrades, TheBadgeCountsThisWorldsPurchasesAndBouncesOnlyForANewHigh) {
    BootWith();
    for (const char* helper : {"Ann", "Zed"})
        Datas().FindRecord(helper)->SetState(UnlockableState::Locked);
    // Any helper waiting for his reveal would turn the badge into an exclamation mark, so both
    // lists are emptied once the states are set.
    Datas().helperToBeRevealedSaveKeyList.clear();
    Popup()->newHelperIndexList.clear();
    const Transform& badge = HudButton()->GetObject().FindDescendant("Badge")->GetTransform();
    // Sets the balance one coin short and adds the last one through the regular call, so the badge
    // is told of a balance of exactly `money`. The two seconds beforehand let an earlier bounce
    // die down, or it would be taken for a new one.
    const auto bouncesAt = [&](uint64_t money) {
        StepSeconds(2);
        Datas().currencies[MoneyWorld001] = money - 1;
        Datas().AddCurrency(MoneyWorld001, 1);
        return StepUntil([&] { return badge.LocalScale().x > 1.01f; }, 0.5);
    };
    EXPECT_TRUE(bouncesAt(10));
    // Ann and Zed both cost 10, but Zed belongs to the second world, so the count is 1.
    EXPECT_EQ(Badge(), "1");
    EXPECT_FALSE(bouncesAt(9));
    EXPECT_EQ(Badge(), "");
    // The count goes from 0 back to 1, which has been reached before, so the badge returns without
    // a bounce. Only the larger count at 100,000 coins is a new high.
    EXPECT_FALSE(bouncesAt(10));
    EXPECT_TRUE(bouncesAt(100'000));
    EXPECT_EQ(Badge(), "4");
}

TEST_F(Upgrades, TheEndOfAHireDoesNotUnblockTheRevealThatFollowsIt) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 10; });
    BootWith();
    Offer("Ann");
    Open(2);
    // The popup is opened again shortly after the hire, while the end of that hire is still due.
    // When it comes it must not give the clicks back, because by then the reveal of Bob has
    // blocked them for its own sake.
    Tap(Part("Ann", "HireButton"), 0.3);
    Offer("Bob");
    Open(0.8);
    EXPECT_TRUE(Windows().HaveAnActivePopup());
    EXPECT_FALSE(Popup()->CanClick());
    StepSeconds(1);
    EXPECT_TRUE(Popup()->CanClick());
}

TEST_F(Upgrades, AHandLeadsThroughTheFirstUpgradeAndTheFirstHire) {
    BootWith(R"(
        missionInfo: {base: missions/kinds/upgrade, with: {title: Run, icon: goods/wood, reward: 1, key: PlayerSpeed, level: 1}},
        missionInfo: {base: missions/kinds/hire, with: {title: Hire, icon: goods/wood, reward: 1, key: Eve}})");
    MissionController& quest = *MainQuestManager::Instance()->mainQuestController();
    // Taps where the hand stands on screen and not a button by name, so a step succeeds only if
    // the hand points at the right place.
    const auto followTheHand = [&](double thenSeconds) {
        ASSERT_TRUE(TaskManager::Instance()->IsUsingHand());
        Gestures::Tap(Vec2(TaskManager::Instance()->GetObject().FindDescendant("Hand")->GetTransform().Position()));
        StepSeconds(thenSeconds);
    };
    Open();
    EXPECT_FALSE(Windows().HaveAnActivePopup()) << "the button is hidden until the hint";

    // Money for the first level is what brings the hint, and with it the button.
    Datas().AddCurrency(MoneyWorld001, AssetOf("SpeedRow").GetCurrentPrice());
    StepSeconds(1);
    followTheHand(1);
    // A tap on the other tab must not lead the player astray: one more tap at the hand still buys
    // the level and completes the mission.
    Tap(Part("HelperTab"));
    followTheHand(1);
    EXPECT_EQ(quest.Current(), quest.TargetValue());
    EXPECT_FALSE(TaskManager::Instance()->IsUsingHand());

    // Three more lines come before Eve, so the hand has to find her in a longer list.
    for (const char* helper : {"Ann", "Bob", "Cat"})
        Datas().FindRecord(helper)->SetState(UnlockableState::Locked);
    Offer("Eve");
    // The claim is announced directly, which moves the quest on to the hire without waiting for
    // the card.
    quest.onMissionRewardClaimed.Invoke();
    Datas().AddCurrency(MoneyWorld001, 10);
    StepSeconds(2);
    EXPECT_FALSE(TaskManager::Instance()->IsUsingHand()) << "the next hint waits for the popup to close";
    Leave();
    // The first tap opens the popup, where Eve's reveal has to play before the hand can point at
    // her. The second tap hires her.
    followTheHand(2.5);
    followTheHand(3);
    EXPECT_EQ(Datas().FindRecord("Eve")->State(), UnlockableState::Unlocked);
    EXPECT_EQ(quest.Current(), quest.TargetValue());
    EXPECT_FALSE(TaskManager::Instance()->IsUsingHand());
    EXPECT_EQ(Datas().OnMilestoneRead("Hire Helper FTUE"), GameDatas::kCompletedMilestone);
}

// A hint to a player's row opens on it and stays; a helper who waits for his reveal gets the next opening.
TEST_F(Upgrades, AHintToThePlayerTabLeavesTheRevealForLater) {
    BootWith(R"(missionInfo: {base: missions/kinds/upgrade,
                              with: {title: Run, icon: goods/wood, reward: 1, key: PlayerSpeed, level: 1}})");
    Offer("Ann");
    Datas().AddCurrency(MoneyWorld001, AssetOf("SpeedRow").GetCurrentPrice());
    StepSeconds(1);
    const auto followTheHand = [] {
        ASSERT_TRUE(TaskManager::Instance()->IsUsingHand());
        Gestures::Tap(Vec2(TaskManager::Instance()->GetObject().FindDescendant("Hand")->GetTransform().Position()));
    };
    followTheHand();
    std::string tabs;
    EXPECT_FALSE(StepUntil(
        [&] {
            // Notes which tab is on show, P for the player's and H for the helpers', and adds a
            // letter only when it changes. A popup that opened on the player's rows and then went
            // over to the reveal would give "PH".
            const char shown = Part("PlayerRows").IsActive() ? 'P' : 'H';
            if (Windows().HaveAnActivePopup() && (tabs.empty() || tabs.back() != shown))
                tabs += shown;
            return false;
        },
        3));
    EXPECT_EQ(tabs, "P");
    // The hand now stands on the row's price, and this tap buys the level. Ann is still on the
    // list afterwards, and the badge goes on announcing her.
    followTheHand();
    StepSeconds(1);
    EXPECT_EQ(AssetOf("SpeedRow").GetCurrentLevel(), 1);
    EXPECT_THAT(Datas().helperToBeRevealedSaveKeyList, testing::ElementsAre("Ann"));
    EXPECT_EQ(Badge(), "!");

    Leave();
    Open(3);
    EXPECT_TRUE(Part("HelperList").IsActive());
    EXPECT_THAT(Datas().helperToBeRevealedSaveKeyList, testing::IsEmpty());
}

// The back key closes the popup with no touch to end the hint: the hand leaves as the popup starts to fade.
TEST_F(Upgrades, TheHandOfAHintGoesWithThePopup) {
    BootWith();
    Open();
    // The popup is given the target directly, which brings up the hand without a mission.
    Popup()->Init(true, Part("SpeedRow", "MissionTarget").GetComponent<RectTransform>(), true);
    Step();
    EXPECT_TRUE(TaskManager::Instance()->IsUsingHand());
    Gestures::Hit(Key::Back);
    Step();
    // One frame after the key the popup is still fading, so the hand must have gone at the start
    // of the fade and not at its end.
    ASSERT_TRUE(Popup()->IsHiding());
    EXPECT_FALSE(TaskManager::Instance()->IsUsingHand());
    StepSeconds(0.5);
    EXPECT_FALSE(TaskManager::Instance()->IsUsingHand());
}

TEST_F(Upgrades, AGaugeThatHasFilledStartsAfresh) {
    BootWith();
    const SceneObject& gauge = Spawn(R"(
        components: [UpgradeDotGaugeDisplay: {m_dotList: [./A, ./B]}]
        children: [{name: A, base: ui/upgrades/dot}, {name: B, base: ui/upgrades/dot}])");
    gauge.GetComponent<UpgradeDotGaugeDisplay>()->Init(AssetOf("SpeedRow"));
    // This gauge is one dot ahead of the level: level 0 already fills one of the two dots, and the
    // first upgrade fills both. A full gauge stays for a moment and then empties.
    EXPECT_EQ(FilledDots(gauge), 1);
    // The level is raised on the asset itself, without the popup, so the gauge has to be told by
    // the call on the next line.
    AssetOf("SpeedRow").Upgrade(false);
    gauge.GetComponent<UpgradeDotGaugeDisplay>()->OnUpgradeDone();
    EXPECT_EQ(FilledDots(gauge), 2);
    StepSeconds(1);
    EXPECT_EQ(FilledDots(gauge), 0);
}

// The new dot punches, and no empty one does: the punch stays on the last filled dot until it ends.
TEST_F(Upgrades, AGaugeThatGainsADotPunchesItsFilledDotsOnly) {
    BootWith();
    const SceneObject& gauge = Spawn(R"(
        components: [UpgradeDotGaugeDisplay: {m_dotList: [./A, ./B, ./C]}]
        children: [{name: A, base: ui/upgrades/dot}, {name: B, base: ui/upgrades/dot}, {name: C, base: ui/upgrades/dot}])");
    gauge.GetComponent<UpgradeDotGaugeDisplay>()->Init(AssetOf("SpeedRow"));
    AssetOf("SpeedRow").Upgrade(false);
    gauge.GetComponent<UpgradeDotGaugeDisplay>()->OnUpgradeDone();
    const auto scaleOf = [&](const char* dot) { return gauge.Find(dot)->GetTransform().LocalScale().x; };
    StepSeconds(0.1);
    // The punch swings to both sides of the normal size, so the distance from 1 is measured and
    // not the direction.
    for (const char* dot : {"A", "B"})
        EXPECT_GT(std::abs(scaleOf(dot) - 1), 0.05f) << dot;
    EXPECT_FLOAT_EQ(scaleOf("C"), 1);
    StepSeconds(1);
    EXPECT_EQ(FilledDots(gauge), 2);
    // When the punch is over each dot must be back at exactly its normal size, or repeated
    // upgrades would add up the remainders.
    for (const char* dot : {"A", "B", "C"})
        EXPECT_FLOAT_EQ(scaleOf(dot), 1) << dot;
}

TEST_F(Upgrades, AHireContainerTakesFiveOrItsOneFreeVideo) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 9; });
    BootWith();
    // The container is built with a canvas and a raycaster of its own, so that taps on it are
    // received. The video button has one free use, which grants the hire without an advert.
    const SceneObject& container = Spawn(R"(
        rect: {}
        components:
          - Canvas: {sortOrder: 20}
          - Raycaster
          - UpgradeHireContainer: {m_hiddenHelperRtv: ./Gone, m_visibleHelperRtv: ./Here, m_hireBtn: ./Pay,
                                   m_hireRVBtn: ./Watch, m_iconAnimation: ./Here/Motion, m_buyFX: ./Sparkle}
        children:
          - {name: Gone, rect: {}, components: [ScaleRTV]}
          - {name: Here, base: ui/kit/button}
          - {name: Pay, base: ui/kit/price_button}
          - {name: Watch, base: ui/kit/video_button, components: [ZorvikButton: {useFakeRV: true}]}
          - {name: Sparkle, base: effects/canvas_sparkle})");
    std::vector<bool> notices;
    UpgradeHireContainer::onSetCanClickAction.Add(container, [&](bool canClick) { notices.push_back(canClick); });
    Step(2);
    Tap(container, 2);
    // The first tap pays 5 of the 9 coins. The 4 that are left are too few for another, so the
    // container goes over to its video button.
    EXPECT_EQ(Balance(MoneyWorld001), 4u);
    // The free use turns the button into one that starts a video: the rest of the burst must not.
    for (int tap = 0; tap < 4; ++tap) {
        Gestures::Tap(Gestures::ScreenPointOf(container));
        StepSeconds(0.1);
    }
    EXPECT_FALSE(AdsManager::isWatchingAd());
    StepSeconds(1.5);
    // The paid hire blocks the clicks and gives them back. The free one sends the block twice
    // before it gives them back once, and the remaining taps of the burst add no notices.
    EXPECT_THAT(notices, testing::ElementsAre(false, true, false, false, true));
    Tap(container);
    // With the free use gone, a tap after a pause starts a real advert.
    EXPECT_EQ(AdsManager::currentRewardedPlacement(), "hireHelper_RV");
}

} // namespace
} // namespace Zorvik
