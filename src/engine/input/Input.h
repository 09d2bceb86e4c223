#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <span>

namespace Zorvik {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down. Positions are pixels from the bottom left.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// It began while input was captured, so only the interface sees it.
    bool isCaptured = false;
};

/// `Back` is Escape on a keyboard.
enum class Key { Back, Enter, Left, Right, Up, Down, W, A, S, D, X, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5 };

/// What the player's fingers and keys do in this frame. The window, tests and bots all feed it the same way.
class Input {
public:
    /// In the order in which they began. A touch is still listed in the frame in which it ends.
    static std::span<const Touch> Touches();
    /// The same with the captured ones, for the interface.
    static std::span<const Touch> AllTouches();
    static bool IsHeld(Key key);
    /// True in the frame in which the key went down.
    static bool WasPressed(Key key);
    /// Arrows and WASD: -1, 0 or 1.
    static float Horizontal();
    static float Vertical();
    /// Raised at the start of each frame, once the above are up to date.
    static Event<>& OnRead();

    /// For something that covers the whole game: cancels the touches, and hides new ones and the keys from all but the
    /// interface until the capture is ended or its owner is gone.
    static void Capture(Owner owner);
    static void EndCapture(Owner owner);

    /// What is fed shows from the next frame on. No press is lost: one that is released at once ends a frame later.
    static void FeedPress(Vec2 position, int id = 0);
    static void FeedMove(Vec2 position, int id = 0);
    static void FeedRelease(Vec2 position, int id = 0);
    static void FeedKey(Key key, bool isDown);
    /// Cancels every touch and lets go of every key, as when the window loses the focus.
    static void FeedCancel();
};

} // namespace Zorvik
