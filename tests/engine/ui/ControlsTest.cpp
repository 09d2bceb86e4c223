/*
 * Drives a slider, a toggle, a scroll view and an animation sequence with simulated pointers and
 * keys. Each test shows a small tree from text, acts on it with the gesture helpers and checks the
 * control's state and the events it sent. Changes made silently or while a control is disabled
 * must leave no event, so the lists of reported values matter as much as the final state.
 */
#include "UiTest.h"
#include "engine/ui/AnimationSequence.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Zorvik {
namespace {

using namespace Gestures;
using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    /// A view 400 high over 1400 of content.
    Ref<ScrollView> ShowList(std::string_view edges) {
        // The braces are doubled because the text goes through `fmt::format`, which keeps single
        // ones for its arguments.
        Show(fmt::format(
            R"({{name: View, rect: {{size: 400}}, components: [Graphic, ScrollView: {{content: ./Rows, edges: {}}}],
            children: [{{name: Rows, rect: {{anchor: TopRow, size: [0, 1400]}}}}]}})",
            edges));
        return Find<ScrollView>();
    }
    // Grows from 0 at the top to 1000 at the end, which is 1400 of content less the 400 in view.
    float Scrolled() { return Find<RectTransform>("Rows")->AnchoredPosition().y; }
};

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyChanges) {
    Show(R"({name: Slider, rect: {anchor: BottomLeft, size: [400, 50]},
             components: [Graphic, CanvasGroup, Slider: {min: 10, max: 20, fill: ./Fill}], children: [{name: Fill, rect: {}}]})");
    const Ref<Slider> slider = Find<Slider>();
    std::vector<float> values;
    slider->onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    Tap(Vec2(100, 20));
    // 100 of 400 is a quarter, which fills 100 and gives 10 + 0.25 * 10 = 12.5.
    EXPECT_EQ(BoxOf("Fill")[2], 100);
    // The press lands on 12.5 again and so reports nothing. The pointer then leaves the slider
    // past its right end, and the value is held at 20.
    Drag({100, 20}, {900, 300}, 2);
    slider->SetValueSilently(11);
    // The group above the control switches it off, so the tap, which would mean 15, changes
    // nothing.
    Find<CanvasGroup>()->interactable = false;
    Tap(Vec2(200, 20));
    EXPECT_THAT(values, ElementsAre(12.5f, 20));
    EXPECT_EQ(slider->Value(), 11);
}

TEST_F(ControlsTest, AToggleFlipsOnATapOrEnterEvenWhileTheGameIsStopped) {
    Show(R"({name: Toggle, rect: {size: 100}, components: [Graphic, Toggle: {whenOn: ./On}],
             children: [{name: On, components: [CanvasGroup]}]})");
    const Ref<Toggle> toggle = Find<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Add(toggle, [&](bool isOn) { values.push_back(isOn); });
    // The toggle starts off and hides its group without waiting for a fade.
    EXPECT_EQ(Find<CanvasGroup>()->alpha, 0);
    Time::SetScale(0);
    Tap(toggle);
    // With the time scale at 0, the group can only appear if its fade runs on real time.
    StepSeconds(0.3);
    EXPECT_EQ(Find<CanvasGroup>()->alpha, 1);
    // No key moves the focus here: after the tap, Enter goes to the toggle and turns it off.
    Hit(Key::Enter);
    toggle->SetOnSilently(true);
    toggle->interactable = false;
    Tap(toggle);
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, AFlungListCoastsAndAClampedOneStopsAtItsEnd) {
    const Ref<ScrollView> list = ShowList("Clamped");
    // The view is centred on a canvas of 1080 by 1920 and covers y from 760 to 1160, so the
    // presses in these tests land on it. The sideways part of the drag is ignored.
    Drag({540, 800}, {600, 1000});
    EXPECT_EQ(Find<RectTransform>("Rows")->AnchoredPosition().x, 0);
    EXPECT_NEAR(list->velocity.y, 1200, 100);
    StepSeconds(5);
    // The drag itself moved the list by about 200, and coasting added the rest. The speed then
    // ends at exactly 0 and doesn't just become tiny.
    EXPECT_NEAR(Scrolled(), 780, 40);
    EXPECT_EQ(list->velocity, Vec2(0));

    list->velocity = {0, 5000};
    StepSeconds(0.5);
    // This speed would carry the list far beyond its end, but it stops at 1000.
    EXPECT_NEAR(Scrolled(), 1000, 0.1f);
}

TEST_F(ControlsTest, AnElasticListStretchesAndSpringsBackAndDisablingEndsTheDrag) {
    const Ref<ScrollView> list = ShowList("Elastic");
    Drag({540, 1100}, {540, 800});
    // The pointer pulls 300 past the top, and the list follows only part of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    StepSeconds(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.2f);

    Press({540, 800});
    Slide({540, 800}, {540, 900}, 5);
    // Disabling drops the drag after 100. The next 200 and the release come from a pointer the
    // list no longer follows, so they neither move nor fling it.
    list->SetEnabled(false);
    Slide({540, 900}, {540, 1100});
    list->SetEnabled(true);
    Release({540, 1100});
    StepSeconds(0.5);
    EXPECT_NEAR(Scrolled(), 100, 0.2f);
}

TEST_F(ControlsTest, ASequencePlaysItsKeysLoopsAndCanBeCompleted) {
    Show(R"({name: Hand, rect: {size: 10, position: [0, 7]}, components: [CanvasGroup, AnimationSequence: {loop: true,
        tracks: [{ease: Linear, x: [[0, 0], [1, 120]], alpha: [[1, 1], [2, 0]]}]}]})");
    const Ref<AnimationSequence> sequence = Find<AnimationSequence>();
    int completions = 0;
    sequence->onCompleted.Add(sequence, [&] { ++completions; });
    sequence->Play();
    StepSeconds(2.5);
    // The last key is at 2, so 2.5 is half a second into the second loop: x is halfway to 120, and
    // y keeps its 7 as no track touches it. The tolerance is about one frame of movement.
    EXPECT_NEAR(glm::distance(Find<RectTransform>("Hand")->AnchoredPosition(), Vec2(60, 7)), 0, 2.1f);
    // The first alpha key is at 1, and until then its value holds.
    EXPECT_EQ(Find<CanvasGroup>()->alpha, 1);

    // Complete jumps to the last keys and ends even a looping sequence. The second call finds
    // nothing to finish.
    sequence->Complete();
    sequence->Complete();
    Step(5);
    EXPECT_EQ(Find<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Zorvik
