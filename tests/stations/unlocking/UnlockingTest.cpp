/*
 * Buys structures and helpers at unlockers in a scripted world and checks the money, the save, the
 * resulting station and the events sent. Unlockers form a chain: finishing a step, or reporting it
 * through onAnyUnlockDone, puts the next on sale. A save record per key holds level, state and
 * remaining costs, so payments and renovations carry on after Reboot. A level on sale is Locked,
 * is then paid for and, if it has a delay, passes through Renovation before it takes effect. The
 * effect is read from the station where possible, not just from the record.
 */
#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "core/economy/StructuresUpgrades.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Scatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "progression/worlds/GameManager.h"
#include "progression/worlds/WorldExits.h"
#include "screens/settings/RatingPopup.h"
#include "screens/worldmap/QuitWorldPopup.h"
#include "services/analytics/ProgressionEvents.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/CurrenciesUnlockerVisual.h"
#include "stations/unlocking/HelperUnlocker.h"
#include "support/Gestures.h"
#include "support/StationTest.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"
#include "world/visuals/WorkerEM.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

using testing::ElementsAre;
using enum UnlockableState;

constexpr CurrencyType kMoney = CurrencyType::MoneyWorld001;
constexpr std::string_view kMill = "- {base: stations/mill, position: [0, 0, 7]}\n";

/// One line of a chain for the mill; the object is named "Unlock1", "Unlock2"...
std::string MillLevel(int level, std::string_view index, std::string_view terms = "cost: {MoneyWorld001: 100}") {
    // Level 1 is a build and has no level field; higher ones are upgrades and carry theirs. The
    // index is quoted so that YAML keeps it as text. A step numbered 00.01 goes on sale when 00.00
    // is done, and 00.-01 is owned from the start. The terms go in as they are and may hold
    // several fields, such as a cost and a delay.
    return fmt::format("- {{name: Unlock{}, base: unlockers/{}, with: {{station: Mill, key: mill, title: Mill, "
                       "icon: goods/flour, reveal: false, index: '{}', {}{}}}}}\n",
                       level, level == 1 ? "build" : "upgrade", index,
                       level == 1 ? "" : fmt::format("level: {}, ", level), terms);
}

class Unlocking : public StationTest {
protected:
    // Writes the money to the save before the world boots, so it is there when the unlockers
    // start. The default of 1000 leaves 900 after one level at MillLevel's default cost of 100.
    void BootWithMill(const std::string& chain, uint64_t money = 1000) {
        EditSave([money](GameDatas& datas) { datas.currencies[kMoney] = money; });
        BootWorld(std::string(kMill) + chain);
    }
    Ref<CurrenciesUnlockerInteractable> Level(int level) {
        return Find<CurrenciesUnlockerInteractable>(fmt::format("Unlock{}", level));
    }
    SceneObject& PartOf(int level, std::string_view name) { return *Level(level)->GetObject().FindDescendant(name); }
    static UnlockableSavedInfos& Record(std::string_view key = "mill") { return *Datas().FindRecord(key); }
    static int Completion() { return Datas().currentAmountOfUnlockedAndUpgradedStructures.at(0); }
    /// The storage of the mill's hopper tells its level.
    int MillLevelInEffect() {
        const int storage = Find<CurrencyConverter>("Mill")->structureUpgrade.DefaultInput().storage;
        const auto& rows = GameAssets::current().structuresUpgrades->Mill;
        // Counts the rows of the upgrade table with a smaller storage: if one row is smaller, the
        // level is 2. This holds while storage grows with the level. It reads the station, so it
        // can differ from the level in the record.
        return 1 +
               int(std::ranges::count_if(rows, [&](const auto& row) { return row.DefaultInput().storage < storage; }));
    }
    /// Puts the player on a pay zone until it is paid.
    void Pay(int level) {
        Teleport(Player(), Level(level)->GetTransform().Position());
        // An instant level ends the wait when its zone loses the focus, a level with a delay when
        // its record enters Renovation.
        ASSERT_TRUE(StepUntil([&] { return !Level(level)->IsFocused() || Record().State() == Renovation; }));
    }
    /// Absent if no mission could point at that level of the mill.
    static Ref<MissionTarget> TargetOf(VerbType verb, uint64_t level) {
        return MissionManager::Instance()->GetNearestMissionTarget(
            verb, ContextType::Structure, [level](const GenericContext& context) {
                const auto* structure = context.GetCurrentContext<StructureContext>();
                return structure->key == "mill" && structure->level == level;
            });
    }
};

