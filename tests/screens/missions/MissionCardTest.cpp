/*
 * Follows missions from the wood that completes them through the card, the claim and the reward to
 * the next mission. Most of the tests boot a chain of chores, gain wood and then disturb the
 * sequence by a reboot, a journey to the other world or repeated taps. What must hold is that a
 * reward of 37 is paid once, that progress survives on disk, and that a card does not follow the
 * player out of its world.
 */
#include "progression/worlds/GameManager.h"
#include "screens/missions/MissionTopCanvas.h"
#include "screens/upgrades/UpgradePopup.h"
#include "support/StoryTest.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

using MissionCard = StoryTest;

TEST_F(MissionCard, TheCardFollowsAMissionPaysItAndPresentsTheNext) {
    // The goals count all the wood gained and not the wood gained since the mission began. After 3
    // and then 2 logs the total is 5, which completes the missions for 4 and 5 and leaves the
    // third at 5/6, with two rewards paid.
    BootWith(GetWood(4) + GetWood(5) + GetWood(6));
    const uint64_t money = Balance(kMoney);
    GainWood(3);
    StepSeconds(2);
    EXPECT_TRUE(CardSays("Chop 4 logs") && CardSays("3/4") && CardSays("37"));

    // The second mission is done before it starts, while the card is still frozen on the first.
    GainWood(2);
    StepSeconds(1);
    ASSERT_TRUE(StepUntil([&] { return CardSays("Chop 6 logs"); }));
    StepSeconds(1);
    StepSeconds(3);
    EXPECT_TRUE(CardSays("5/6"));
    EXPECT_EQ(Balance(kMoney), money + 2 * 37);

    GainWood(1);
    StepSeconds(6);
    // With the last mission done the milestone reads -1 instead of going on to 3.
    EXPECT_EQ(Milestone(), -1);
    EXPECT_FALSE(Find<MissionTopCanvas>()->Visible());
}

TEST_F(MissionCard, ARewardIsPaidOnceWheneverThePlayerQuits) {
    // The mission for 99 logs stays open to the end, so the milestone can be read as 1, 2 and 3
    // after the three rounds and does not turn into the value for a finished chain.
    BootWith(GetWood(1) + GetWood(2) + GetWood(3) + GetWood(99));
    uint64_t expected = Balance(kMoney);
    // Before the claim, as the icons set off, and when some have landed.
    for (const int moment : {0, 1, 2}) {
        StepSeconds(2);
        GainWood(1);
        StepSeconds(1);
        // Round 0 quits at once, round 1 when the milestone has moved on to 2, and round 2 when
        // the balance has started to rise.
        const auto isDue = [&] { return moment == 0 || (moment == 1 ? Milestone() == 2 : Balance(kMoney) > expected); };
        ASSERT_TRUE(StepUntil(isDue));
        // Less than the full reward has arrived when the game quits, so the exact total after the
        // reboot shows that the rest is made up and that no part is paid twice.
        EXPECT_LT(Balance(kMoney), expected + 37);
        Reboot();
        StepSeconds(10);
        expected += 37;
        EXPECT_EQ(Balance(kMoney), expected) << moment;
        EXPECT_EQ(Milestone(), moment + 1);
    }
}

TEST_F(MissionCard, AClaimAndAJourneyReachTheDiskWithinSecondsWithoutAQuit) {
    BootWith(GetWood(1) + GetWood(99));
    const uint64_t money = Balance(kMoney);
    GainWood(1);
    ASSERT_TRUE(StepUntil([] { return Milestone() == 1; }));
    ASSERT_TRUE(StepUntil([] { return GameDatas::Load("")->taskSavesDictionary.ValueOr("chores") == 1; }, 4));
    // The save that records the claim must already hold the whole reward, or a quit at this moment
    // would lose the difference.
    EXPECT_EQ(GameDatas::Load("")->currencies.At(kMoney), money + 37);

    GameManager::Instance()->GoToWorld(1, false);
    Step(5);
    EXPECT_EQ(GameDatas::Load("")->currentMapIndex, 1);
}

