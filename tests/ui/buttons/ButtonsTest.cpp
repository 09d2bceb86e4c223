/*
 * Covers buttons from the single press to their place in the world: clicks, repeats on hold, the
 * grey look, prices, blinking, adverts and touches on bubbles. The Buttons cases spawn through
 * SpawnButton, which gives each button its own window and counts clicks in m_clicks. The
 * ButtonsInTheGame cases use the main camera and collect clicks in local variables through
 * onClick. Taps are made at screen points, so a button has to be stepped, and sometimes drawn,
 * before its position can be relied on.
 */
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/backends/AnalyticsJournal.h"
#include "support/Gestures.h"
#include "support/InterfaceTest.h"
#include "ui/buttons/ZorvikButtonAddons.h"
#include "ui/colors/ColorChangers.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/windows/UICanvasParent.h"

#include <fstream>
#include <sstream>

namespace Zorvik {
namespace {

using namespace Gestures;

class Buttons : public InterfaceTest {
protected:
    /// A button in the middle of a window of its own. Its clicks are counted.
    Ref<ZorvikButton> SpawnButton(std::string_view yaml) {
        // Doubled braces are literal ones for fmt::format; only the single pair in children is
        // filled, with the YAML of the button.
        const auto button = Spawn<ZorvikButton>(fmt::format(
            "{{rect: {{}}, components: [Canvas: {{sortOrder: 200}}, Raycaster, UICanvasParent], children: [{}]}}",
            yaml));
        button->Subscribe({button, [this] { ++m_clicks; }});
        // One frame lets the new button settle before a test looks for its place on the screen.
        Step();
        return button;
    }