TEST_F(Unlocking, AnEmptySaveEarnsItsMillByTouchAloneWithEveryCoinAccountedFor) {
    // Orders of a single sheaf let the whole harvest sell, whatever its size.
    EditSettings([](GameConfig& config) { config.game.minMaxAmountPerTrade[CurrencyType::Wheat] = {1, 1}; });
    BootWorld(std::string(kMill) + MillLevel(1, "00.00", "cost: {MoneyWorld001: 4}, delay: 3") + R"(
- {base: stations/seed_sack, position: [-14, 0, 3]}
- {name: Field, base: stations/wheat_field, position: [-8, 0, 4]}
- {name: Stall, base: stations/counter_1, with: {good1: Wheat}, position: [6, 0, -3]}
- {base: stations/customer_entry, position: [6, 0, -14]}
- {base: unlockers/build, with: {station: Field, key: field, title: Field, icon: goods/wheat, index: "00.-01"}}
- {base: unlockers/build, with: {station: Stall, key: stall, title: Stall, icon: goods/wheat, index: "00.-01"}}
)");
    const Ref<SellingPoint> stall = Find<SellingPoint>();
    // The starting money and, later, the harvest are measured and not assumed, so the final sum
    // holds for whatever a new save and the field provide.
    const uint64_t pocketMoney = Balance(kMoney);
    WalkTo({-14, 0, 2});
    StepSeconds(1);
    WalkTo({-11, 0, 2});
    StepSeconds(1);
    WalkTo({-11, 0, -1});
    StepSeconds(7);
    WalkTo({-11, 0, 2});
    WalkTo({-7.5, 0, 2});
    const uint64_t sheaves = Balance(CurrencyType::Wheat);
    ASSERT_GT(sheaves, 0u);

    WalkTo(stall->dropZone());
    ASSERT_TRUE(StepUntil([] { return Balance(CurrencyType::Wheat) == 0; }));
    WalkTo({9, 0, -4});
    WalkTo(stall->cashierZone());
    ASSERT_TRUE(StepUntil([&] { return stall->dropZone()->IsEmpty(); }, 90));
    StepSeconds(2);
    WalkTo(stall->moneyStack());
    StepSeconds(3);
    for (const Vec3 corner : {Vec3(0, 0, -5), Level(1)->GetTransform().Position()})
        WalkTo(corner);
    ASSERT_TRUE(StepUntil([&] { return FindObject("Mill").IsActive(); }));
    EXPECT_EQ(Balance(kMoney), pocketMoney + sheaves * uint64_t(Currency::Of(CurrencyType::Wheat).sellingPrice) - 4);
}

TEST_F(Unlocking, APaymentSurvivesARestartAndEndsInAMillAndTheNextOffer) {
    BootWithMill(MillLevel(1, "00.00", "cost: {MoneyWorld001: 100, Wood: 3}") +
                     MillLevel(2, "00.01", "cost: {MoneyWorld001: 250}"),
                 60);
    EXPECT_FALSE(FindObject("Mill").IsActive());
    EXPECT_FALSE(PartOf(2, "PricePlate").IsActive());
    WalkTo(Level(1));
    StepSeconds(3);
    EXPECT_EQ(Balance(kMoney), 0u);
    // Coins and wood count alike, unit by unit: 60 paid of 100 + 3.
    EXPECT_NEAR(PartOf(1, "Paid").GetComponent<Image>()->fillAmount, 60 / 103.0, 1e-4);

    Reboot();
    // What was paid stays paid: 100 - 60 leaves 40 to ask for, on the plate and in the mission
    // target alike.
    EXPECT_EQ(PartOf(1, "Value").GetComponent<Text>()->GetText(), "40");
    EXPECT_EQ(TargetOf(VerbType::Buy, 1)->currencyNeed->At(kMoney), 40u);
    StructureSpy spy;
    spy.Watch(ACurrencyUnlockerInteraction::onStructureBought, "bought");
    spy.Watch(ACurrencyUnlockerInteraction::onStructureUnlocked, "unlocked");
    ProgressionEvents::onCheckpoint.Add(spy, [&](const std::string& name) { spy.heard.push_back(name); });
    // 5 coins and 1 wood more than the 40 and 3 still owed, so that an overcharge would show.
    Datas().AddCurrency(kMoney, 45);
    Datas().AddCurrency(CurrencyType::Wood, 4);
    WalkTo(Level(1));
    StepSeconds(3);

    EXPECT_EQ(Balance(kMoney), 5u);
    EXPECT_EQ(Balance(CurrencyType::Wood), 1u);
    // The order is checked too: the unlocking is announced first, the checkpoint next, the
    // purchase last.
    EXPECT_THAT(spy.heard, ElementsAre("unlocked mill 1", testing::StrCaseEq("mill_Build"), "bought mill 1"));
    EXPECT_EQ(MillLevelInEffect(), 1);
    EXPECT_FALSE(PartOf(1, "Ruin").IsActive());
    EXPECT_EQ(Completion(), 1);
    EXPECT_FALSE(TargetOf(VerbType::Get, 1));
    EXPECT_EQ(TargetOf(VerbType::Get, 2)->currencyNeed->At(kMoney), 250u);
    EXPECT_TRUE(PartOf(2, "PricePlate").IsActive());
}

