#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <optional>

namespace Zorvik {

class SceneObject;

/// How a hand picks the points it touches and the time it takes to react. Without one, the fingers press the middle of
/// what they aim at, and take half a second to look.
class Aim {
public:
    /// Where to touch an object to press it; absent if no part of it can be reached.
    virtual std::optional<Vec2> PointOn(const SceneObject& object) = 0;
    /// Seconds before reacting to what has just come up.
    virtual double Moment() = 0;
    /// Around a tap meant for an object, to see whether it took it. An end is not told if the tap is broken off.
    virtual void OnTapBegin(const SceneObject& object) = 0;
    virtual void OnTapEnd() = 0;
    /// The way the finger actually pushes the stick, for a way meant.
    virtual Vec3 Sway(Vec3 direction) = 0;

protected:
    ~Aim() = default;
};

/// Touches and keys: all that a tester may do to the game. A gesture runs the frames that it takes.
class Fingers {
public:
    explicit Fingers(std::function<void()> frame) : m_frame(std::move(frame)) {}

    /// Where a finger would land on an object, if it is on screen and nothing covers it.
    static std::optional<Vec2> Reach(const SceneObject& object);
    /// Whether a touch on the joystick would reach it.
    static bool CanSteer();

    void SetAim(Aim* aim) { m_aim = aim; }
    /// Whether the finger is on the stick, and how far it pushes it: 1 is the rim.
    float Push() const { return m_isOnStick ? m_push : 0; }

    void Wait(double seconds) const;
    /// Looks for a moment at what has just come up.
    void Ponder() const;
    void Tap(Vec2 point);
    /// False, with nothing done, if it is out of reach.
    bool Tap(const SceneObject& object);
    /// Taps a point where the object was seen, though it may have gone since.
    void TapWhereSeen(const SceneObject& object, Vec2 point);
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
    Aim* m_aim = nullptr;
    std::optional<Vec2> m_finger;
    bool m_isOnStick = false;
    float m_push = 0;
};

} // namespace Zorvik
