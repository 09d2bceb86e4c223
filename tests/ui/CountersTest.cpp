/*
 * Checks how numbers and gains are shown: counters that jump or count, floating numbers that merge
 * or stack, and icons that fly to a target and pay a currency on arrival. Each case spawns a
 * display or uses the shared UIFlyToTargetManager, lets a chosen amount of time pass, and compares
 * text, positions or balances. The timings matter, since many checks sit just before or just after
 * a moment at which the display changes. Balances and config are read through the current
 * GameDatas and GameConfig.
 */
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/counters/CounterDisplayBubble.h"
#include "ui/flying/FlyingNumber.h"
#include "ui/flying/FlyingNumberManager.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

using Counters = InterfaceTest;
using FloatingNumbers = InterfaceTest;
using FlyingIcons = InterfaceTest;

TEST_F(Counters, ASmallChangeLandsAtOnceAndALargeOrHastyOneIsCounted) {
    struct Case {
        // The pause is the time between the previous update and the tested one; seconds is how
        // long the count should take, with 0 meaning that it lands at once.
        float from, to;
        double pause, seconds;
    };
    const auto counter = Spawn<CounterDisplay>("base: ui/kit/counter");
    // Both size and haste decide. 1000 to 1020 after 0.2 s lands at once, yet the same step after
    // 0.05 s is counted for 0.5 s. From 0, a change of 3 is small and a change of 6 is not.
    for (const Case change : {Case{1000, 1020, 0.2, 0},
                              {1000, 1500, 0.2, 1.5},
                              {1000, 1020, 0.05, 0.5},
                              {0, 3, 0.2, 0},
                              {0, 6, 0.2, 0.5},
                              {200, 100, 0.2, 1}}) {
        SCOPED_TRACE(fmt::format("{} to {}", change.from, change.to));
        counter->SetValueInstant(change.from);
        // Repeats the same value through UpdateValue, so that the pause which follows is measured
        // from an ordinary update and not only from the instant set.
        counter->UpdateValue(change.from);
        StepSeconds(change.pause);

        const double start = Time::Now();
        bool isDone = false;
        counter->UpdateValue(change.to, {}, {}, {.prefix = "x"}, {counter, [&] { isDone = true; }});
        ASSERT_TRUE(StepUntil([&] { return isDone; }));
        EXPECT_NEAR(Time::Now() - start, change.seconds, 0.04);
        EXPECT_EQ(counter->CounterText(), fmt::format("x{}", change.to));
        EXPECT_EQ(counter->CurrentValue(), change.to);
    }
}

TEST_F(Counters, ANewTargetIsCountedFromTheNumberShown) {
    const auto counter = Spawn<CounterDisplay>("base: ui/kit/counter");
    counter->UpdateValue(100, 1.0f);
    StepSeconds(0.5);
    counter->UpdateValue(0, 1.0f);
    StepSeconds(0.5);
    // Halfway to 100 the counter shows 50, and halfway from there to 0 it shows 25. Counting from
    // the old target of 100 would give 50 here.
    EXPECT_EQ(counter->CounterText(), "25");

    // The count toward 0 still has half a second to run. Waiting a full second shows that the
    // instant value ended it and is not overwritten.
    counter->SetValueInstant(1234, true, {.suffix = "!", .useEngineeringNotation = true});
    StepSeconds(1);
    EXPECT_EQ(counter->CounterText(), "1.23K!");
}

TEST_F(Counters, TheBubbleAddsUpChangesAndOutlivesTheLastByItsLifetime) {
    const auto counter = Spawn<CounterDisplay>(R"(
        base: ui/kit/counter
        components: [CounterDisplay: {showCounterBubble: true, m_counterBubble: ./Difference}]
        children: [base: ui/kit/counter_bubble])");
    const auto bubble = Find<Canvas>("Difference");
    const auto text = bubble->GetComponentInChildren<Text>();
    counter->UpdateValue(10);
    StepSeconds(1.5);
    counter->UpdateValue(15);
    StepSeconds(1.9);
    // The second change came 1.9 s ago and the first 3.4 s ago. The bubble is still on with 10 + 5
    // in it, so a new change extends its life, and 2.4 s after the last one it is gone.
    EXPECT_EQ(text->GetText(), "+15");
    EXPECT_TRUE(bubble->IsEnabled());
    StepSeconds(0.5);
    EXPECT_FALSE(bubble->IsEnabled());

    counter->UpdateValue(16);
    // The sum starts afresh once the bubble has gone: 16 - 15 gives +1, not +16.
    EXPECT_EQ(text->GetText(), "+1");
}

TEST_F(FloatingNumbers, GainsOfOneKindMergeWhileOthersStackAndAllAreReused) {
    const auto manager = Spawn<FlyingNumberManager>("base: ui/kit/floating_numbers");
    const auto showing = [&] {
        std::vector<std::string> numbers;
        for (const Ref<FlyingNumber>& number : manager->GetComponentsInChildren<FlyingNumber>()) {
            // Finished numbers stay under the manager for reuse, so those not playing have to be
            // left out of the list.
            if (number->isPlaying)
                numbers.push_back(fmt::format("{} at {:.0f}", number->GetComponentInChildren<Text>()->GetText(),
                                              number->MovedTfm()->LocalPosition().y));
        }
        return numbers;
    };

    manager->ShowNumber(5, 1, false, false);
    manager->ShowNumber(-2, 2, false, false);
    StepSeconds(0.4);
    manager->ShowNumber(7, 1, false, false);
    StepSeconds(0.4);
    // 5 and 7 share the second argument 1 and merge into +12 in the lowest place. The -2 was shown
    // with 2, so it keeps a number of its own, 70 higher.
    EXPECT_THAT(showing(), testing::ElementsAre("+12 at 0", "-2 at 70"));

    ASSERT_TRUE(StepUntil([&] { return manager->PlayingCount() == 0; }));
    manager->ShowNumber(3, 2, false, false);
    StepSeconds(0.4);
    EXPECT_THAT(showing(), testing::ElementsAre("+3 at 0"));
    // Still two children after three kinds of use: the +3 took over a finished number, and started
    // again from height 0.
    EXPECT_EQ(manager->GetTransform().ChildCount(), 2);
}