TEST_F(Unlocking, APurchaseIsOnTheDiskWithinASecond) {
    BootWithMill(MillLevel(1, "00.00") + MillLevel(2, "00.01", "cost: {MoneyWorld001: 250}"));
    Pay(1);
    ASSERT_EQ(Record().CurrentLevel(), 1u);
    // Nothing here asks for a save; the purchase itself must bring one about within the second.
    StepSeconds(1);
    const std::unique_ptr<GameDatas> disk = SaveOnDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->FindRecord("mill")->CurrentLevel(), 1u);
    EXPECT_EQ(disk->currencies.At(kMoney), 900u);
}

TEST_F(Unlocking, GoodsThatArePaidLeaveTheStackAndOthersStay) {
    BootWithMill(MillLevel(1, "00.00", "cost: {Wheat: 60}"));
    Give(Player(), CurrencyType::Wheat, 4);
    Give(Player(), CurrencyType::Flour, 1);
    WalkTo(Level(1));
    StepSeconds(2);
    EXPECT_EQ(Record().CurrentCosts()->At(CurrencyType::Wheat), 56u);
    ASSERT_EQ(Player().Stack()->size(), 1);
    EXPECT_TRUE(Player().Stack()->ContainCurrencyOfType(CurrencyType::Flour));
}

TEST_F(Unlocking, WhatIsOwnedFromTheStartSellsItsNextLevelAtThatLevelsPrice) {
    BootWithMill(MillLevel(1, "00.-01") + MillLevel(2, "00.03", "cost: {MoneyWorld001: 250}"), 30);
    EXPECT_EQ(MillLevelInEffect(), 1);
    // Reports step 00.02 as done on behalf of another structure, which puts level 2, numbered
    // 00.03, on sale.
    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.02", "other");
    WalkTo(Level(2));
    StepSeconds(2);
    Reboot();
    // 250 - 30, so the record took the price of level 2 and not that of level 1.
    EXPECT_EQ(Record().CurrentCosts()->At(kMoney), 220u);
    EXPECT_EQ(Completion(), 0);
}

TEST_F(Unlocking, APriceShownAgainReplacesItsRows) {
    BootWithMill(MillLevel(1, "00.00", "cost: {MoneyWorld001: 100, Wood: 4}"));
    CurrenciesUnlockerVisual& plate = *Level(1)->GetComponentInChildren<CurrenciesUnlockerVisual>();
    // Inactive rows count too, so old rows that were hidden instead of removed would bring the
    // number to 4.
    const auto rows = [&] { return plate.GetComponentsInChildren<CurrencyDisplayHandler>(Inactive::Include).size(); };
    ASSERT_EQ(rows(), 2u);
    plate.Init("Mill", Record().CurrentCosts());
    StepSeconds(0.1);
    EXPECT_EQ(rows(), 2u);
}

TEST_F(Unlocking, ALevelThatTheChainReachedEarlyOpensAfterTheOneBelowButLetsThePlayerStepOff) {
    BootWithMill(MillLevel(1, "00.-01") + MillLevel(2, "00.03_00.00") + MillLevel(3, "00.04"));
    // Puts level 3, numbered 00.04, next in the chain while level 2 is still unpaid. Its pay zone
    // must stay shut until the level below is bought.
    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.03", "other");
    EXPECT_FALSE(PartOf(3, "PayZone").IsActive());
    Pay(2);
    // Level 3 is on sale by now, but the player still stands where he paid for level 2, and 4.8
    // seconds pass without a further charge: 1000 - 100 = 900.
    StepSeconds(4.8);
    EXPECT_EQ(Record().State(), Locked);
    EXPECT_EQ(Balance(kMoney), 900u);
    Pay(3);
    EXPECT_EQ(MillLevelInEffect(), 3);
}

