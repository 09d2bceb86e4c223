/*
 * The swipe hint is followed through a walk, a dialogue and an idle spell, to see when it leaves
 * and returns.
 */
#include "screens/dialogue/DialoguePopup.h"
#include "support/StoryTest.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

using SwipeHint = StoryTest;

TEST_F(SwipeHint, TheSwipeHintGoesWhenThePlayerWalksAndReturnsWhenHeIdlesWithNoPopup) {
    EditSettings([](GameConfig& config) { config.ui.noInputDurationBeforeTuto = 5; });
    BootWith(GetWood(99));
    const auto hint = FindObject("SwipeHint").GetComponentInChildren<ARectTransformVisibility>(Inactive::Include);
    EXPECT_TRUE(hint->IsVisible());
    Gestures::Drag({200, 400}, {300, 400});
    StepSeconds(3);
    EXPECT_FALSE(hint->IsVisible());

    const Ref<DialoguePopup> popup = DialoguePopup::Open(Dialogue("dialogues/pair"));
    // Six seconds exceed the idle limit of 5, but time under a popup does not count: 3 seconds
    // after its end the hint is still away, and after 6 it is back.
    StepSeconds(6);
    popup->EndDialog();
    StepSeconds(3);
    EXPECT_FALSE(hint->IsVisible());
    StepSeconds(3);
    EXPECT_TRUE(hint->IsVisible());
    // A key dismisses the hint as a drag does.
    Gestures::Hit(Key::Up);
    Step(2);
    EXPECT_FALSE(hint->IsVisible());
}

} // namespace
} // namespace Zorvik