TEST_F(FloatingNumbers, AFadingNumberIsRevivedOnlyWhileItCanStillBeRead) {
    // Below 0.5 the fading number is taken up again, so one plays at full alpha. Below 0.12 it is
    // left to fade and a second one appears beside it.
    for (const auto& [alpha, numbers] : {std::pair{0.5f, 1}, {0.12f, 2}}) {
        const auto manager = Spawn<FlyingNumberManager>("base: ui/kit/floating_numbers");
        manager->ShowNumber(2);
        StepSeconds(0.4);
        // Fetched before the second ShowNumber, so this is the group of the first number in both
        // rounds.
        const auto group = manager->GetComponentInChildren<CanvasGroup>();
        ASSERT_TRUE(StepUntil([&, limit = alpha] { return group->alpha < limit; }));
        manager->ShowNumber(2);
        EXPECT_EQ(manager->PlayingCount(), numbers);
        EXPECT_EQ(group->alpha == 1, numbers == 1);
    }
}

TEST_F(FlyingIcons, TheyPayExactlyTheGainWhateverTheirCountEvenWhileTimeStandsStill) {
    const Ref<Transform> place = LoadInterface()->GetTransform();
    const auto balance = [] { return GameDatas::current().currencies.At(CurrencyType::Wood); };
    // With the scale at 0, icons can arrive only if their flight runs on unscaled time.
    Time::SetScale(0);
    // Each entry is gain, requested icons and expected arrivals. 10 does not divide by 3, and 2
    // spread over 7 leaves icons with nothing to carry, yet the sum must be exact. A gain with 0
    // icons still sends one, and no gain sends none. The last gain is 2^53 + 1, which a double
    // cannot hold, so a detour through floating point would lose a unit.
    const std::tuple<uint64_t, int, int> bursts[] = {
        {10, 3, 3}, {2, 7, 7}, {9, 0, 1}, {0, 4, 0}, {9'007'199'254'740'993, 20, 20}};
    for (const auto& [gain, count, expectedArrivals] : bursts) {
        const uint64_t before = balance();
        int arrivals = 0;
        // Stays empty unless the last arrival is reported, which tells a missing callback from a
        // gain of 0: that burst has no arrivals but must still report its end.
        std::optional<uint64_t> paid;
        UIFlyToTargetManager::Instance()->Spawn(place, CurrencyType::Wood, gain,
                                                {.amountToSpawn = count,
                                                 .target = place,
                                                 .onOneArrived = {place, [&] { ++arrivals; }},
                                                 .onLastArrived = {place, [&] { paid = balance() - before; }}});
        // Nothing may be credited at the spawn; the balance moves only as the flight goes on.
        EXPECT_EQ(balance(), before);
        StepSeconds(2);
        EXPECT_EQ(paid, gain);
        EXPECT_EQ(arrivals, expectedArrivals);
    }
}

TEST_F(FlyingIcons, OverlappingBurstsTakeAnEmitterEachAndAModelsFlightIsNotKept) {
    const Ref<Transform> place = LoadInterface()->GetTransform();
    const auto manager = UIFlyToTargetManager::Instance();
    const auto model =
        Spawn<CanvasParticles>("{base: ui/kit/flying_icons, components: [CanvasParticles: {gravity: 9}]}");
    manager->Spawn(place, CurrencyType::Wood, 5, {.target = place, .model = model});
    manager->Spawn(place, CurrencyType::Wood, 6, {.target = place});
    const auto busy = manager->GetComponentsInChildren<CanvasParticles>();
    ASSERT_EQ(busy.size(), 2u);
    // The first emitter took the gravity of the model it was given, while the second burst runs in
    // another emitter because the first is still in flight.
    EXPECT_EQ(busy[0]->flight.gravity, 9);

    StepSeconds(2);
    manager->Spawn(place, CurrencyType::Wood, 7, {.target = place});
    EXPECT_THAT(manager->GetComponentsInChildren<CanvasParticles>(), testing::ElementsAre(busy[0]));
    // The third burst reuses the first emitter without a model, so the 9 from the earlier flight
    // must have been put back to 0.
    EXPECT_EQ(busy[0]->flight.gravity, 0);
    StepSeconds(2);
    EXPECT_EQ(GameDatas::current().currencies.At(CurrencyType::Wood), 18u);
}

TEST_F(FlyingIcons, TheirCountComesFromTheGainTable) {
    std::vector<Vec2>& table = GameConfig::current().ui.amountToSpawnPerGainArray;
    // Each entry is a number of icons and the gain from which it applies. 50 lies between 10 and
    // 100 and gives 3, 100 meets its limit and gives 5, and 5000 is past the last and gives 10.
    // Below the first limit the gain itself is the count, so 4 gives 4.
    table = {{3, 10}, {5, 100}, {10, 1000}};
    for (const auto& [gain, count] : {std::pair{0, 0}, {4, 4}, {50, 3}, {100, 5}, {5000, 10}})
        EXPECT_EQ(UIFlyToTargetManager::GetAmountToSpawnFromGain(gain), count) << gain;
    table.clear();
    // An empty table still yields one icon.
    EXPECT_EQ(UIFlyToTargetManager::GetAmountToSpawnFromGain(5000), 1);
}

} // namespace
} // namespace Zorvik
