/*
 * Checks small interface widgets one by one: a scrolling picture, a list entry that scales, a drag
 * area that turns a model, a frame rate label and a production gauge. The widgets are spawned from
 * short inline templates, then driven by time, by gestures or by direct calls, and read through
 * the plain components they change.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Gestures.h"
#include "support/InterfaceTest.h"
#include "ui/widgets/AnimalProductionGauge.h"
#include "ui/widgets/PointerAreas.h"
#include "ui/widgets/RotateModelOnTouchUI.h"
#include "ui/windows/UICanvasParent.h"

namespace Zorvik {
namespace {

using namespace Gestures;
using Widgets = InterfaceTest;

TEST_F(Widgets, ASweepingPicturePausesBetweenSweepsAndStopsWithItsCanvas) {
    const auto image = SpawnElement<RawImage>("RawImage, RawImgScroll: {m_useXCycleDelay: true, scroolSpeedY: 0}");
    StepSeconds(1.2);
    // The sweep has reached 0.5 and rests there. A tenth of a second later it has started over
    // from the other side, so the offset is negative.
    EXPECT_NEAR(image->uvOffset.x, 0.5f, 0.04f);
    StepSeconds(0.1);
    EXPECT_NEAR(image->uvOffset.x, -0.45f, 0.08f);

    const Vec2 before = image->uvOffset;
    // Only the canvas is switched off, not the picture's object, and the scrolling must stop all
    // the same.
    Find<UICanvasParent>()->SetCanvasEnable(false);
    StepSeconds(0.2);
    EXPECT_EQ(image->uvOffset, before);
}

TEST_F(Widgets, AListEntryShrinksWithItsDistanceFromItsSlot) {
    const auto rect = SpawnElement<Image>("Image, ScaleWithScroll: {index: 2, m_spacing: 10, m_paddingOffset: 20, "
                                          "m_minScale: 0.6, scrollingParent: ., m_scaledRectTfm: .}")
                          ->GetComponent<RectTransform>();
    // The slot of entry 2 lies at -248, where the scale is full. A distance of 200 to either side
    // gives 0.8, and 900 is so far off that m_minScale holds the scale at 0.6.
    for (const auto& [y, scale] : {std::pair{-248.0f, 1.0f}, {-48, 0.8f}, {-448, 0.8f}, {900, 0.6f}}) {
        rect->SetAnchoredPosition({0, y});
        Step();
        EXPECT_FLOAT_EQ(rect->LocalScale().x, scale) << y;
    }
}

TEST_F(Widgets, AnAreaTellsOfThePressAndTheDragAndTurnsItsModelWhileTimeStandsStill) {
    const auto turner = SpawnElement<RotateModelOnTouchUI>("Image, HoldArea, DragAction, RotateModelOnTouchUI");
    turner->targetTfm = Spawn("name: Model").GetTransform();
    std::string story;
    Find<HoldArea>()->onPointerDown.Add(turner, [&](bool isDown) { story += isDown ? "down " : "up "; });
    Find<DragAction>()->onBeginDrag.Add(turner, [&] { story += "begin "; });
    Find<DragAction>()->onEndDrag.Add(turner, [&] { story += "end "; });
    // Scaled time stands still from here on, so neither the gesture nor the turning may depend on
    // it.
    Time::SetScale(0);
    Step();

    const Vec2 middle = ScreenPointOf(turner->GetObject());
    Drag(middle, middle - Vec2(120, 0), 2);
    // The release is told before the end of the drag, so a listener to both hears "up " first.
    EXPECT_EQ(story, "down begin up end ");
    // Dragging 120 pixels to the left turns the model by 120 * 10 / 60 = 20 degrees about its
    // upright axis.
    EXPECT_NEAR(turner->targetTfm->Euler().y, 120 * 10 / 60.0f, 0.1f);
    EXPECT_FALSE(turner->IsTouched());
}

TEST_F(Widgets, TheFrameRateShowsOnlyWhileTheSaveAsksForIt) {
    const auto text = Spawn<Text>(R"(
        rect: {}
        components: [FPSCounter: {m_fpsCounterText: ./Rate}]
        children: [{name: Rate, rect: {}, components: [Text]}])");
    // Starting with false checks that the label is empty before it was ever wanted, and the second
    // false that an old rate is wiped.
    for (const bool isWanted : {false, true, false, true}) {
        Datas().ui.isFPSCounterVisible = isWanted;
        // The flag is written straight into the save, so the counter has to be told by raising the
        // event by hand.
        GameDatas::onFPSCounterVisibilityUpdated();
        StepSeconds(2.1);
        EXPECT_THAT(text->GetText(), testing::MatchesRegex(isWanted ? "6[01]fps" : "^$"));
    }
}

TEST_F(Widgets, AGaugeStartsHiddenAndKeepsItsFillWhenToldZero) {
    const auto gauge = Spawn<AnimalProductionGauge>(R"(
        rect: {}
        components:
          - CanvasGroup
          - MoveFadeRTV
          - AnimalProductionGauge: {m_moveFadeRTV: ., m_gaugeImageTRS: ./Fill, m_stripedImageTRS: ./Stripes}
        children: [{name: Fill, rect: {}}, {name: Stripes, rect: {}}])");
    EXPECT_FALSE(FindObject("Stripes").IsActive());
    // The fill is the x of the anchor's upper corner. It goes to 0.5 and must stay there when 0
    // follows.
    for (const float fill : {0.5f, 0.0f}) {
        gauge->SetGaugeFillAmount(fill);
        StepSeconds(0.2);
        EXPECT_EQ(Find<RectTransform>("Fill")->AnchorMax(), Vec2(0.5f, 1));
    }
    // Setting a fill does not show the gauge: its alpha is still 0 after both calls.
    EXPECT_EQ(gauge->GetComponent<CanvasGroup>()->alpha, 0);
}

} // namespace
} // namespace Zorvik
