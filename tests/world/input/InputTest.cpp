/*
 * Feeds presses, moves, releases and keys into the engine's input and checks what the touch, drag,
 * swerve and joystick modules make of them. Fed input is picked up on the next step, so tests step
 * after feeding and often check single frames, as some values last for just one. The loading test
 * launches the game itself, because it has to add a failing module's files beforehand.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "world/camera/CameraManager.h"
#include "world/input/DragInput.h"
#include "world/input/InputManager.h"
#include "world/input/JoystickInput.h"
#include "world/input/TouchInput.h"

namespace Zorvik {
namespace {

constexpr Vec2 kFreeScreen{270, 400};
/// Of the stick's base, in pixels of the default window.
constexpr float kStickRadius = 65;

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                      expected.y);
}

class InputTest : public ManagersTest {
protected:
    Joystick& Stick() { return *Find<Joystick>(); }

    /// Presses free screen and drags to a place given in radii from the stick's centre.
    void DragStickTo(Vec2 place) {
        // Press and move go into separate frames, so the stick sees a press before the drag. The
        // place counts from the stick's centre, not from where the finger went down.
        Input::FeedPress(kFreeScreen);
        Step();
        Input::FeedMove(Stick().Center() + place * kStickRadius);
        Step();
    }

    void Release() {
        Input::FeedRelease(kFreeScreen);
        Step();
    }

    SceneObject& CoverScreen() {
        // The graphic with its raycaster catches presses over the screen, so they count as made on
        // the interface.
        SceneObject& cover = Spawn("{rect: {}, components: [Canvas, Raycaster, Graphic]}");
        Step();
        return cover;
    }
};

class BrokenInput : public InputType {
    void Load() override { loadingState = LoadingState::Failed; }
};

class InputLoadingTest : public GameTest {
    void RegisterTypes(TypeRegistry& types) override {
        GameTest::RegisterTypes(types);
        // Lets the template added in the test name this type as a component.
        types.Add<BrokenInput>();
    }
};

TEST_F(InputLoadingTest, AFailedModuleIsNamedTheOthersLoadAndNoTouchIsRaisedWhileStartUpHangs) {
    AddFile("templates/input/broken.yaml", "{name: Pedal, components: [BrokenInput]}");
    AddFile("assets/input/extra.yaml", "{type: InputRegister, elementsToLoad: [input/broken]}");
    Launch();
    ASSERT_TRUE(StepUntil([] { return *LoadingManager::hadError; }));
    Step();
    // The message uses the name of the template's object, Pedal, not the path or type of the
    // module.
    EXPECT_EQ(InputManager::Instance()->GetComponent<LoadingElement>()->errorMsg(), "Failed to load module:\nPedal");
    EXPECT_FALSE(Find<BrokenInput>());
    EXPECT_TRUE(InputManager::joystick());

    TouchInput::onTouchDown.AddStatic([] { ADD_FAILURE() << "a touch was raised"; });
    Input::FeedPress(kFreeScreen);
    Step(2);
    TakeErrors("");
}

TEST_F(InputTest, ATouchKnowsWhetherItBeganOnTheInterfaceUntilItsEndHasBeenHeard) {
    const Ref<TouchInput> touch = InputManager::touch();
    std::string heard;
    TouchInput::onTouchDown.Add(touch, [&] { heard += "down "; });
    TouchInput::onTouchDownTask->action.Add(touch, [&] { heard += "task "; });
    // Reads the flag inside the handler, since it must still hold while the release is being heard
    // and is reset soon after.
    TouchInput::onTouchUp.Add(touch, [&] { heard += touch->isOverUI ? "up on UI " : "up "; });

    Input::FeedPress(kFreeScreen);
    Step(3);
    EXPECT_EQ(touch->position(), Vec3(kFreeScreen, 0));
    Release();
    CoverScreen();
    Input::FeedPress(kFreeScreen);
    Step(3);
    Release();
    Step();

    EXPECT_EQ(heard, "down task up down task up on UI ");
    EXPECT_FALSE(touch->isOverUI);
    EXPECT_EQ(touch->touchId(), -1);
}

TEST_F(InputTest, ADragsDeltaShowsForOneFrameAndItsOffsetUntilTheRelease) {
    const Ref<DragInput> drag = InputManager::drag();
    Input::FeedPress(kFreeScreen);
    Step();
    Input::FeedMove(kFreeScreen + Vec2(96, 0));
    Step();
    EXPECT_TRUE(IsNear(drag->rawDelta(), {96, 0}));
    EXPECT_TRUE(IsNear(drag->delta(), {0.5f, 0}));
    // Fits an origin at (270, 480): the finger is at (366, 400), so 366 - 270 = 96 and 400 - 480 =
    // -80.
    EXPECT_TRUE(IsNear(drag->position(), {96, -80}));
    Step();
    // The finger rests in this frame, so the delta drops to zero while the swerve keeps its 96
    // pixels until the release.
    EXPECT_EQ(drag->delta(), Vec2(0));
    EXPECT_NEAR(InputManager::swerve()->rawOffset(), 96, 0.01f);

    Release();
    EXPECT_FALSE(drag->isDragging());
    EXPECT_EQ(InputManager::swerve()->offset(), 0);
}

TEST_F(InputTest, TheStickIsMeasuredFromItsCentreWithDeadZoneLimitAxesAndSnapping) {
    using enum AxisOptions;
    const struct {
        AxisOptions axes;
        bool snaps;
        Vec2 place, direction;
    } cases[] = {
        {Both, false, {0.05f, 0.05f}, {0, 0}}, {Both, false, {0.5f, -0.25f}, {0.5f, -0.25f}},
        {Both, false, {-3, 4}, {-0.6f, 0.8f}}, {Horizontal, false, {0.5f, 2}, {0.5f, 0}},
        {Both, true, {0.3f, 0.9f}, {0, 1}},    {Both, true, {-0.9f, 0.3f}, {-1, 0}},
        {Both, true, {0.5f, -0.4f}, {1, -1}},  {Vertical, true, {1, -0.3f}, {0, -1}},
    };
    for (const auto& [axes, snaps, place, direction] : cases) {
        Stick().axisOptions = axes;
        Stick().snapX = Stick().snapY = snaps;
        DragStickTo(place);
        EXPECT_TRUE(IsNear(InputManager::joystick()->direction(), direction));
        Release();
        EXPECT_FALSE(InputManager::joystick()->isMoving());
    }
}

TEST_F(InputTest, UpOnTheStickIsAwayFromTheCamera) {
    // Turned by 90 degrees, the camera looks along x. Its downward tilt of 46 must not shorten the
    // result, which keeps length 1.
    CameraManager::Instance()->activeCamera()->GetTransform().SetEuler({46, 90, 0});
    DragStickTo({0, 1});
    EXPECT_TRUE(IsNear(InputManager::joystick()->directionAlignedToCamera(), {1, 0}));
}

TEST_F(InputTest, StoppedInputHidesAndReleasesTheStickButStillReportsItsDirection) {
    const Ref<JoystickInput> joystick = InputManager::joystick();
    DragStickTo({1, 0});
    joystick->StopInput();
    EXPECT_EQ(joystick->direction(), Vec2(0));
    EXPECT_FALSE(Find<Image>("Knob")->IsEnabled());
    Release();

    DragStickTo({0, 1});
    // While stopped, a new drag does not count as moving, yet its direction can be read.
    EXPECT_FALSE(joystick->isMoving());
    EXPECT_TRUE(IsNear(joystick->direction(), {0, 1}));

    joystick->StartInput();
    EXPECT_TRUE(Find<Image>("Knob")->IsEnabled());
    // Holds for this one frame after the restart and is gone after the next step.
    EXPECT_TRUE(joystick->wasMoving());
    Step();
    EXPECT_FALSE(joystick->wasMoving());
}

TEST_F(InputTest, KeysPushTheStickUnlessSomethingCoversIt) {
    Input::FeedKey(Key::W, true);
    Input::FeedKey(Key::Right, true);
    Step();
    // Two keys give (1, 1), which is cut to length 1: 1 / sqrt(2) = 0.707 on both axes.
    EXPECT_TRUE(IsNear(Stick().Direction(), {0.707f, 0.707f}));

    SceneObject& popup = CoverScreen();
    EXPECT_FALSE(Stick().isMoving());
    // No key has been released, so the stick must move again as soon as the cover is gone.
    popup.SetActive(false);
    Step();
    EXPECT_TRUE(Stick().isMoving());

    Input::FeedCancel();
    Step();
    EXPECT_FALSE(Stick().isMoving());
}

TEST_F(InputTest, ASecondFingerGoesDownIsHeldAndComesUp) {
    const TouchInput& touch = *InputManager::touch();
    // Steps once and returns the second finger's state as down, held and up. Down and up last one
    // frame each, and held is still false in the frame of the press.
    const auto nextFrame = [&] {
        Step();
        return std::array{touch.twoTouchDown(), touch.isTwoTouching(), touch.twoTouchUp()};
    };
    const Vec2 beside = kFreeScreen + Vec2(50, 0);
    EXPECT_EQ(touch.touchId(), -1);
    Input::FeedPress(kFreeScreen, 4);
    EXPECT_EQ(nextFrame(), (std::array{false, false, false}));
    Input::FeedPress(beside, 7);
    EXPECT_EQ(nextFrame(), (std::array{true, false, false}));
    EXPECT_EQ(nextFrame(), (std::array{false, true, false}));
    // The id stays that of the first finger, 4, even with a second one on the screen.
    EXPECT_EQ(touch.touchId(), 4);
    EXPECT_EQ(touch.twoTouchPosition(), std::pair(Vec3(kFreeScreen, 0), Vec3(beside, 0)));
    Input::FeedRelease(beside, 7);
    EXPECT_EQ(nextFrame(), (std::array{false, false, true}));
    EXPECT_EQ(nextFrame(), (std::array{false, false, false}));
}

} // namespace
} // namespace Zorvik
