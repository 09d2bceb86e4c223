/*
 * Follows electricity from the purchase of the wheel to the summary at the end of a run. Buying
 * the wheel opens a tutorial, closing it makes power available, and each visit to the pump then
 * starts a run or refills the one in progress. BootFarm, BuyWheel, Dismiss and Pump are these
 * steps in the order they must be taken, and BootWithPower joins the first three. The remaining
 * time and the glow are global state, so several tests check what becomes of them after a restart
 * or a change of world.
 */
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "progression/worlds/GameManager.h"
#include "screens/electricity/ElectricityPopups.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/electricity/Electricity.h"
#include "stations/electricity/WaterWheelInteractable.h"
#include "support/Gestures.h"
#include "support/StationTest.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/windows/UIManager.h"
#include "world/visuals/InstancedRenderer.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

// These spots belong to the station positions in BootFarm: the pump lies in front of the wheel at
// [4, 0, 5], the hopper beside the mill at [-3, 0, 5], and kAway is out of reach of both.
constexpr Vec3 kPump{5, 0, 3.5f};
constexpr Vec3 kHopper{-5.4f, 0, 3};
constexpr Vec3 kAway{0, 0, 0};
constexpr float kRun = 12;

class WaterWheel : public StationTest {
protected:
    /// The mill stands from the start, and the wheel is on sale.
    void BootFarm() {
        // The length of a run is set before the world boots, so that the checks can count with
        // kRun. The money is exactly the wheel's price of 10, which leaves nothing to spend on
        // anything else first.
        EditSettings([](GameConfig& config) { config.game.electricityDuration = kRun; });
        EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 10; });
        BootWorld(R"(
            - {base: stations/mill, position: [-3, 0, 5]}
            - {base: stations/water_wheel, position: [4, 0, 5]}
            - base: unlockers/build
              with: {station: Mill, key: mill, title: Mill, icon: goods/flour, index: '00.-01', cost: {MoneyWorld001: 1}}
            - base: unlockers/build
              with: {station: WaterWheel, key: wheel, title: Wheel, icon: ui/bolt, index: '00.00', cost: {MoneyWorld001: 10}}
        )");
        StepSeconds(1);
    }

    // Returns with the tutorial still open. Power is not available until Dismiss has closed it.
    void BuyWheel() {
        WalkTo({4, 0, 2});
        ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->HaveAnActivePopup(); }));
    }

    void Dismiss(std::string_view button) {
        StepSeconds(3);
        Gestures::Tap(FindObject(button));
        ASSERT_TRUE(StepUntil([] { return !UIManager::Instance()->HaveAnActivePopup(); }, 1));
    }

    void BootWithPower() {
        BootFarm();
        BuyWheel();
        Dismiss("GotIt");
    }

    // A visit refills the run only once, so he has to leave before he can use the wheel again. The
    // wait is for more than 11.9 of the 12 seconds, which a run already in progress reaches only
    // by being refilled.
    void Pump() {
        WalkTo(kAway);
        WalkTo(kPump);
        ASSERT_TRUE(StepUntil([] { return Electricity::RemainingDuration() > kRun - 0.1f; }, 2));
    }

    /// The share of the mill's cable that is hidden.
    float HiddenCable() {
        const Ref<InstancedRenderer> cable = Find<InstancedRenderer>("Cable");
        // The cable can be clipped from both ends. The two parts are added and capped at 1, so a
        // cable clipped fully at both ends counts as hidden once, not twice.
        return std::min(cable->GetFloat("_ClipIn") + cable->GetFloat("_ClipOut"), 1.0f);
    }
    // Requires that a summary popup exists, since the rows are searched for inside it.
    auto SummaryRows() { return Find<ElectricityPopup>()->GetComponentsInChildren<CurrencyDisplayHandler>(); }
    static float Glow() { return ShaderGlobals::GetFloat(WaterWheelInteractable::ELECTRICITY_INTENSITY); }
};