// The pause after a level is for a player who is still standing there; it does not wait for the next level's offer.
TEST_F(Unlocking, ALevelThatGoesOnSaleLongAfterTheOneBelowTakesMoneyAtOnce) {
    BootWithMill(MillLevel(1, "00.-01") + MillLevel(2, "00.01") + MillLevel(3, "00.03"));
    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.00", "other");
    Pay(2);
    WalkTo(Level(2)->GetTransform().Position() + Vec3(0, 0, -5));
    ASSERT_TRUE(StepUntil([&] { return MillLevelInEffect() == 2; }));
    StepSeconds(6);
    EXPECT_FALSE(PartOf(3, "PayZone").IsActive());

    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.02", "other");
    ASSERT_EQ(Record().State(), Locked);
    WalkTo(Level(3));
    // The first coins must leave within 0.6 seconds of his arrival. A pause counted from the
    // moment of the offer would take longer than that.
    EXPECT_TRUE(StepUntil([&] { return Balance(kMoney) < 900; }, 0.6));
}

TEST_F(Unlocking, ALoadReplaysOnlyTheSavedLevelAndHidesEveryRuin) {
    std::string second = MillLevel(2, "00.01");
    // The last brace closes the unlocker itself, so the insertion adds fields beside its with
    // block, not inside it. Level 2 thus gets a ruin of its own to hide.
    second.insert(second.rfind('}'), ", children: [name: Ruin], "
                                     "components: [CurrencyUnlockerStructureUpgrade: {m_ruineGO: ./Ruin}]");
    BootWithMill(MillLevel(1, "00.00") + second + MillLevel(3, "00.02"));
    EXPECT_TRUE(PartOf(2, "Ruin").IsActive());
    for (const int level : {1, 2, 3})
        Pay(level);
    // The load applies level 3 without replaying 1 and 2, so their ruins have to be hidden even
    // though their purchases do not run again.
    Reboot();
    EXPECT_TRUE(FindObject("Mill").IsActive());
    EXPECT_EQ(MillLevelInEffect(), 3);
    EXPECT_FALSE(PartOf(1, "Ruin").IsActive());
    EXPECT_FALSE(PartOf(2, "Ruin").IsActive());
    EXPECT_EQ(Completion(), 3);
}

TEST_F(Unlocking, AReplacementCountsOnceMovesTheChainOnAndStaysAfterEveryLoad) {
    // Grand starts inactive and shares the key mill, so both stations are levels of one record.
    // Level 2 swaps them and level 3 upgrades Grand. Mill must then stay away after a load,
    // although its own build step is still in the chain.
    BootWithMill(MillLevel(1, "00.00") + R"(
- {name: Grand, base: stations/mill, position: [0, 0, 7], active: false}
- name: Unlock2
  base: unlockers/replace
  with: {station: Grand, replaces: Mill, key: mill, level: 2, title: Mill, icon: goods/flour, index: "00.01",
         cost: {MoneyWorld001: 10}}
- name: Unlock3
  base: unlockers/upgrade
  with: {station: Grand, key: mill, level: 3, title: Mill, icon: goods/flour, index: "00.02", cost: {MoneyWorld001: 10}}
)");
    Pay(1);
    for (const int level : {2, 3}) {
        Pay(level);
        Reboot();
        EXPECT_FALSE(FindObject("Mill").IsActive()) << level;
        EXPECT_TRUE(FindObject("Grand").IsActive()) << level;
        EXPECT_EQ(Completion(), level);
    }
}

TEST_F(Unlocking, ABuildAsksForARatingAndNothingIsPaidBehindThePopup) {
    BootWithMill(MillLevel(1, "00.00", "rating: true, cost: {MoneyWorld001: 100}") + MillLevel(2, "00.01"));
    Pay(1);
    // The popup is due later than 3.9 seconds after the purchase. By 8.9 it is up, and the
    // player's time on the next plate has cost him nothing.
    StepSeconds(3.9);
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
    Teleport(Player(), Level(2)->GetTransform().Position());
    StepSeconds(5);
    EXPECT_TRUE(UIManager::Instance()->activePopup().As<RatingPopup>());
    EXPECT_EQ(Balance(kMoney), 900u);
}

TEST_F(Unlocking, ALevelThatCostsNothingShowsAFullPlate) {
    BootWithMill(MillLevel(1, "00.00", "cost: {MoneyWorld001: 0}"));
    // Paid over total would be 0 / 0 here; the plate must come out full instead.
    EXPECT_EQ(PartOf(1, "Paid").GetComponent<Image>()->fillAmount, 1);
}

