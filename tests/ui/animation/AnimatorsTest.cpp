/*
 * Checks the interface animators at their joints: what happens when one animation interrupts
 * another, ends by itself, is reset, or loses its canvas. Each case spawns one element, starts an
 * animation, steps to a moment where the value is known, and reads the scale, colour or pose from
 * the live component. Callbacks are counted or made to fail the test, which shows whether an
 * ending was reported once, or at all.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/InterfaceTest.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/animation/GraphicColorAnimation.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/animation/RectTransformMultiAnimation.h"

namespace Zorvik {
namespace {

using Animators = InterfaceTest;

TEST_F(Animators, AOneShotSuspendsTheLoopAndOnlyItsNormalEndRestartsIt) {
    const auto animator =
        SpawnElement<RectTransformAnimation>("RectTransformAnimation: {m_scaleLoopConfig: {enable: true}}");
    int finishes = 0;
    const Callback<> count(animator, [&] { ++finishes; });
    EXPECT_TRUE(animator->IsScaleLoopSeqPlaying());

    animator->DoPunchScale(count);
    StepSeconds(0.1);
    // The element rests at scale 2, as the check after the canvas is switched off shows, so
    // anything above 2.05 comes from the punch.
    EXPECT_GT(animator->AnimatedTfm()->LocalScale().x, 2.05f);
    // Starting the second one-shot cuts the punch short. The punch reports its end at once, giving
    // 1, but the loop must wait until DoScale ends normally, giving 2.
    animator->DoScale(count);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(animator->IsScaleLoopSeqPlaying());
    ASSERT_TRUE(StepUntil([&] { return animator->IsScaleLoopSeqPlaying(); }));
    EXPECT_EQ(finishes, 2);

    animator->DoPunchScale(count);
    StepSeconds(0.1);
    // Switching the canvas off mid-punch also reports the end and restores the scale, but leaves
    // the loop stopped until the canvas is on again.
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
    // A reference to the live colour, so each later read sees the current frame.
    const Color& color = animation->Gfx()->color;
    for (const auto& [type, peakTime] : {std::pair{RedLimitedCountBlink, 0.2}, {RedOpaqueFadeToOriginalColor, 0.02}}) {
        bool hasEnded = false;
        // The flag becomes true only if the current config is already cleared when the callback
        // runs.
        animation->PlayAnimation(type, {animation, [&] { hasEnded = !animation->CurrentConfig(); }});
        StepSeconds(peakTime);
        EXPECT_GT(color.r, 0.9f);
        StepSeconds(1.1);
        EXPECT_EQ(color, animation->originalColor);
        EXPECT_TRUE(hasEnded);
    }

    // An endless loop has no end to report, so the callback fails the test if it is ever called,
    // even when the canvas goes off.
    animation->PlayAnimation(AlphaSinLoop, {animation, [] { ADD_FAILURE(); }});
    StepSeconds(4);
    EXPECT_TRUE(animation->IsPlayingAnimation(AlphaSinLoop));
    EXPECT_NEAR(color.a, 0.2f, 0.01f);
    animation->CanvasParent()->SetCanvasEnable(false);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(Animators, ASteadyBlinkRunsOnRealTimeOnlyWhileItsCanvasIsOn) {
    const auto blink =
        SpawnElement<AutoAnimateGraphicColor>("Image, AutoAnimateGraphicColor: {m_colors: [000000, FF0000]}");
    const Color& color = Find<Image>()->color;
    Time::SetScale(0);
    for (const bool isOn : {true, false, true}) {
        blink->CanvasParent()->SetCanvasEnable(isOn);
        // Puts the colour back to black, the first entry, so that red seen afterwards must come
        // from a blink in this round.
        blink->ApplyColorIndex(0);
        EXPECT_EQ(StepUntil([&] { return color.r > 0.9f; }, 1), isOn);
    }
}

TEST_F(Animators, CurvesPlayTogetherAndAResetStopsThemAtTheirStart) {
    const auto animation = SpawnElement<RectTransformMultiAnimation>(
        "Image, RectTransformMultiAnimation: {m_rtm: ., m_graphic: ., m_yCurve: [[0, 5], [1, 50]], "
        "m_xScaleCurve: [[0, 1], [1, 3]], m_alphaCurve: [[0, 1], [1, 0]], m_finalRot: [0, 0, 40]}");
    const RectTransform& rect = Find<Image>()->GetRect();
    const auto pose = [&] {
        // The angle is rounded because going through a rotation leaves a small error, and the
        // poses are compared exactly.
        return Vec4(rect.AnchoredPosition().y, rect.LocalScale().x, std::round(rect.Euler().z), Find<Image>()->color.a);
    };
    animation->PlayAnimation();
    StepSeconds(1.1);
    EXPECT_EQ(pose(), Vec4(50, 3, 40, 0));

    animation->PlayAnimation();
    StepSeconds(0.5);
    // Reset at half time must return each value to the start of its curve: 5, 1, 0 and 1. The
    // second that follows shows that nothing goes on playing.
    animation->ResetAnim();
    StepSeconds(1);
    EXPECT_EQ(pose(), Vec4(5, 1, 0, 1));
}

} // namespace
} // namespace Zorvik