TEST_F(WaterWheel, ItWorksAndDrawsItsCablesOnceItsTutorialIsClosedAndAgainAfterARestart) {
    BootFarm();
    BuyWheel();
    // He is on the pump before the tutorial is closed and doesn't move afterwards. Closing it must
    // therefore start the run without a new visit.
    Teleport(Player(), kPump);
    StepSeconds(2);
    EXPECT_FALSE(Electricity::IsAvailable());
    EXPECT_FALSE(Electricity::IsActive());
    EXPECT_EQ(HiddenCable(), 1);

    Dismiss("GotIt");
    StepSeconds(2);
    EXPECT_TRUE(Electricity::IsActive());
    EXPECT_THAT(HiddenCable(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    Reboot();
    StepSeconds(0.5);
    EXPECT_FALSE(Electricity::IsActive());
    // After a restart the cable is complete within half a second, though it was only partly drawn
    // two seconds after the first activation. The run itself isn't carried over, but the wheel
    // still works.
    EXPECT_EQ(HiddenCable(), 0);
    Pump();
}

TEST_F(WaterWheel, ATutorialThatIsAlreadyOpenStillSwitchesItOn) {
    BootFarm();
    // The tutorial is opened by hand first, so the wheel's own attempt to open it is refused with
    // the one error taken below. Closing the popup that was already there must still switch the
    // power on.
    UIManager::Instance()->OpenPopup<ElectricityTutoPopup>();
    FindObject("WaterWheel").SetActive(true);
    Find<WaterWheelInteractable>()->Build();
    Dismiss("GotIt");
    EXPECT_EQ(TakeErrors("already opened"), 1);
    EXPECT_TRUE(Electricity::IsAvailable());
}

TEST_F(WaterWheel, AMachineBoughtAfterItDrawsItsCableFromItsOwnEnd) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 10; });
    BootWorld(R"(
        - {base: stations/mill, position: [0, 0, 6]}
        - {base: stations/water_wheel, position: [9, 0, 5]}
        - base: unlockers/build
          with: {station: WaterWheel, key: wheel, title: Wheel, icon: ui/bolt, index: '00.-01', cost: {MoneyWorld001: 1}}
        - base: unlockers/build
          with: {station: Mill, key: mill, title: Mill, icon: goods/flour, index: '00.00', cost: {MoneyWorld001: 10}}
    )");
    WalkTo({0, 0, 3.2f});
    ASSERT_TRUE(StepUntil([&] { return HiddenCable() < 0.5f; }));
    // All of the hidden part is on the _ClipIn side, so the cable grows from one end only.
    EXPECT_EQ(Find<InstancedRenderer>("Cable")->GetFloat("_ClipOut"), 0);
    EXPECT_TRUE(StepUntil([&] { return HiddenCable() == 0; }));
    EXPECT_TRUE(FindObject("Mill").Find("Power/Pole")->IsActive());
}