TEST_F(MissionCard, AFinishedMissionThatIsLeftBehindNeitherPaysNorShowsInTheNextWorld) {
    BootWith(GetWood(1) + GetWood(99));
    // The player leaves at two moments before the payment: almost as soon as the mission is done,
    // and a second later.
    for (const double seconds : {0.1, 1.0}) {
        GainWood(1);
        StepSeconds(seconds);
        GameManager::Instance()->GoToWorld(1, false);
        // The money of both worlds is added up, so a reward paid in the currency of either one
        // would be noticed.
        const uint64_t money = Balance(kMoney) + Balance(CurrencyType::MoneyWorld002);
        StepSeconds(6);
        EXPECT_EQ(Balance(kMoney) + Balance(CurrencyType::MoneyWorld002), money) << seconds;
        EXPECT_FALSE(Find<MissionTopCanvas>()->Visible());
        GameManager::Instance()->GoToWorld(0, false);
        ASSERT_TRUE(StepUntil([] { return MainQuestManager::Instance()->mainQuestController()->IsRunning(); }));
    }
    // The claim was put off and not lost: once the player stays in the first world, the milestone
    // advances.
    EXPECT_TRUE(StepUntil([] { return Milestone() == 1; }));
}

TEST_F(MissionCard, APresentationThatIsUnderWayStaysBehindInTheOldWorld) {
    BootWith(GetWood(1) + GetWood(99));
    const Ref<MissionTopCanvas> canvas = Find<MissionTopCanvas>();
    StepSeconds(2);
    GainWood(1);
    // The card hides between two missions, so this is the moment when the old one has gone and the
    // next one is still to be shown.
    ASSERT_TRUE(StepUntil([&] { return !canvas->Visible(); }));
    GameManager::Instance()->GoToWorld(1, false);
    EXPECT_FALSE(StepUntil([&] { return canvas->Visible(); }, 4));
}

TEST_F(MissionCard, AClaimButtonWaitsForThePlayerAndPaysOnce) {
    EditSettings([](GameConfig& config) { config.mission.mainQuestControllerSettings.useClaimRewardBtn = true; });
    BootWith(GetWood(1) + GetWood(99));
    const uint64_t money = Balance(kMoney);
    GainWood(1);
    StepSeconds(8);
    EXPECT_EQ(Balance(kMoney), money);
    // No frame passes between the two taps, so the second meets the button before the first has
    // had time to play out.
    Gestures::Tap(FindObject("ClaimButton"));
    Gestures::Tap(FindObject("ClaimButton"));
    StepSeconds(4);
    EXPECT_EQ(Balance(kMoney), money + 37);
}

TEST_F(MissionCard, TheCardListsWhatTheTargetLacksAndATapShowsTheWay) {
    BootWith(Chore(
        "build", "title: Build the barn, key: Barn",
        "rewards: {currencyRewards: {Wood: 1, Stone: 2}}, missionDialogs: [{dialogContent: dialogues/first_seeds}]"));
    // The target is created inactive so that its needs are in place before it is switched on and
    // the card reads them.
    MissionTarget& barn = MissionTarget::CreateInactive("Barn", Place("name: Plot").GetTransform(), {1, 0, 7},
                                                        VerbType::Get, StructureContext("Barn", 1));
    barn.currencyNeed = std::make_shared<CurrencyTable>(
        CurrencyTable{{CurrencyType::Wood, 12}, {CurrencyType::Stone, 5}, {kMoney, 1}, {CurrencyType::Egg, 77}});
    barn.SetObjectActive(true);
    StepSeconds(2.5);
    EXPECT_TRUE(CardSays("12") && CardSays("5"));

    // Of the 12 logs 4 are now held, so the card asks for the remaining 8. The 5 stones are all
    // there, and their entry disappears instead of showing 0.
    GainWood(4);
    Datas().AddCurrency(CurrencyType::Stone, 5);
    StepSeconds(2);
    EXPECT_TRUE(CardSays("8"));
    EXPECT_FALSE(CardSays("5"));

    Gestures::Tap(FindObject("MissionCard"));
    EXPECT_TRUE(CameraManager::Instance()->isMovingToTarget());
}

TEST_F(MissionCard, ATapOnTheCardOfAnUpgradeOpensTheUpgradePopup) {
    BootWith(Chore("upgrade", "title: Earn more, key: Income, level: 1"));
    StepSeconds(2.5);
    Gestures::Tap(FindObject("MissionCard"));
    EXPECT_TRUE(Windows().activePopup().As<UpgradePopup>());
}

} // namespace
} // namespace Zorvik