    // Counts over all buttons that SpawnButton made in the test, so a test with several rounds has
    // to reset it.
    int m_clicks = 0;
};

TEST_F(Buttons, APressShrinksItAndATapClicksItOnceEvenWhileTimeStandsStill) {
    const auto button = SpawnButton("base: ui/kit/button");
    const Vec2 point = ScreenPointOf(button->GetObject());
    // The press and release animations and the click itself have to work with the scale at 0.
    Time::SetScale(0);
    Press(point);
    StepSeconds(0.2);
    EXPECT_EQ(button->GraphicContainer()->LocalScale(), button->PressedScale());
    // Holding down is not yet a click; it is counted on the release.
    EXPECT_EQ(m_clicks, 0);
    Release(point);
    StepSeconds(0.3);
    EXPECT_EQ(button->GraphicContainer()->LocalScale(), Vec3(1));
    EXPECT_EQ(m_clicks, 1);

    button->SetIsInteractable(false);
    Tap(point);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Buttons, AHeldButtonRepeatsUntilItIsReleasedDisabledHiddenOrPaused) {
    const auto button = SpawnButton("{base: ui/kit/button, components: [ZorvikButton: {m_repeatOnHold: true, "
                                    "m_holdDelay: 0.5, m_holdFrequency: 0.21}]}");
    const Vec2 point = ScreenPointOf(button->GetObject());
    // Off and on again happen within one frame, with no step between. The hold therefore has to be
    // ended by the switch itself, and must not resume because the button is usable again.
    const auto switchOffAndOn = [](auto set) { return [set] { set(false), set(true); }; };
    const std::function<void()> endings[] = {
        [&] {
            // Lifts the finger far from the button, so the release ends the hold without being a
            // tap on it.
            Release({1, 1});
        },
        switchOffAndOn([&](bool on) { button->SetIsInteractable(on); }),
        switchOffAndOn([&](bool on) { button->CanvasParent()->SetCanvasEnable(on); }),
        switchOffAndOn([&](bool on) { m_engine->SetPaused(!on); }),
    };
    for (const auto& end : endings) {
        // The trace shows the index of the ending, from 0 for the release to 3 for the pause.
        SCOPED_TRACE(&end - endings);
        m_clicks = 0;
        Press(point);
        StepSeconds(0.45);
        EXPECT_EQ(m_clicks, 0);
        StepSeconds(0.55);
        end();
        StepSeconds(1);
        // With a delay of 0.5 and a step of 0.21 the clicks fall at 0.5, 0.71 and 0.92 s. The hold
        // ends at 1.0 s, before the next one at 1.13, and the further second must add none.
        EXPECT_EQ(m_clicks, 3);
        EXPECT_EQ(button->GraphicContainer()->LocalScale(), Vec3(1));
        // The last three endings leave the finger down, so it is lifted here before the next round
        // presses again.
        Release({1, 1});
    }
}

TEST_F(Buttons, OneThatIsNotInteractableIsGreyUnlessToldOtherwise) {
    const auto button =
        SpawnButton("{base: ui/kit/price_button, components: [ZorvikButton: {m_isInteractable: false}]}");
    const auto palette = button->GetComponent<ColorChangerManager>()->colorPreset;
    // Gathers face colour, icon grey scale and text style in one value, so a part that fails to
    // follow the others shows up in a single comparison.
    const auto look = [&] {
        return std::tuple(Find<RoundedImage>("Face")->color, Find<Image>("Icon")->greyScale,
                          Find<Text>("Value")->style->Name());
    };
    const auto grey = std::tuple(palette->blackVeilColorPreset->mainColor, true, std::string("grey"));
    const auto green = std::tuple(palette->mainColor, false, std::string("green"));
    std::vector<bool> changes;
    button->onInteractableChangeAction.Add(button, [&](bool isOn) { changes.push_back(isOn); });

    EXPECT_EQ(look(), grey);
    button->SetIsInteractable(true);
    // Setting the same value twice must not be reported twice, which the list of changes at the
    // end confirms.
    button->SetIsInteractable(true);
    EXPECT_EQ(look(), green);
    button->SetIsInteractable(false);
    EXPECT_EQ(look(), grey);
    // Removes only the grey look. The button stays off and no change is reported, so the list ends
    // with the one false.
    button->SetForceBlackVeilInvisible(true);
    EXPECT_EQ(look(), green);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(Buttons, PricesFillTheirRowsInOrderAndAMissingAddonIsReported) {
    const auto button = SpawnButton("base: ui/kit/price_button");
    button->SetCurrencyInstant({{CurrencyType::Stone, 4}, {CurrencyType::Wood, 2500}, {CurrencyType::Egg, 1}});
    // Going from three prices to two must drop the third row and refill the others in the new
    // order: Wood moves to the front, and 2500 is written as 2.5K.
    button->UpdateCurrency({{CurrencyType::Wood, 2500}, {CurrencyType::Stone, 4}});
    StepSeconds(2);
    std::vector<std::string> rows;
    for (const Ref<CurrencyDisplay>& row : button->GetComponentsInChildren<CurrencyDisplay>())
        rows.push_back(EnumName(row->currencyType()) + " " + row->GetComponentInChildren<Text>()->GetText());
    EXPECT_THAT(rows, testing::ElementsAre("Wood 2.5K", "Stone 4"));

    // This button has no content addon, so setting a title must log one error and carry on.
    SpawnButton("{name: Bare, rect: {}, components: [ZorvikButton]}")->SetTitleText("Hello");
    EXPECT_EQ(TakeErrors("Bare is missing an ZorvikButtonContent component"), 1);
}

TEST_F(Buttons, StoppingABlinkThatWasStartedTwiceEndsIt) {
    const auto effects =
        SpawnButton("{base: ui/kit/button, components: [ZorvikButtonVFX: {blinkGroup: .}]}")->VFXAddon();
    effects->SetBlink(1);
    // The second start must not leave the first blink running on its own, as StopBlink would then
    // end only one and the alpha would go on changing.
    effects->SetBlink(1);
    StepSeconds(0.5);
    EXPECT_NEAR(effects->blinkGroup->alpha, 1, 0.01f);
    effects->StopBlink(0.25f);
    StepSeconds(0.3);
    // Compared exactly: once the 0.25 asked for is reached, nothing may move the alpha any more.
    EXPECT_EQ(effects->blinkGroup->alpha, 0.25f);
}

TEST_F(Buttons, PartsThatJoinAGreyButtonStartGreyAndATextWithNoStylesGetsTheDefaults) {
    const auto button =
        SpawnButton(R"({rect: {}, components: [ZorvikButton: {m_isInteractable: false}, ZorvikButtonBlackVeil],
        children: [{name: Caption, rect: {}, components: [Text, BlackVeilableTextFont]},
                   {rect: {}, components: [RoundedImage: {color: FF0000}, BlackVeilableRoundedImage]}]})");
    const GameAssets::UI& defaults = GameAssets::current().ui;
    // The caption names no styles of its own, so a single warning is logged and the default fonts
    // stand in.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Caption was not filled correctly"), 1);
    EXPECT_EQ(Find<Text>()->style, defaults.defaultBlackVeilFontAsset);
    // The veil turns pure red into grey: the mean of 1, 0 and 0 is 1/3, which now shows in the
    // green channel that was 0.
    EXPECT_FLOAT_EQ(Find<RoundedImage>()->color.g, 1 / 3.0f);

    button->SetIsInteractable(true);
    EXPECT_EQ(Find<Text>()->style, defaults.defaultFontAsset);
    // The original red has to come back exactly, so the grey must not have replaced the stored
    // colour.
    EXPECT_EQ(Find<RoundedImage>()->color, Color::FromRgb(0xFF0000));
}

using ButtonsInTheGame = ManagersTest;
using VideoButtons = InterfaceTest;

// The child is named Offer, and the journal check below expects that name as the button name.
constexpr std::string_view kVideoButton = R"(
    rect: {}
    components: [Canvas: {sortOrder: 200}, Raycaster]
    children: [{name: Offer, base: ui/kit/video_button}])";

TEST_F(VideoButtons, OnlyTheFreeFirstUseWorksWithoutAVideo) {
    const auto button = Spawn<ZorvikButton>(kVideoButton);
    Step();
    EXPECT_FALSE(button->isInteractable());

    button->useFakeRV = true;
    for (const bool isUsed : {false, true}) {
        button->SetFakeRVAlreadyUsed(isUsed);
        // Called after the flag is set, so that the free first use is judged with the current
        // value in each round.
        button->SetAdButton(true);
        EXPECT_NE(button->isInteractable(), isUsed);
        EXPECT_NE(FindObject("Gift").IsActive(), isUsed);
    }
}

TEST_F(VideoButtons, TheyGoAwayWhenAdvertsAreSwitchedOff) {
    // Switched off before the spawn, so the button finds adverts disabled from its first frame and
    // hides its whole object.
    GameConfig::current().app.enableAds = false;
    const auto button = Spawn<ZorvikButton>(kVideoButton);
    Step();
    EXPECT_FALSE(button->GetObject().IsActive());
}

TEST_F(ButtonsInTheGame, AVideoButtonFollowsTheAdvertServiceAndItsClickIsReported) {
    const auto button = Spawn<ZorvikButton>(kVideoButton);
    button->onClick.Add(button, [] { AdsManager::ShowRewardedVideo({}, "Offer"); });
    // A video takes time to become available, and a tap before that would meet a button that is
    // not interactable.
    ASSERT_TRUE(StepUntil([] { return AdsManager::rewardedIsAvailable(); }));
    Step();
    Tap(button->GetObject());
    // Showing the video uses it up, so the button has to turn itself off within a second.
    EXPECT_TRUE(StepUntil([&] { return !button->isInteractable(); }, 1));

    std::stringstream journal;
    journal << std::ifstream(AnalyticsJournal::Path()).rdbuf();
    EXPECT_THAT(journal.str(), testing::ContainsRegex("button_clicked[^\n]*\"button_name\": ?\"Offer\""));
}

TEST_F(ButtonsInTheGame, OneWorldButtonCannotUnhookAnother) {
    const Transform& eye = Camera::Main()->GetTransform();
    std::string clicks;
    const auto spawn = [&](const std::string& name, float side) {
        SceneObject& canvas = Spawn("{base: ui/kit/world_canvas, children: [base: ui/kit/world_button]}");
        // Places the canvas 30 units in front of the camera, with the side offset keeping the two
        // buttons apart so that a tap meets only one.
        canvas.GetTransform().SetPosition(eye.TransformPoint({side, 0, 30}));
        const auto button = canvas.GetComponentInChildren<ZorvikButton>();
        button->onClick.Add(button, [&clicks, name] { clicks += name; });
        return button;
    };
    const auto left = spawn("L", -1.5f);
    const auto right = spawn("R", 1.5f);
    StepSeconds(0.1);
    Tap(left->GetObject());
    Tap(right->GetObject());
    EXPECT_EQ(clicks, "LR");

    left->SetIsInteractable(false);
    // The extra call must leave the other button's hook alone: the left tap adds nothing, and the
    // right one turns "LR" into "LRR".
    left->OnInteractableChange();
    Tap(left->GetObject());
    Tap(right->GetObject());
    EXPECT_EQ(clicks, "LRR");
}

// Bubbles at one place make way for each other: the later one is drawn up the screen from where it stands.
TEST_F(ButtonsInTheGame, AWorldButtonThatMakesWayForAnotherBubbleTakesTouchesWhereItIsDrawn) {
    const Vec3 place = Camera::Main()->GetTransform().TransformPoint({0, 0, 30});
    // The sign comes first at this place, so the button spawned after it is the one that has to
    // move.
    Spawn("{base: ui/kit/world_canvas, children: [{name: Sign, rect: {size: 200}, components: [Image]}]}")
        .GetTransform()
        .SetPosition(place);
    SceneObject& bubble = Spawn("{base: ui/kit/world_canvas, children: [base: ui/kit/world_button]}");
    bubble.GetTransform().SetPosition(place);
    const auto button = bubble.GetComponentInChildren<ZorvikButton>();
    int clicks = 0;
    button->onClick.Add(button, [&clicks] { ++clicks; });
    // The shift is read only after several frames have been both stepped and drawn.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        Rendering::CaptureFrame();
    }
    const Vec3 shift = bubble.GetComponent<Canvas>()->ClearanceShift(Camera::Main()->view());
    // Without a real shift the taps below would hit the button where it stands and prove nothing.
    ASSERT_GT(glm::length(shift), 1);

