/*
 * Feeds raw presses, moves, keys and SDL events into Input and checks what a game sees frame by
 * frame. Fed events wait until the next Step, which turns them into touch phases and key states;
 * NextTouches does that step and puts the touches into one string, so that order, phase, position
 * and delta are compared together.
 */
#include "engine/input/Input.h"

#include "engine/input/SdlInput.h"
#include "support/EngineTest.h"

#include <SDL2/SDL_events.h>

namespace Zorvik {
namespace {

class InputTest : public EngineTest {
protected:
    /// Steps a frame and describes its touches.
    std::string NextTouches() {
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            text += fmt::format("[{} {} {},{} by {},{}]", touch.id, EnumName(touch.phase), touch.position.x,
                                touch.position.y, touch.delta.x, touch.delta.y);
        }
        return text;
    }
};

// Two whole taps arrive before one step. They are spread over four frames, one phase in each, and
// the fifth frame is empty.
TEST_F(InputTest, TapsFasterThanAFrameAreAllSeen) {
    for (const float x : {1.0f, 2.0f}) {
        Input::FeedPress({x, 0});
        Input::FeedRelease({x, 0});
    }
    for (const char* expected :
         {"[0 Began 1,0 by 0,0]", "[0 Ended 1,0 by 0,0]", "[0 Began 2,0 by 0,0]", "[0 Ended 2,0 by 0,0]", ""})
        EXPECT_EQ(NextTouches(), expected);
}

TEST_F(InputTest, FingersKeepTheirOrderAndSumTheirMoves) {
    // Finger 4 was never pressed, so its move must not create a touch.
    Input::FeedMove({9, 9}, 4);
    Input::FeedPress({0, 0}, 7);
    Input::FeedPress({5, 5}, 3);
    Step();
    Input::FeedMove({1, 0}, 7);
    // Moves carry positions, not distances: from (0, 0) by way of (1, 0) to (4, 2) gives one delta
    // of (4, 2). The touches stay in the order of their presses, 7 before 3.
    Input::FeedMove({4, 2}, 7);
    EXPECT_EQ(NextTouches(), "[7 Moved 4,2 by 4,2][3 Stationary 5,5 by 0,0]");
    Input::FeedCancel();
    EXPECT_EQ(NextTouches(), "[7 Canceled 4,2 by 0,0][3 Canceled 5,5 by 0,0]");
}

TEST_F(InputTest, AKeyIsPressedForOneFrameAndOppositeKeysCancel) {
    Input::FeedKey(Key::A, true);
    Input::FeedKey(Key::Left, true);
    Input::FeedKey(Key::Back, true);
    // Released within the same frame, yet the press must still be seen once.
    Input::FeedKey(Key::Back, false);
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::Back));
    // A and Left are both held, but the axis stays at -1 and does not add up to -2.
    EXPECT_EQ(Input::Horizontal(), -1);

    Input::FeedKey(Key::Right, true);
    Input::FeedKey(Key::W, true);
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::Back) || Input::IsHeld(Key::Back) || Input::WasPressed(Key::A));
    EXPECT_EQ(Vec2(Input::Horizontal(), Input::Vertical()), Vec2(0, 1));
}

TEST_F(InputTest, WindowEventsBecomePixelsFromTheBottomLeftAndAFingerIsNotCountedTwice) {
    // The screen has twice as many pixels each way, and its y axis points up: the mouse at (135,
    // 120) becomes 135 * 2 = 270 and (480 - 120) * 2 = 720. Finger coordinates are fractions of
    // the window, so 0.25 becomes 135 and a y of 1 is the bottom edge.
    const Vec2 highDensityWindow(270, 480);
    SDL_Event mouse{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 120}};
    const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.25f, .y = 1}};
    FeedSdlEvent(mouse, highDensityWindow);
    FeedSdlEvent(finger, highDensityWindow);
    EXPECT_EQ(NextTouches(), "[0 Began 270,720 by 0,0][1 Began 135,0 by 0,0]");

    mouse.button.type = SDL_MOUSEBUTTONUP;
    // SDL marks the mouse events that it makes up from touches with this id. If this release were
    // obeyed, touch 0 would be Ended instead of Stationary.
    mouse.button.which = SDL_TOUCH_MOUSEID;
    FeedSdlEvent(mouse, highDensityWindow);
    EXPECT_THAT(NextTouches(), testing::StartsWith("[0 Stationary"));
}

} // namespace
} // namespace Zorvik
