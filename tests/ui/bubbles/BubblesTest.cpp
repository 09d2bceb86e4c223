/*
 * Checks the bubbles that float over things in the world: a requirement icon, an incubator count
 * and a short message. Their changes are animated, so each case asks for something, steps long
 * enough for it to settle, and then reads what is shown. Requests that overlap an animation are
 * the main concern, as the newest one has to win.
 */
#include "core/economy/Currency.h"
#include "support/InterfaceTest.h"
#include "ui/bubbles/IncubatorBubble.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/counters/CounterDisplay.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using Bubbles = InterfaceTest;

TEST_F(Bubbles, ARequirementShowsEachNewNeedAndTheNewestRequestWins) {
    const auto bubble = Spawn<RequirementBubble>("base: ui/bubbles/requirement");
    // Steps a full second before reading, so each use also moves the bubble on to its resting
    // state.
    const auto settlesOn = [&](CurrencyType type, bool isVisible) {
        StepSeconds(1);
        return bubble->IconSprite() == Currency::Of(type).icon && bubble->IsVisible() == isVisible;
    };
    bubble->ChangeIcon(Wheat);
    EXPECT_TRUE(settlesOn(Wheat, true));

    bubble->ChangeIcon(Egg);
    Step(2);
    EXPECT_EQ(bubble->IconSprite(), Currency::Of(Wheat).icon) << "the old icon leaves first";
    // Egg is still waiting for Wheat to leave when Milk is asked for, so Milk has to replace the
    // pending icon.
    bubble->ChangeIcon(Milk);
    EXPECT_TRUE(settlesOn(Milk, true));

    bubble->ChangeIcon(Corn);
    bubble->SetVisible(false);
    EXPECT_TRUE(settlesOn(Corn, false));
    // The icon changes even while hidden, but asking for the same one again must not bring the
    // bubble back.
    bubble->ChangeIcon(Corn);
    EXPECT_TRUE(settlesOn(Corn, false));
}

TEST_F(Bubbles, TheIncubatorCountsTowardItsTarget) {
    const auto bubble = Spawn<IncubatorBubble>("base: ui/bubbles/incubator");
    const auto text = [&] {
        StepSeconds(2);
        return Find<CounterDisplay>()->CounterText();
    };
    bubble->Init(Egg, 5, Chicken);
    bubble->UpdateValue(0);
    EXPECT_EQ(text(), "0/5");
    bubble->UpdateValue(3);
    EXPECT_EQ(text(), "3/5");
    // A hatched chicken empties the count and keeps the target, so 3/5 becomes 0/5.
    bubble->OnChickenCreated();
    EXPECT_EQ(text(), "0/5");
}

TEST_F(Bubbles, AMessageRestartsWhenAskedAgainAndCanTakeItsCanvasWithIt) {
    const auto message = Spawn<WorldMessageDisplay>(R"(
        name: Holder
        children:
          - base: ui/bubbles/message
            components: [WorldMessageDisplay: {m_DestroyOnFinish: true, m_canvasWorldParent: ..}])");
    const Ref<SceneObject> holder = FindObject("Holder");
    EXPECT_FALSE(message->IsPlaying());
    message->ShowMessage("Soon!", {}, {}, 1);
    StepSeconds(0.9);
    // Asked again at 0.9 s, the message is still playing at 1.8 s, which it would not be without a
    // restart. By 2.4 s it has ended and taken Holder, its canvas parent, with it, so the
    // reference tests false.
    message->ShowMessage(1);
    StepSeconds(0.9);
    EXPECT_TRUE(message->IsPlaying());
    StepSeconds(0.6);
    EXPECT_FALSE(holder);
}

} // namespace
} // namespace Zorvik
