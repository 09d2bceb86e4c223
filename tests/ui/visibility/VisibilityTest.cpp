/*
 * Moves interface elements and world sprites between their hidden and visible poses and checks the
 * values at the start, midway and at the end. The element tests go through the shared base class,
 * so one sequence of calls covers the different kinds of animator. Later calls replace earlier
 * ones, and this decides which callbacks are heard.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "support/InterfaceTest.h"
#include "ui/visibility/SpriteRendererGroup.h"

namespace Zorvik {
namespace {

using Visibility = InterfaceTest;

TEST_F(Visibility, EveryKindReachesBothPosesAtOnceOrOverRealTime) {
    using Read = float (*)(const RectTransform&);
    const Read scale = [](const RectTransform& rect) { return rect.LocalScale().x; };
    const Read x = [](const RectTransform& rect) { return rect.AnchoredPosition().x; };
    const Read width = [](const RectTransform& rect) { return rect.SizeDelta().x; };
    const Read least = [](const RectTransform& rect) { return rect.GetComponent<LayoutElement>()->MinSize().y; };
    const Read wish = [](const RectTransform& rect) { return rect.GetComponent<LayoutElement>()->PreferredSize().y; };
    // A row gives the component, the value to read, and that value when hidden and when visible.
    // MoveFadeRTV hides at 40 because its offset of 30 is added to the resting 10. A pose without
    // isVisible is the hidden one in CompleteRTV but the visible one in MoveFadeScaleAnchorRTV.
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
    Time::SetScale(0);
    for (const auto& [kind, read, hidden, visible] : kinds) {
        SCOPED_TRACE(kind);
        const auto animator = SpawnElement<ARectTransformVisibility>("CanvasGroup, LayoutElement, " + kind);
        const RectTransform& rect = *animator->GetComponent<RectTransform>();
        const CanvasGroup& group = *animator->GetComponent<CanvasGroup>();
        std::string story;
        animator->onTweenFinishAction.Add(animator, [&] { story += "event"; });

        // No step runs before the checks below, so an instant change has to be applied within the
        // call itself.
        animator->SetVisible(false, true, 0, {animator, [&] { story += "instant "; }});
        EXPECT_FLOAT_EQ(read(rect), hidden);
        EXPECT_EQ(group.alpha, 0);
        EXPECT_FALSE(group.blocksRaycasts);

        animator->SetVisible(true, false, 0, {animator, [&] { story += "callback "; }});
        StepSeconds(0.15);
        // The element counts as visible and takes input from the start of the show, not from its
        // end.
        EXPECT_TRUE(animator->IsVisible() && group.blocksRaycasts);
        // After 0.15 of 0.3 seconds the alpha is halfway, so it moves evenly.
        EXPECT_NEAR(group.alpha, 0.5f, 0.06f);
        // The pose eases out instead: at half the time it has covered 1 - 0.5 * 0.5 = 0.75 of the
        // way. For MoveFadeRTV, going from 40 to 10, that is about 17.5.
        EXPECT_NEAR(InverseLerp(hidden, visible, read(rect)), 0.75f, 0.06f);
        StepSeconds(0.2);
        EXPECT_FLOAT_EQ(read(rect), visible);
        // The show followed the instant hide without a step between them, and the hide leaves
        // neither its callback nor an event in the story.
        EXPECT_EQ(story, "callback event");
    }
}

TEST_F(Visibility, TheLastCallWinsAndCallsBackEvenWithNothingToMove) {
    const auto animator = SpawnElement<ARectTransformVisibility>("MoveFadeRTV");
    std::string story;
    // The arguments are a duration of 0 and a delay of 0.4 seconds. The calls that follow must
    // cancel this waiting hide, or the element would be gone after the full second.
    animator->SetVisible(false, 0.0f, 0.4f);
    animator->SetVisible(false, {}, 0, {animator, [&] { story += "hidden"; }});
    // The element is already visible, so there is nothing to animate, yet the callback must still
    // come.
    animator->SetVisible(true, {}, 0, {animator, [&] { story += "shown"; }});
    StepSeconds(1);
    EXPECT_EQ(story, "shown");
    EXPECT_TRUE(animator->IsVisible());

    animator->SetVisible(false, 0.0f, 0.4f);
    StepSeconds(0.3);
    // At 0.3 seconds the delay has not run out, and IsVisible keeps its old answer until it has.
    EXPECT_TRUE(animator->IsVisible());
    StepSeconds(0.2);
    EXPECT_FALSE(animator->IsVisible());
}

TEST_F(Visibility, AMissingPoseIsReportedAndAMissingGroupIsSkipped) {
    // The only pose is a hidden one, so both showing and index 3 fail with an error. The pose asks
    // for an alpha, but the element has no CanvasGroup, and hiding must get by without one.
    const auto animator = SpawnElement<ARectTransformVisibility>("CompleteRTV: {posesArray: [{animateAlpha: true}]}");
    animator->SetVisible(true);
    animator->SetPosIndex(3);
    EXPECT_EQ(TakeErrors("index visible True not found in complete RTV of Element"), 1);
    EXPECT_EQ(TakeErrors("no pose 3"), 1);
    animator->SetVisible(false);
    StepSeconds(1);
    EXPECT_EQ(animator->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(0));
}

TEST_F(Visibility, WorldSpritesSlideAwayAndComeBackEachToItsOwnAlpha) {
    const auto group = Spawn<SpriteRendererGroup>(R"(
        position: [0, 1, 0]
        components: [SpriteRendererGroup: {hideOffset: [0, 2, 0]}]
        children: [components: [SpriteRenderer: {color: white/0.5}]])");
    // The pair holds the height in the world and the sprite's alpha, so one comparison checks
    // both.
    const auto pose = [&] { return Vec2(group->GetTransform().Position().y, Find<SpriteRenderer>()->color.a); };
    group->SetVisible(false, 0.0f);
    // Hidden means the starting height of 1 plus the offset of 2, at alpha 0.
    EXPECT_EQ(pose(), Vec2(3, 0));
    group->SetVisible(true);
    StepSeconds(0.15);
    // Halfway back the alpha is 0.25, half of the sprite's own 0.5. Fading towards 1 would give
    // 0.5 here.
    EXPECT_NEAR(pose().y, 0.25f, 0.03f);
    StepSeconds(0.2);
    EXPECT_EQ(pose(), Vec2(1, 0.5f));
}

} // namespace
} // namespace Zorvik
