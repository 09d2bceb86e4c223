/*
 * Checks the interface's animators on a single element in a window of its own. Each test spawns
 * the element with the components it needs, starts a change, steps a known time and reads the
 * transform, colour or offset. Callbacks write to a string or a counter, which shows whether they
 * ran, how often and in what order. Several tests also switch the canvas off, which has to stop
 * whatever is running.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "support/InterfaceTest.h"
#include "ui/animation/GraphicColorAnimation.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

class Animators : public InterfaceTest {
protected:
    // Hides the fixture's own SpawnElement: this window has no Raycaster, and the type defaults to
    // the base of the visibility animators. The scale of 2, the size of 80 and the x of 10 are the
    // resting values the tests below count on.
    template <class T = ARectTransformVisibility>
    Ref<T> SpawnElement(std::string_view components) {
        return Spawn<T>(fmt::format(
            "{{name: Window, rect: {{}}, components: [Canvas, UICanvasParent], children: [{{name: Element, scale: 2, "
            "rect: {{anchor: Center, size: 80, position: [10, 0]}}, components: [{}]}}]}}",
            components));
    }
};

TEST_F(Animators, EveryKindReachesBothPosesAtOnceOrOverRealTime) {
    using Read = float (*)(const RectTransform&);
    const Read scale = [](const RectTransform& rect) { return rect.LocalScale().x; };
    const Read x = [](const RectTransform& rect) { return rect.AnchoredPosition().x; };
    const Read width = [](const RectTransform& rect) { return rect.SizeDelta().x; };
    const Read least = [](const RectTransform& rect) { return rect.GetComponent<LayoutElement>()->MinSize().y; };
    const Read wish = [](const RectTransform& rect) { return rect.GetComponent<LayoutElement>()->PreferredSize().y; };
    // Each row has a component, what to read from it, and its hidden and visible values. Kinds
    // without a visible pose of their own return to the element's: MoveFadeRTV rests at x 10 and
    // hides at 10 + 30 = 40. In the last row the pose that leaves out `isVisible` is the visible
    // one.
    const std::tuple<std::string, Read, float, float> kinds[] = {
        {"ScaleRTV", scale, 0, 2},
        {"SizeDeltaRTV: {m_specifyHiddenSize: true, m_hiddenSize: 5}", width, 5, 80},
        {"MoveFadeRTV: {hideOffset: [30, 0, 0]}", x, 40, 10},
        {"LayoutMinSizeRTV: {m_hiddenMinSize: 1, m_visibleMinSize: 9}", least, 1, 9},
        {"LayoutPreferedSizeRTV: {m_hiddenPreferedSize: 1, m_visiblePreferedSize: 9}", wish, 1, 9},
        {"LayoutSplitPreferedSizeRTV: {m_hiddenVisiblePreferedSizeY: [1, 9]}", wish, 1, 9},
        {"CompleteRTV: {posesArray: [{anchoredPosition: -7, animateAlpha: true},"
         " {isVisible: true, anchoredPosition: 7, animateAlpha: true, alpha: 1}]}",
         x, -7, 7},
        {"MoveFadeScaleAnchorRTV: {posesArray: [{scale: 3}, {isVisible: false, scale: 0.5, alpha: 0}]}", scale, 0.5f,
         3},
    };
    // With game time stopped, only animators that run on real time can get anywhere.
    Time::SetScale(0);
    for (const auto& [kind, read, hidden, visible] : kinds) {
        SCOPED_TRACE(kind);
        const auto animator = SpawnElement("CanvasGroup, LayoutElement, " + kind);
        const RectTransform& rect = *animator->GetComponent<RectTransform>();
        const CanvasGroup& group = *animator->GetComponent<CanvasGroup>();
        std::string story;
        animator->onTweenFinishAction.Add(animator, [&] { story += "event"; });

        // "instant" must never show up in the story: an immediate switch neither calls back nor
        // raises the finish event.
        animator->SetVisible(false, true, 0, {animator, [&] { story += "instant "; }});
        EXPECT_FLOAT_EQ(read(rect), hidden);
        EXPECT_EQ(group.alpha, 0);
        EXPECT_FALSE(group.blocksRaycasts);

        animator->SetVisible(true, false, 0, {animator, [&] { story += "callback "; }});
        StepSeconds(0.15);
        // The element counts as visible and takes touches from the start of the fade, not from its
        // end.
        EXPECT_TRUE(animator->IsVisible() && group.blocksRaycasts);
        EXPECT_NEAR(group.alpha, 0.5f, 0.06f);
        // Halfway through, alpha is at 0.5 while the pose is already at 0.75, as an ease-out
        // gives: 1 - 0.5 * 0.5. InverseLerp also handles ranges that run downwards, like 40 to 10.
        EXPECT_NEAR(InverseLerp(hidden, visible, read(rect)), 0.75f, 0.06f);
        StepSeconds(0.2);
        EXPECT_FLOAT_EQ(read(rect), visible);
        // Each is heard once, the call's own callback before the shared event.
        EXPECT_EQ(story, "callback event");
    }
}

TEST_F(Animators, TheLastCallWinsAndCallsBackEvenWithNothingToMove) {
    const auto animator = SpawnElement("MoveFadeRTV");
    std::string story;
    // The numbers are a duration of 0 and a delay of 0.4 s.
    animator->SetVisible(false, 0.0f, 0.4f);
    animator->SetVisible(false, {}, 0, {animator, [&] { story += "hidden"; }});
    // No frame has run since the hiding calls, so the element is still in its visible pose. The
    // call must finish and call back all the same, and the replaced one must stay silent.
    animator->SetVisible(true, {}, 0, {animator, [&] { story += "shown"; }});
    StepSeconds(1);
    EXPECT_EQ(story, "shown");
    EXPECT_TRUE(animator->IsVisible());

    animator->SetVisible(false, 0.0f, 0.4f);
    // 0.3 s is still within the delay and 0.5 s is past it, so the element hides only in the
    // second wait.
    StepSeconds(0.3);
    EXPECT_TRUE(animator->IsVisible());
    StepSeconds(0.2);
    EXPECT_FALSE(animator->IsVisible());
}

TEST_F(Animators, AMissingPoseIsReportedAndAMissingGroupIsSkipped) {
    // The one pose is a hidden one, and it animates alpha on an element without a CanvasGroup.
    const auto animator = SpawnElement("CompleteRTV: {posesArray: [{animateAlpha: true}]}");
    animator->SetVisible(true);
    animator->SetPosIndex(3);
    // Each wrong request is reported exactly once.
    EXPECT_EQ(TakeErrors("index visible True not found in complete RTV of Element"), 1);
    EXPECT_EQ(TakeErrors("no pose 3"), 1);
    animator->SetVisible(false);
    StepSeconds(1);
    // The pose names no position, so the element goes from x 10 to the default of 0, although
    // there is no group to fade.
    EXPECT_EQ(animator->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(0));
}

TEST_F(Animators, AOneShotSuspendsTheLoopAndOnlyItsNormalEndRestartsIt) {
    const auto animator =
        SpawnElement<RectTransformAnimation>("RectTransformAnimation: {m_scaleLoopConfig: {enable: true}}");
    int finishes = 0;
    const Callback<> count(animator, [&] { ++finishes; });
    EXPECT_TRUE(animator->IsScaleLoopSeqPlaying());

    animator->DoPunchScale(count);
    StepSeconds(0.1);
    // The element rests at scale 2, so anything above 2.05 is the punch.
    EXPECT_GT(animator->AnimatedTfm()->LocalScale().x, 2.05f);
    animator->DoScale(count);
    // No frame has run since DoScale, so the punch that it cut off has called back at once. The
    // loop stays suspended, as another one-shot is now playing.
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(animator->IsScaleLoopSeqPlaying());
    ASSERT_TRUE(StepUntil([&] { return animator->IsScaleLoopSeqPlaying(); }));
    EXPECT_EQ(finishes, 2);

    animator->DoPunchScale(count);
    StepSeconds(0.1);
    // Switching the canvas off in mid-punch still counts as a finish and puts the scale back to 2,
    // but the loop waits until the canvas is on again.
    animator->CanvasParent()->SetCanvasEnable(false);
    StepSeconds(1);
    EXPECT_EQ(finishes, 3);
    EXPECT_FALSE(animator->IsScaleLoopSeqPlaying());
    EXPECT_EQ(animator->AnimatedTfm()->LocalScale(), Vec3(2));
    animator->CanvasParent()->SetCanvasEnable(true);
    EXPECT_TRUE(animator->IsScaleLoopSeqPlaying());
}

TEST_F(Animators, BlinksAndFlashesComeBackToTheOriginalColourAndOnlyFiniteOnesCallBack) {
    using enum GraphicColorAnimation::AnimationType;
    const auto animation = SpawnElement<GraphicColorAnimation>("Image, GraphicColorAnimation: {originalColor: 0000FF}");
    // A reference to the live colour, so each check below reads the current value.
    const Color& color = animation->Gfx()->color;
    // Each type is paired with a moment when it should be red: the blink takes 0.2 s to get there,
    // the fade starts there. The original colour is blue, so the red channel can only come from
    // the animation.
    for (const auto& [type, peakTime] : {std::pair{RedLimitedCountBlink, 0.2}, {RedOpaqueFadeToOriginalColor, 0.02}}) {
        bool hasEnded = false;
        // Also checks the order: the current config must be cleared before the callback runs, so
        // that a callback finds the animation ended.
        animation->PlayAnimation(type, {animation, [&] { hasEnded = !animation->CurrentConfig(); }});
        StepSeconds(peakTime);
        EXPECT_GT(color.r, 0.9f);
        StepSeconds(1.1);
        EXPECT_EQ(color, animation->originalColor);
        EXPECT_TRUE(hasEnded);
    }

    // An endless loop has no end to report, so any callback fails the test.
    animation->PlayAnimation(AlphaSinLoop, {animation, [] { ADD_FAILURE(); }});
    StepSeconds(4);
    EXPECT_TRUE(animation->IsPlayingAnimation(AlphaSinLoop));
    EXPECT_NEAR(color.a, 0.2f, 0.01f);
    animation->CanvasParent()->SetCanvasEnable(false);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(Animators, ASweepingPicturePausesBetweenSweepsAndStopsWithItsCanvas) {
    const auto image = SpawnElement<RawImage>("RawImage, RawImgScroll: {m_useXCycleDelay: true, scroolSpeedY: 0}");
    StepSeconds(1.2);
    // After 1.2 s the picture is waiting at the end of its sweep, at 0.5. A tenth of a second
    // later it has jumped to the other side and is moving again.
    EXPECT_NEAR(image->uvOffset.x, 0.5f, 0.04f);
    StepSeconds(0.1);
    EXPECT_NEAR(image->uvOffset.x, -0.45f, 0.08f);

    // A copy, not a reference, or the comparison below would compare the offset with itself.
    const Vec2 before = image->uvOffset;
    Find<UICanvasParent>()->SetCanvasEnable(false);
    StepSeconds(0.2);
    EXPECT_EQ(image->uvOffset, before);
}

TEST_F(Animators, AListEntryShrinksWithItsDistanceFromItsSlot) {
    const auto rect = SpawnElement<Image>("Image, ScaleWithScroll: {index: 2, m_spacing: 10, m_paddingOffset: 20, "
                                          "m_minScale: 0.6, scrollingParent: ., m_scaledRectTfm: .}")
                          ->GetComponent<RectTransform>();
    // The slot of entry 2 is at -248, where the scale is 1. -48 and -448 are both 200 away, one on
    // each side, and give 0.8. 900 is so far off that the scale stops at the least, 0.6.
    for (const auto& [y, scale] : {std::pair{-248.0f, 1.0f}, {-48, 0.8f}, {-448, 0.8f}, {900, 0.6f}}) {
        rect->SetAnchoredPosition({0, y});
        // The scale follows the new position only once a frame has run.
        Step();
        EXPECT_FLOAT_EQ(rect->LocalScale().x, scale) << y;
    }
}

} // namespace
} // namespace Zorvik
