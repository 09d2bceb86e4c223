#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <optional>

namespace Zorvik {

class SceneObject;

/// Touches and keys: all that a tester may do to the game. A gesture runs the frames that it takes.
class Fingers {
public:
    explicit Fingers(std::function<void()> frame) : m_frame(std::move(frame)) {}

    /// Where a finger would land on an object, if it is on screen and nothing covers it.
    static std::optional<Vec2> Reach(const SceneObject& object);
    /// Whether a touch on the joystick would reach it.
    static bool CanSteer();

    void Wait(double seconds) const;
    void Tap(Vec2 point);
    /// False, with nothing done, if it is out of reach.
    bool Tap(const SceneObject& object);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Hit(Key key, double seconds = 0);
    /// Holds the joystick toward a direction in the world, for one frame and until it is lifted. 1 is the rim.
    void Steer(Vec3 direction);
    /// Takes the finger off the screen, if it is down. It runs no frame.
    void Lift();

private:
    void Press(Vec2 point);
    void MoveTo(Vec2 point);

    std::function<void()> m_frame;
    std::optional<Vec2> m_finger;
    bool m_isOnStick = false;
};

} // namespace Zorvik