TEST_F(WaterWheel, ARunIsRefilledOnceAVisitAndEachEndsWithItsOwnSummary) {
    BootWithPower();
    int made = 0;
    int starts = 0;
    StructureSpy spy;
    spy.Watch(AInteractable::onInteractMissionEvent, "used");
    CurrencyConverter::onCurrencyProducedFromElectricity.Add(Player(), [&] { ++made; });
    Electricity::onElectricityStart.Add(Player(), [&] { ++starts; });

    Pump();
    EXPECT_EQ(Sounding("PowerUp"), 1);
    Give(Player(), Wheat, 4);
    WalkTo(kAway);
    WalkTo(kHopper);
    StepSeconds(1);
    Pump();
    // Both visits count as uses, but the second only refills the run, so the start event is heard
    // just once.
    EXPECT_EQ(spy.heard.size(), 2u);
    StepSeconds(3.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Glow(), 1);
    // Between 8.4 and 8.5 seconds are left here, since Pump returns with more than 11.9. The
    // display rounds them up to 9.
    EXPECT_EQ(Find<Text>("Seconds")->GetText(), "00:09");

    ASSERT_TRUE(StepUntil([] { return !Electricity::IsActive(); }, kRun));
    StepSeconds(1);
    EXPECT_EQ(Glow(), 0);
    ASSERT_EQ(SummaryRows().size(), 1u);
    EXPECT_EQ(SummaryRows()[0]->currencytype, Flour);
    EXPECT_EQ(SummaryRows()[0]->GetComponentInChildren<Text>()->GetText(), std::to_string(made));
    EXPECT_FALSE(FindObject("NoProduction").IsActive());

    // A run that ends behind the open summary is dropped.
    Electricity::SetRemainingDuration(0.1f);
    Dismiss("Continue");
    EXPECT_EQ(TakeErrors("already opened"), 1);

    // The wheat was used up earlier, so this run makes nothing. Its empty list also shows that the
    // flour of the first run isn't carried into a later summary.
    Pump();
    StepSeconds(kRun + 1);
    EXPECT_TRUE(SummaryRows().empty());
    EXPECT_TRUE(FindObject("NoProduction").IsActiveInHierarchy());
}

TEST_F(WaterWheel, AJourneyEndsTheRunWithNoSummaryAndPutsOutTheGlow) {
    BootWithPower();
    Pump();
    GameManager::Instance()->GoToWorld(1, true);
    // Five seconds are far less than the twelve of a run, so it is the journey that ended it and
    // not the clock.
    StepSeconds(5);
    EXPECT_FALSE(Electricity::IsActive());
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
    EXPECT_EQ(Glow(), 0);
    // The event is static and outlives the world, so listeners that stayed behind would still be
    // called in the next one.
    EXPECT_FALSE(WaterWheelInteractable::onElectricityAvailable.HasListeners());
}

TEST_F(WaterWheel, ThePowerStaysInTheWorldOfItsWheel) {
    BootWithPower();
    // The reference is kept through both journeys, so the indicator must be the same object
    // throughout and only be switched on and off.
    const SceneObject& indicator = FindObject("Electricity");
    ASSERT_TRUE(indicator.IsActive());

    GameManager::Instance()->GoToWorld(1, true);
    StepSeconds(5);
    EXPECT_FALSE(Electricity::IsAvailable()) << "this world has no wheel";
    EXPECT_FALSE(indicator.IsActive());

    GameManager::Instance()->GoToWorld(0, true);
    StepSeconds(5);
    EXPECT_TRUE(Electricity::IsAvailable());
    EXPECT_TRUE(indicator.IsActive());
    Pump();
}

TEST_F(WaterWheel, OnlyAStopDuringARunCancelsIt) {
    BootWorld();
    std::vector<std::string> heard;
    Electricity::onElectricityStart.Add(Player(), [&heard] { heard.emplace_back("start"); });
    Electricity::onElectricityProgress.Add(Player(),
                                           [&heard](float left) { heard.push_back(fmt::format("{:.0f}", left)); });
    Electricity::onElectricityEnd.Add(Player(),
                                      [&heard](bool cancel) { heard.emplace_back(cancel ? "cancel" : "end"); });

    Electricity::StopElectricity();
    // Nothing is stepped between the calls, so each entry comes from a call and not from time
    // running down. The first 5 gives "5" and "start", the repeated 5 gives nothing, 9 only
    // reports progress, 0 ends the run, and 3 begins another. The stop before any run is silent,
    // while the last one reports 0 and then a cancel.
    for (const float seconds : {5.0f, 5.0f, 9.0f, 0.0f, 3.0f})
        Electricity::SetRemainingDuration(seconds);
    Electricity::StopElectricity();
    EXPECT_THAT(heard, testing::ElementsAre("5", "start", "9", "0", "end", "3", "start", "0", "cancel"));
}

} // namespace
} // namespace Zorvik
