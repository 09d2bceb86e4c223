/*
 * Shows floating numbers through their manager and checks merging, stacking, fading and reuse. Two
 * tests use the kit's template, where a CanvasGroup carries the fade, and the last builds a number
 * from a world sprite and a text. What is on show is read from the numbers that are playing,
 * because finished ones stay in the hierarchy for the next call.
 */
#include "core/economy/Currency.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"
#include "ui/flying/FlyingNumber.h"
#include "ui/flying/FlyingNumberManager.h"

namespace Zorvik {
namespace {

using FloatingNumbers = InterfaceTest;

TEST_F(FloatingNumbers, GainsOfOneKindMergeWhileOthersStackAndAllAreReused) {
    const auto manager = Spawn<FlyingNumberManager>("base: ui/kit/floating_numbers");
    const auto showing = [&] {
        std::vector<std::string> numbers;
        for (const Ref<FlyingNumber>& number : manager->GetComponentsInChildren<FlyingNumber>()) {
            if (number->isPlaying)
                numbers.push_back(fmt::format("{} at {:.0f}", number->GetComponentInChildren<Text>()->GetText(),
                                              number->MovedTfm()->LocalPosition().y));
        }
        return numbers;
    };

    // The second argument is the kind. The 5 and the later 7 share kind 1 and merge into +12 at
    // height 0, while the -2 of kind 2 stacks at 70.
    manager->ShowNumber(5, 1, false, false);
    manager->ShowNumber(-2, 2, false, false);
    StepSeconds(0.4);
    manager->ShowNumber(7, 1, false, false);
    StepSeconds(0.4);
    EXPECT_THAT(showing(), testing::ElementsAre("+12 at 0", "-2 at 70"));

    ASSERT_TRUE(StepUntil([&] { return manager->PlayingCount() == 0; }));
    manager->ShowNumber(3, 2, false, false);
    StepSeconds(0.4);
    EXPECT_THAT(showing(), testing::ElementsAre("+3 at 0"));
    // Three texts were shown in all, but the +3 took over a finished number, so there are still
    // two children. It also starts again from height 0, as nothing else is playing.
    EXPECT_EQ(manager->GetTransform().ChildCount(), 2);
}

TEST_F(FloatingNumbers, AFadingNumberIsRevivedOnlyWhileItCanStillBeRead) {
    // Below 0.5 the fading number is taken up again, so one is playing. Below 0.12 it is too
    // faint, so a second one is started beside it.
    for (const auto& [alpha, numbers] : {std::pair{0.5f, 1}, {0.12f, 2}}) {
        const auto manager = Spawn<FlyingNumberManager>("base: ui/kit/floating_numbers");
        manager->ShowNumber(2);
        StepSeconds(0.4);
        const auto group = manager->GetComponentInChildren<CanvasGroup>();
        ASSERT_TRUE(StepUntil([&, limit = alpha] { return group->alpha < limit; }));
        manager->ShowNumber(2);
        EXPECT_EQ(manager->PlayingCount(), numbers);
        // The group belongs to the first number. It jumps back to full alpha when revived and goes
        // on fading when a second number takes the new gain.
        EXPECT_EQ(group->alpha == 1, numbers == 1);
    }
}

TEST_F(FloatingNumbers, OneMadeOfWorldSpritesFadesInWithItsIconAndGivesWayToTheNext) {
    AddFile("templates/number.yaml", R"(
        components: [FlyingNumber: {m_movedTfm: ., m_iconSpriteRdr: ./Icon, m_counterDisplay: ./Value, m_counterText: ./Value}]
        children:
          - {name: Icon, components: [SpriteRenderer]}
          - {name: Value, rect: {}, components: [Text, CounterDisplay]})");
    const auto manager = Spawn<FlyingNumberManager>(R"(
        components:
          - FlyingNumberManager:
              m_flyingNumberTemplate: number
              m_flyingNumberParent: .
              config: {hideLastWhenSpawningNew: true, forceTextBurstUpdateOnShow: true})");
    manager->ShowNumber(40, CurrencyType::Wood);
    const auto first = Find<FlyingNumber>();
    const auto icon = Find<SpriteRenderer>();
    EXPECT_EQ(icon->sprite, Currency::Of(CurrencyType::Wood).icon);
    EXPECT_EQ(Find<Text>()->GetText(), "+40");
    Step(3);
    // Three frames in, the icon is about a third opaque. The wide tolerance, from 0.21 to 0.45,
    // leaves room for a frame more or less.
    EXPECT_NEAR(icon->color.a, 0.33f, 0.12f);
    StepSeconds(0.3);
    EXPECT_EQ(icon->color.a, 1);

    manager->ShowNumber(1, CurrencyType::Stone);
    StepSeconds(0.35);
    // With hideLastWhenSpawningNew, the Stone number sends the Wood one away, and its object is
    // inactive before 0.35 seconds are over.
    EXPECT_FALSE(first->GetObject().IsActive());
    EXPECT_EQ(manager->PlayingCount(), 1);
}

} // namespace
} // namespace Zorvik