TEST_F(Unlocking, ALevelThatIsOnlyAnnouncedTakesNothingUntilTheCameraComesToOpenIt) {
    // Written out in full because MillLevel sets reveal to false, and this test waits for the
    // camera to move.
    BootWithMill(R"(
- name: Unlock1
  base: unlockers/build
  with: {station: Mill, key: mill, title: Mill, icon: goods/flour, index: "00.01", cost: {MoneyWorld001: 10}}
  components: [CurrencyUnlockerStructureBuild: {m_lockNextFarm: true}]
)");
    // The state is set by hand: the plate is visible, yet standing on it for a second leaves the
    // 1000 untouched.
    Record().SetState(Showed);
    WalkTo(Level(1));
    StepSeconds(1);
    EXPECT_TRUE(PartOf(1, "PricePlate").IsActive());
    EXPECT_EQ(Balance(kMoney), 1000u);

    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.00", "other");
    EXPECT_TRUE(StepUntil([] { return CameraManager::Instance()->isMovingToTarget(); }, 0.5));
    EXPECT_FALSE(Datas().hasNewFarmReadyToUnlock);
    Pay(1);
    EXPECT_TRUE(Datas().hasNewFarmReadyToUnlock);
}

class Renovating : public Unlocking {
protected:
    /// Level 2 is paid for and has that long to go; level 3 follows it.
    void Begin(int seconds) {
        BootWithMill(MillLevel(1, "00.-01") +
                     MillLevel(2, "00.01", fmt::format("cost: {{MoneyWorld001: 100}}, delay: {}", seconds)) +
                     MillLevel(3, "00.02"));
        CurrenciesUnlockerInteractable::onAnyUnlockDone("00.00", "other");
        Pay(2);
    }
    static float TimeLeft() { return Record().CurrentUnlockTime(); }
};

TEST_F(Renovating, ItRunsOnRealTimeAndAPlayerWhoNeverLeftFinishesIt) {
    Begin(10);
    // The same step reported again must not disturb a renovation under way.
    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.00", "other");
    EXPECT_EQ(Record().State(), Renovation);
    EXPECT_EQ(MillLevelInEffect(), 1);
    // With the scale at 0 game time stands still, and the countdown must run all the same. After
    // 9.5 of 10 seconds the half that is left is shown rounded up as 00:01.
    Time::SetScale(0);
    StepSeconds(9.5);
    EXPECT_EQ(PartOf(2, "Countdown").GetComponentInChildren<Text>()->GetText(), "00:01");
    EXPECT_FALSE(TargetOf(VerbType::Get, 2));
    Time::SetScale(1);
    StepSeconds(1);
    // At 10.5 seconds the time is up and the finish is offered, but the mill is still at level 1.
    // The player has stood there since paying, and that completes it by second 12 without a new
    // step onto the plate.
    EXPECT_TRUE(TargetOf(VerbType::Get, 2));
    EXPECT_EQ(MillLevelInEffect(), 1);
    StepSeconds(1.5);
    EXPECT_EQ(MillLevelInEffect(), 2);
    EXPECT_FALSE(PartOf(2, "Scaffold").IsActive());
    EXPECT_FALSE(PartOf(2, "FinishMarker").IsActive());
}

TEST_F(Renovating, TimeAwayCountsOnceHoweverThePlayerLeft) {
    // 2000 seconds outlast all the absences below together, about 600, so the renovation does not
    // end midway.
    Begin(2000);
    const auto inBackground = [&](bool losesFocus, bool pauses) {
        m_engine->SetFocused(!losesFocus);
        m_engine->SetPaused(pauses);
        m_clock.Advance(60);
        m_engine->SetPaused(false);
        m_engine->SetFocused(true);
    };
    const std::pair<const char*, std::function<void()>> absences[] = {
        {"focus", [&] { inBackground(true, false); }},
        {"pause", [&] { inBackground(false, true); }},
        {"both", [&] { inBackground(true, true); }},
        {"a window behind others",
         [&] {
             m_engine->SetFocused(false);
             // Out of focus but not paused: frames go on here, so the time passes in them and must
             // not be added again on return.
             StepSeconds(10);
             m_engine->SetFocused(true);
         }},
        {"restart", [&] { Reboot(400); }},
        {"another world",
         [&] {
             GameManager::Instance()->GoToWorld(1, false);
             StepSeconds(10);
             GameManager::Instance()->GoToWorld(0, false);
         }},
    };
    for (const auto& [name, beAway] : absences) {
        // The moment at which the work is due, now plus the time left, must not move. An absence
        // of 60 seconds that counted twice would make it 60 seconds earlier, one that did not
        // count 60 seconds later.
        const double due = m_clock.Now() + TimeLeft();
        beAway();
        Step(5);
        EXPECT_NEAR(m_clock.Now() + TimeLeft(), due, 1.2) << name;
    }
}

