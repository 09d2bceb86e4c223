/*
 * Checks the counter's timing, text and bubble, and the icons of the job display. The counter
 * cases step to chosen moments, since whether a change is counted depends on its size and on the
 * time since the last one. The text is then compared with prefix, suffix and short notation
 * applied.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/counters/JobDisplay.h"

namespace Zorvik {
namespace {

using Counters = InterfaceTest;

TEST_F(Counters, ASmallChangeLandsAtOnceAndALargeOrHastyOneIsCounted) {
    struct Case {
        float from, to;
        double pause, seconds;
    };
    const auto counter = Spawn<CounterDisplay>("base: ui/kit/counter");
    // Duration does not simply follow the size of the step: 500 up from 1000 takes 1.5 s, 100 down
    // from 200 takes 1 s, and 20 up from 1000 takes none unless it follows within 0.05 s.
    for (const Case change : {Case{1000, 1020, 0.2, 0},
                              {1000, 1500, 0.2, 1.5},
                              {1000, 1020, 0.05, 0.5},
                              {0, 3, 0.2, 0},
                              {0, 6, 0.2, 0.5},
                              {200, 100, 0.2, 1}}) {
        SCOPED_TRACE(fmt::format("{} to {}", change.from, change.to));
        counter->SetValueInstant(change.from);
        // Counts as an update although the value is the same, so the pause starts here.
        counter->UpdateValue(change.from);
        StepSeconds(change.pause);

        const double start = Time::Now();
        bool isDone = false;
        // The callback marks the end of the count, and the time until then is compared with the
        // expected one to within 0.04 s.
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
    // Interrupts the first count at 50. The new one begins there, so after half of its second it
    // shows 25.
    counter->UpdateValue(0, 1.0f);
    StepSeconds(0.5);
    EXPECT_EQ(counter->CounterText(), "25");

    counter->SetValueInstant(1234, true, {.suffix = "!", .useEngineeringNotation = true});
    StepSeconds(1);
    EXPECT_EQ(counter->CounterText(), "1.23K!");
    // As a float this is 2^64, about 18.4Qi. The text stops at 9.22Qi, the largest signed 64-bit
    // value, so larger numbers are capped and do not wrap.
    counter->SetValueInstant(float(UINT64_MAX), true, {.useEngineeringNotation = true});
    EXPECT_EQ(counter->CounterText(), "9.22Qi");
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
    // Ends 3.4 s after the first change but 1.9 s after the second, so the bubble is on only
    // because the second change renewed it.
    StepSeconds(1.9);
    EXPECT_EQ(text->GetText(), "+15");
    EXPECT_TRUE(bubble->IsEnabled());
    StepSeconds(0.5);
    EXPECT_FALSE(bubble->IsEnabled());

    counter->UpdateValue(16);
    // Only the new difference, 16 - 15, is shown; the earlier +15 is not carried over.
    EXPECT_EQ(text->GetText(), "+1");
}

TEST_F(Counters, EveryJobHasAnIconOfItsOwn) {
    using enum GameAssets::InteractionAsset::InteractionType;
    const auto display = SpawnElement<JobDisplay>("Image, JobDisplay: {m_iconImg: .}");
    OrderedSet<Ref<Sprite>> shown{};
    // The sprite shown before any job goes in first, so a job that leaves the icon unchanged fails
    // too.
    shown.Add(Find<Image>()->sprite);
    for (const auto job : {HarvestField, Fish, Chop, Pickaxe, PlantSeed}) {
        display->ChangeIcon(job);
        // Add returns false for a sprite already in the set, which catches two jobs sharing an
        // icon.
        EXPECT_TRUE(shown.Add(Find<Image>()->sprite)) << EnumName(job);
    }
}

} // namespace
} // namespace Zorvik
