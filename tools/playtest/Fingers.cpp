/*
 * Turns gestures into fed touches and keys, running frames as it goes so that the game can react
 * to them. Touches pass through Press, MoveTo and Lift, which share one finger: m_finger holds its
 * last point, and is empty while it is up. Press and MoveTo each run a frame but Lift does not, so
 * a caller that needs the release noticed runs one itself. Steering leaves the finger down between
 * calls, until Lift or another Press ends it.
 */
#include "playtest/Fingers.h"

#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "world/camera/CameraManager.h"
#include "world/input/InputManager.h"
#include "world/input/Joystick.h"
#include "world/input/JoystickInput.h"

namespace Zorvik {
namespace {

bool IsFrontUnder(Vec2 point, const Transform& parent) {
    const Ref<Graphic> front = FindGraphicAt(point);
    return front && front->GetTransform().IsChildOf(parent);
}

bool IsOpenGround(Vec2 point) {
    return IsFrontUnder(point, InputManager::Instance()->GetTransform());
}

} // namespace

std::optional<Vec2> Fingers::Reach(const SceneObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Canvas* canvas = Canvas::RootOf(object);
    if (!rect || !canvas || !object.IsActiveInHierarchy())
        return std::nullopt;
    // A bubble in the world is touched where its clearance has it drawn.
    const Vec2 point = rect->ScreenCenter() + (canvas->clearance > 0 ? canvas->ShownShift() : Vec2(0));
    if (!Rect{{1, 1}, Screen::size()}.Contains(point))
        return std::nullopt;
    // A button in the world is not a graphic that takes input: the touch must fall through to the stick's area.
    const bool isReached = canvas->IsOnScreen() ? IsFrontUnder(point, object.GetTransform()) : IsOpenGround(point);
    return isReached ? std::optional(point) : std::nullopt;
}

bool Fingers::CanSteer() {
    return IsOpenGround(InputManager::joystick()->joystick()->Center());
}

// The frame runs before the time is checked, so a wait of 0 still runs one.
void Fingers::Wait(double seconds) const {
    const double end = Time::RealNow() + seconds - Time::kTolerance;
    do
        m_frame();
    while (Time::RealNow() < end);
}

void Fingers::Ponder() const {
    constexpr double kLook = 0.5;
    Wait(m_aim ? m_aim->Moment() : kLook);
}

// With frames of 0.02 s this takes five: the press, three moves on the spot and the release.
void Fingers::Tap(Vec2 point) {
    Drag(point, point, 0.05);
}

bool Fingers::Tap(const SceneObject& object) {
    const std::optional<Vec2> point = m_aim ? m_aim->PointOn(object) : Reach(object);
    if (!point)
        return false;
    TapWhereSeen(object, *point);
    return true;
}

void Fingers::TapWhereSeen(const SceneObject& object, Vec2 point) {
    if (m_aim)
        m_aim->OnTapBegin(object);
    Tap(point);
    // By now the frame after the release has run, so a click it causes can already be noticed.
    if (m_aim)
        m_aim->OnTapEnd();
}

void Fingers::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    const double start = Time::RealNow();
    do {
        // MoveTo runs the next frame, so the point is the one due at its end: in a drag of 0.1 s
        // with frames of 0.02 s, the first move goes a fifth of the way, not nowhere.
        MoveTo(Lerp(from, to, float((Time::RealNow() + Time::RealDelta() - start) / seconds)));
    } while (Time::RealNow() < start + seconds);
    Lift();
    m_frame();
}

void Fingers::Hit(Key key, double seconds) {
    // Should a frame throw, the key still comes up.
    const std::shared_ptr<void> release(nullptr, [key](void*) { Input::FeedKey(key, false); });
    Input::FeedKey(key, true);
    Wait(seconds);
}

void Fingers::Steer(Vec3 direction) {
    const Ref<Joystick> stick = InputManager::joystick()->joystick();
    // A window or an advert may have taken the touch away.
    if (!m_isOnStick || Input::Touches().empty()) {
        Press(stick->Center());
        // Set after Press, which may lift the finger and so clear this flag.
        m_isOnStick = true;
    }
    if (m_aim)
        direction = m_aim->Sway(direction);
    m_push = std::min(glm::length(direction), 1.0f);
    const Vec2 push(glm::dot(direction, CameraManager::AlignToCamera(kRight)),
                    glm::dot(direction, CameraManager::AlignToCamera(kForward)));
    const RectTransform& rect = stick->GetRect();
    // Half the size makes a push of 1 reach the edge: on a stick 200 wide, 100 from its centre.
    MoveTo(*rect.LocalToScreen(rect.LocalRect().Center() + push * rect.Size() / 2.0f));
}

void Fingers::Lift() {
    if (m_finger)
        Input::FeedRelease(*std::exchange(m_finger, std::nullopt));
    m_isOnStick = false;
}

void Fingers::Press(Vec2 point) {
    if (m_finger) {
        // The frame between keeps the old release and the new press apart.
        Lift();
        m_frame();
    }
    m_finger = point;
    Input::FeedPress(point);
    m_frame();
}

void Fingers::MoveTo(Vec2 point) {
    m_finger = point;
    Input::FeedMove(point);
    m_frame();
}

} // namespace Zorvik