TEST_F(Renovating, OneThatRanOutWaitsForThePlayerAfterEveryRestart) {
    Begin(600);
    // 700 seconds away outlast the 600. The second restart adds no time and checks that a finished
    // renovation is still waiting.
    for (const double away : {700, 0}) {
        Reboot(away);
        EXPECT_EQ(Record().State(), Renovation);
        EXPECT_TRUE(TargetOf(VerbType::Get, 2));
    }
    Teleport(Player(), Level(2)->GetTransform().Position());
    StepSeconds(2);
    EXPECT_EQ(MillLevelInEffect(), 2);
}

TEST_F(Renovating, BuiltAutomaticallyDuringALoadItStillOpensTheNextStep) {
    EditSettings([](GameConfig& config) { config.game.buildStructureAutomaticallyAfterBuy = true; });
    Begin(600);
    // The 600 seconds run out while the game is away, so the build happens during the load without
    // a visit to the plate. Level 3 must go on sale all the same.
    Reboot(700);
    EXPECT_EQ(MillLevelInEffect(), 2);
    EXPECT_EQ(Record().State(), Locked);
    EXPECT_EQ(Completion(), 1);
}

TEST_F(Renovating, AVideoAndTheDebugButtonShortenIt) {
    Begin(2030);
    StepSeconds(1);
    const Ref<ZorvikButton> skip = PartOf(2, "SkipRenovation").GetComponent<ZorvikButton>();
    EXPECT_EQ(skip->TitleText(), "Skip 15:00");
    Gestures::Tap(skip);
    StepSeconds(9);
    // 2030 less the 1 and 9 seconds stepped and the 900 of the skip makes 1120.
    EXPECT_NEAR(TimeLeft(), 1120, 0.5);
    GameManager::onRenovButtonClick();
    StepSeconds(30.5);
    // 1120 - 30.5 would be about 1089.5, so a title of 01:30 means that the debug button took off
    // 1000. The title shows what a video would save now, the 90 seconds left and not 15:00.
    EXPECT_EQ(skip->TitleText(), "Skip 01:30");
    StepSeconds(60);
    EXPECT_FALSE(skip->GetObject().IsActive());
}

TEST_F(Unlocking, AHelperIsOfferedHiredOnceAndBackInSilenceAfterARestart) {
    // The helper's 00.01 sits between the two mill levels, so buying level 1 offers him and hiring
    // him puts level 2 on sale.
    BootWithMill(MillLevel(1, "00.00") + MillLevel(2, "00.02") +
                 "- {base: unlockers/helper, with: {upgrade: upgrades/helpers/miller, index: '00.01'}}");
    const std::string key = Find<HelperUnlocker>()->helperUpgradeAsset()->saveKey();
    EXPECT_EQ(Record(key).State(), None);
    Pay(1);
    EXPECT_EQ(Record(key).State(), Locked);
    EXPECT_EQ(Record(key).CurrentCosts()->At(kMoney), Find<HelperUnlocker>()->helperUpgradeAsset()->basePrice());
    EXPECT_EQ(Record().State(), Unlocked);

    StructureSpy spy;
    spy.Watch(ACurrencyUnlockerInteraction::onStructureUnlocked, "unlocked");
    // Sets the state directly instead of paying. The chain moves on in the same call, while
    // onStructureUnlocked follows between 2.2 and 2.3 seconds later.
    Record(key).SetState(Unlocked);
    EXPECT_EQ(Record().State(), Locked);
    StepSeconds(2.2);
    EXPECT_TRUE(spy.heard.empty());
    StepSeconds(0.1);
    EXPECT_THAT(spy.heard, ElementsAre("unlocked " + key + " 1"));

    CurrenciesUnlockerInteractable::onAnyUnlockDone("00.00", "other");
    EXPECT_THAT(Datas().helperToBeRevealedSaveKeyList, ElementsAre(key));
    // The first pass checks this run, the second the one after a restart: still a single worker,
    // and a completion of 2 for the mill's level 1 and the helper.
    for (int run = 0; run < 2; ++run, Reboot()) {
        EXPECT_EQ(Record(key).State(), Unlocked);
        EXPECT_EQ(World::Get().FindAll<WorkerEM>().size(), 1u);
        EXPECT_EQ(Completion(), 2);
    }
}