    Step();
    const RectTransform& rect = button->GetRect();
    // Taps near the bottom and near the top, at 10% and 90% of the height. Each point goes from
    // the button's rectangle to the world, gains the shift, and is then projected. Both must hit,
    // so an area that covers only part of the drawn button fails.
    for (const Vec2 place : {Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)})
        Tap(Vec2(Camera::Main()->WorldToScreenPoint(
            rect.TransformPoint(Vec3(glm::mix(rect.LocalRect().min, rect.LocalRect().max, place), 0)) + shift)));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsInTheGame, AWorldButtonUnderAControlOfTheScreenLeavesTheTouchToIt) {
    SceneObject& bubble = Spawn("{base: ui/kit/world_canvas, children: [base: ui/kit/world_button]}");
    bubble.GetTransform().SetPosition(Camera::Main()->GetTransform().TransformPoint({0, 0, 30}));
    const auto world = bubble.GetComponentInChildren<ZorvikButton>();
    StepSeconds(0.1);
    // Taken once the world button has settled, as the screen button is built around this very
    // point.
    const Vec2 point = ScreenPointOf(world->GetObject());
    const auto screen = Spawn<ZorvikButton>(fmt::format(
        "{{rect: {{}}, components: [Canvas: {{sortOrder: 200}}, Raycaster, UICanvasParent], children: [{{base: "
        "ui/kit/button, rect: {{anchor: BottomLeft, pivot: 0.5, position: [{}, {}]}}}}]}}",
        point.x / Canvas::ScreenScale(), point.y / Canvas::ScreenScale()));
    std::string clicks;
    world->onClick.Add(world, [&clicks] { clicks += "W"; });
    screen->onClick.Add(screen, [&clicks] { clicks += "S"; });
    StepSeconds(0.1);
    Tap(point);
    EXPECT_EQ(clicks, "S");

    // With the control gone, the same tap has to reach the world button, which shows that it was
    // only covered before.
    screen->GetObject().SetActive(false);
    Tap(point);
    EXPECT_EQ(clicks, "SW");
}

