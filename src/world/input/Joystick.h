#pragma once

#include "engine/ui/RectTransform.h"

namespace Zorvik {

class Canvas;
class Image;
struct PointerEvent;

enum class AxisOptions { Both, Horizontal, Vertical };

/// The on-screen stick. A drag anywhere on the InputArea deflects it, measured from its own centre.
class Joystick : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Each axis is -1..1, and their length at most 1 unless they snap.
    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool isMoving() const { return input != Vec2(0); }

    /// How far the knob travels, and how far the stick must go to count, as shares of the radius.
    float HandleRange() const { return handleRange; }
    float DeadZone() const { return deadZone; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }

    /// The stick works just the same while it is hidden.
    void ForceJoystickVisibility(bool show);
    /// Shows or hides it as the player's setting says.
    void ResetJoystickVisibility();
    void InitJoystickVisibility() { ResetJoystickVisibility(); }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnPointerUp();
    /// Pushes the stick; a length of 1 is its rim.
    void Deflect(Vec2 push);
    /// In screen pixels.
    Vec2 Center() const { return background->ScreenCenter(); }

    bool canInput = true;
    /// From the release of a deflected stick to the end of that frame.
    bool wasMoving = false;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override { wasMoving = false; }
    virtual void HandleInput(float magnitude, Vec2 normalised);

private:
    float SnapFloat(float value, AxisOptions axis) const;
    Vec2 Radius() const { return background->Size() / 2.0f; }

    bool m_forceJoystickVisibility = false;
    std::vector<Ref<Image>> m_joystickImageList;
    float handleRange = 1;
    float deadZone = 0;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    Ref<Canvas> canvas;
    Vec2 input;
};

/// A stick that stays where it is placed.
class FixedJoystick final : public Joystick {};

/// Lets the arrow keys and WASD push the Joystick on the same object, whenever a finger could. Both ways of steering
/// thus reach the player as one input, and cannot cancel each other out.
class JoystickKeys : public Component {
protected:
    void OnLink() override { m_joystick = GetComponent<Joystick>(); }
    void OnUpdate() override;

private:
    Ref<Joystick> m_joystick;
    bool m_isPushing = false;
};

} // namespace Zorvik