TEST_F(Unlocking, TheBridgeAnnouncesTheNextWorldUntilTheWorldMapHasBeenUsed) {
    BootWithMill(R"(
- {base: stations/bridge, position: [10, 0, 0]}
- name: Unlock1
  base: unlockers/build
  with: {station: Bridge, key: bridge, title: Bridge, icon: ui/map, pop: false, index: "00.00", cost: {MoneyWorld001: 9}}
)");
    Teleport(Player(), Level(1)->GetTransform().Position());
    ASSERT_TRUE(StepUntil([] { return Datas().hasNewFarmReadyToUnlock; }));
    int events = 0;
    *BridgeInteractable::onBridgeBuild += {World::Get(), [&] { ++events; }};
    // The event comes within 1.1 seconds and must not depend on game time, which stands still
    // here.
    Time::SetScale(0);
    StepSeconds(1.1);
    EXPECT_EQ(events, 1);

    for (const bool hasLearnt : {false, true}) {
        // Cleared before the restart, so that a true value has to come from the load. A milestone
        // of -1 stands for a lesson learnt, 0 for one still open.
        Datas().hasNewFarmReadyToUnlock = false;
        Datas().OnMilestoneSet(BridgeInteractable::kWorldMapLesson, hasLearnt ? -1 : 0);
        Reboot();
        EXPECT_TRUE(Find<BridgeInteractable>()->IsBuilt());
        EXPECT_NE(Datas().hasNewFarmReadyToUnlock, hasLearnt);
    }
}

TEST_F(Unlocking, LeavingCountsAsAJourneyByCarOnlyInTheRunThatBoughtIt) {
    BootWithMill(R"(
- {base: stations/car, position: [10, 0, 0]}
- name: Unlock1
  base: unlockers/build
  with: {station: Car, key: mill, title: Car, icon: ui/map, pop: false, index: "00.00", cost: {MoneyWorld001: 9}}
)");
    const auto journeysOnLeaving = [] {
        StructureSpy spy;
        spy.Watch(AInteractable::onInteractMissionEvent, "used");
        QuitWorldPopup::onQuitMap();
        return spy.heard.size();
    };
    EXPECT_EQ(journeysOnLeaving(), 0u);
    Pay(1);
    EXPECT_EQ(journeysOnLeaving(), 1u);
    // The purchase now belongs to an earlier run, so leaving sends no such event, although the
    // save still has the car.
    Reboot();
    EXPECT_EQ(journeysOnLeaving(), 0u);
}

TEST_F(Unlocking, TheLastPurchaseEndsTheGameAndTellsVisitorsOfMoreToCome) {
    BootWithMill(R"(
- {base: stations/coming_soon, position: [10, 0, 0]}
- name: Unlock1
  base: unlockers/build
  with: {station: ComingSoon, key: end, title: Balloon, icon: ui/map, index: "00.00", cost: {MoneyWorld001: 9}}
  components: [GameEndedAfterUnlock: {m_currenciesUnlockerInteractable: .}]
)");
    int endings = 0;
    ProgressionEvents::onGameEnded.Add(World::Get(), [&] { ++endings; });
    const Ref<WorldMessageDisplay> message =
        FindObject("ComingSoon").Find("Message")->GetComponent<WorldMessageDisplay>();
    WalkTo(Level(1));
    StepSeconds(3);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(message->IsPlaying());
    StepSeconds(5);
    EXPECT_FALSE(message->IsPlaying());
}

// A long name widens the ribbon beyond the plate; its ends are as much a part of the plate as its corners.
TEST_F(Unlocking, StandingAnywhereOnThePlateOrItsRibbonPays) {
    // Price and purse are both a million, so neither runs out while eight places are tried in
    // turn.
    BootWithMill(R"(
- name: Unlock1
  base: unlockers/build
  with: {station: Mill, key: mill, title: The mill on the far hill, icon: goods/flour, reveal: false, index: "00.00",
         cost: {MoneyWorld001: 1000000}}
)",
                 1000000);
    StepSeconds(1);
    const RectTransform& plate = *RectTransform::Of(PartOf(1, "PlateCanvas"));
    const RectTransform& ribbon = *RectTransform::Of(PartOf(1, "Ribbon"));
    // Guards the premise: if the ribbon were no wider than the plate, its end points would test
    // nothing new.
    ASSERT_GT(ribbon.Size().x, plate.Size().x + 100);
    // A step inside the edge: the player stops within a few centimetres of where he is sent.
    const auto spotsOn = [](const RectTransform& rect, std::initializer_list<Vec2> places) {
        const Rect area = rect.LocalRect();
        const Vec2 inset(0.2f / rect.WorldScale().x);
        std::vector<Vec3> spots;
        for (const Vec2 place : places)
            spots.push_back(rect.TransformPoint(Vec3(glm::mix(area.min + inset, area.max - inset, place), 0)));
        return spots;
    };
    std::vector<Vec3> spots = spotsOn(plate, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0}});
    std::ranges::copy(spotsOn(ribbon, {{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}}), std::back_inserter(spots));

    for (const Vec3 spot : spots) {
        WalkTo(spot);
        const uint64_t before = Balance(kMoney);
        EXPECT_TRUE(StepUntil([&] { return Balance(kMoney) < before; }, 0.6))
            << "nothing paid at " << spot.x << ", " << spot.z;
        // Steps off between places, so that each one has to start a payment by itself.
        WalkTo(spot + Vec3(0, 0, -4));
    }
}