TEST_F(ButtonsInTheGame, AWorldButtonSlidIntoTheScreenIsTouchedWhereItIsDrawn) {
    SceneObject& canvas = Spawn("{base: ui/kit/world_canvas, children: [base: ui/kit/world_button]}");
    const Vec2 screen(Screen::size());
    // The right edge at half height, 30 units deep, so half of the button would stand outside the
    // screen.
    canvas.GetTransform().SetPosition(Camera::Main()->ScreenToWorldPoint(Vec3(screen.x, screen.y / 2, 30)));
    const auto button = canvas.GetComponentInChildren<ZorvikButton>();
    int clicks = 0;
    button->onClick.Add(button, [&clicks] { ++clicks; });
    StepSeconds(0.1);
    Rendering::CaptureFrame();
    const Vec2 shift = canvas.GetComponent<Canvas>()->ShownShift();
    // A negative x means the canvas was drawn further left, back into the screen; otherwise the
    // tap below would test nothing.
    ASSERT_LT(shift.x, 0);

    // The collider follows within a physics step.
    StepSeconds(0.1);
    // It was half out, so this is on the left of what is drawn, and off where it would stand.
    Gestures::Tap(RectTransform::Of(button->GetObject())->ScreenCenter() + shift * 1.5f);
    StepSeconds(0.1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Zorvik
