/*
 * Turns drags on the InputArea, or key presses, into one stick vector. Both ways end in Deflect,
 * which limits the axes, applies the dead zone and the rim, and places the knob. Snapping is
 * applied only when Horizontal or Vertical is read, so the knob follows the unsnapped input.
 */
#include "world/input/Joystick.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/input/InputArea.h"
#include "world/input/InputManager.h"

namespace Zorvik {
namespace {

/// Snapping leaves eight directions; this is half the angle of one.
constexpr float kHalfSector = 22.5f;

} // namespace

void Joystick::Describe(Fields& fields) {
    fields("canInput", canInput);
    fields("m_forceJoystickVisibility", m_forceJoystickVisibility);
    fields("handleRange", handleRange);
    fields("deadZone", deadZone);
    fields("axisOptions", axisOptions);
    fields("snapX", snapX);
    fields("snapY", snapY);
    fields.Required("background", background);
    fields.Required("handle", handle);
}

void Joystick::ForceJoystickVisibility(bool show) {
    for (const Ref<Image>& image : m_joystickImageList)
        image->SetEnabled(show);
}

void Joystick::ResetJoystickVisibility() {
    ForceJoystickVisibility(m_forceJoystickVisibility || GameDatas::current().input.isJoystickVisible());
}

void Joystick::OnDrag(const PointerEvent& event) {
    // The radius is in canvas units and the event in pixels, hence the scale factor. With a radius
    // of 100 and a factor of 2, a drag 100 pixels from the centre gives a push of 0.5.
    if (canvas)
        Deflect((event.position - Center()) / (Radius() * canvas->ScaleFactor()));
}

void Joystick::OnPointerUp() {
    // Must be read before input is cleared, or the release would never show.
    wasMoving = isMoving();
    input = {};
    handle->SetAnchoredPosition({});
}

void Joystick::Deflect(Vec2 push) {
    input = push;
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
    // HandleInput may rewrite input, so the knob is placed after it. The blocked axis is already
    // zero and does not count towards the length.
    HandleInput(glm::length(input), Normalized(input));
    handle->SetAnchoredPosition(input * Radius() * handleRange);
}

void Joystick::OnStart() {
    InputArea& area = *InputManager::inputArea();
    area.onPointerUp.Add(this, &Joystick::OnPointerUp);
    area.onPointerDown.Add(this, &Joystick::OnPointerDown);
    area.onDrag.Add(this, &Joystick::OnDrag);
    // Describe fills these fields directly; passing them through the setters turns negative values
    // positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);

    canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        Log::Error(this, "The Joystick is not placed inside a canvas");

    const Vec2 middle(0.5f);
    background->SetPivot(middle);
    handle->SetAnchors(middle, middle);
    handle->SetPivot(middle);
    handle->SetAnchoredPosition({});
    m_joystickImageList = GetTransform().Child(0).GetComponentsInChildren<Image>(Inactive::Include);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised) {
    // With a dead zone of 0.2, a push of 0.1 becomes zero, 0.5 stays 0.5, and 1.5 is cut to length
    // 1.
    if (magnitude <= deadZone)
        input = {};
    else if (magnitude > 1)
        input = normalised;
}

float Joystick::SnapFloat(float value, AxisOptions axis) const {
    if (axisOptions != AxisOptions::Both)
        return glm::sign(value);
    // Degrees away from horizontal: 0 for a push sideways, 90 for one straight up or down. At 60,
    // neither axis is dropped and the result is diagonal; at 80, above 67.5, the horizontal axis
    // becomes 0.
    const float offLevel = std::abs(90 - Angle(Vec3(input, 0), kUp));
    const bool isAcross = axis == AxisOptions::Horizontal ? offLevel > 90 - kHalfSector : offLevel < kHalfSector;
    return isAcross ? 0 : glm::sign(value);
}

void JoystickKeys::OnUpdate() {
    const Vec2 keys(Input::Horizontal(), Input::Vertical());
    // A popup or a veil that keeps fingers off the stick keeps the keys off too.
    const bool pushes = keys != Vec2(0) && FindGraphicAt(m_joystick->Center()) == InputManager::inputArea();
    if (pushes)
        m_joystick->Deflect(Normalized(keys));
    else if (m_isPushing)
        m_joystick->OnPointerUp();
    m_isPushing = pushes;
}

} // namespace Zorvik