// Each row's number is read on its own, and none hides under the name hanging from the plate.
TEST_F(Unlocking, APriceOfTwoCostsShowsRowsApartAndClearOfTheRibbon) {
    BootWithMill(MillLevel(1, "00.00", "cost: {MoneyWorld001: 150, Wood: 12}"));
    StepSeconds(1);
    // How far across the ground, from the far edge toward the camera, a painted rectangle reaches.
    const auto depthOf = [](const RectTransform& rect, const Rect& area) {
        // Local y may run toward the camera or away from it, depending on how the plate lies, so
        // the two ends are put in order by z.
        const float a = rect.TransformPoint(Vec3(area.min, 0)).z;
        const float b = rect.TransformPoint(Vec3(area.max, 0)).z;
        return std::pair(std::min(a, b), std::max(a, b));
    };
    std::vector<std::pair<float, float>> rows;
    for (const Ref<Text>& text : PartOf(1, "Prices").GetComponentsInChildren<Text>())
        rows.push_back(depthOf(text->GetRect(), text->PaintedRect()));
    ASSERT_EQ(rows.size(), 2u);
    // In order of their lower z, the rows are apart if the first ends before the second begins,
    // with 0.005 allowed for contact.
    std::ranges::sort(rows);
    EXPECT_LE(rows[0].second, rows[1].first + 0.005f) << "the rows overlap";
    const RectTransform& ribbon = *RectTransform::Of(PartOf(1, "Ribbon"));
    const auto [ribbonNear, ribbonFar] = depthOf(ribbon, ribbon.LocalRect());
    for (const auto& [near, far] : rows)
        EXPECT_TRUE(far <= ribbonNear || near >= ribbonFar) << "a row lies under the ribbon";
}

TEST_F(Unlocking, NoTuftOrFlowerReachesOntoAPlateEvenWhileItSwellsUnderThePlayer) {
    // The plate stands at the edge of the mill's yard. The tufts are as tall as any world plants them.
    BootWithMill(MillLevel(1, "00.00") + R"(
- name: Meadow
  components: [Scatter: {layers: [{models: [nature/tuft, nature/flower], box: [0, 0, 30, 30], density: 8,
                                   scale: [1.4, 2]}]}]
)");
    constexpr float kSwelling = 1.15f;
    const SceneObject& plate = PartOf(1, "PlateCanvas");
    const Vec2 half = RectTransform::Of(plate)->Size() * kSwelling / 2.0f;
    const float corner = plate.GetComponent<RoundedImage>()->radius * kSwelling;
    const float unitsPerMetre = 1 / plate.GetTransform().WorldScale().x;

    const std::vector<Scatter::Item>& items = Find<Scatter>("Meadow")->Items();
    ASSERT_GT(items.size(), 5000u);
    for (const Scatter::Item& item : items) {
        const Vec3 extent = glm::max(glm::abs(item.mesh->bounds.min), glm::abs(item.mesh->bounds.max));
        // The radius of a circle around the item's origin that covers it however it is turned
        // about the vertical, times its scale and in canvas units. It errs on the large side, so
        // an item that passes is clear of the plate.
        const float reach = glm::length(Vec2(extent.x, extent.z)) * glm::length(Vec3(item.pose[0])) * unitsPerMetre;
        // How far the middle of the thing is outside the plate's rounded rectangle.
        const Vec2 beyondCorner =
            glm::abs(Vec2(plate.GetTransform().InverseTransformPoint(item.pose[3]))) - half + corner;
        // Say half is 100 each way, corner 20 and a thing sits at (130, 0). Then beyondCorner is
        // (50, -80), its positive part has length 50, and 50 - 20 = 30 is the distance from the
        // edge. Inside the plate the result is negative.
        const float outside = glm::length(glm::max(beyondCorner, 0.0f)) +
                              std::min(std::max(beyondCorner.x, beyondCorner.y), 0.0f) - corner;
        ASSERT_GT(outside, reach) << "at " << item.pose[3].x << ", " << item.pose[3].z;
    }
}

} // namespace
} // namespace Zorvik
