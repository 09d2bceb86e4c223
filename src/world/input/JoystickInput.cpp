/*
 * Places the joystick widget in the input area and turns its direction into movement. Load must
 * run before the other calls, which act on the instance it creates; JoystickMoverEC asks
 * InputManager for the joystick in each update.
 */
#include "world/input/JoystickInput.h"

#include "world/camera/CameraManager.h"
#include "world/input/InputArea.h"
#include "world/input/InputManager.h"

namespace Zorvik {

void JoystickInput::Describe(Fields& fields) {
    fields.Required("m_joystick", m_joystick);
}

void JoystickInput::Load() {
    // Replaced before AttachInput, so that what gets registered already holds the widget and not
    // the template.
    m_joystick = Instantiate(m_joystick, InputManager::inputArea()->GetTransform());
    InputManager::Instance()->AttachInput(*this);
    InputType::Load();
}

Vec2 JoystickInput::directionAlignedToCamera() const {
    return CameraManager::AlignToCamera(direction());
}

void JoystickInput::StopInput() const {
    m_joystick->ForceJoystickVisibility(false);
    m_joystick->canInput = false;
    m_joystick->OnPointerUp();
}

void JoystickInput::StartInput() const {
    m_joystick->ResetJoystickVisibility();
    m_joystick->canInput = true;
    m_joystick->OnPointerUp();
}

void JoystickMoverEC::Describe(Fields& fields) {
    fields("m_alignedDirToCamera", m_alignedDirToCamera);
}

void JoystickMoverEC::OnUpdate() {
    const Ref<JoystickInput> joystick = InputManager::joystick();
    if (!joystick)
        return;
    const Vec2 direction = m_alignedDirToCamera ? joystick->directionAlignedToCamera() : joystick->direction();
    // The stick's y becomes z: a direction of (0, 1) is pushed as (0, 0, 1).
    Push({direction.x, 0, direction.y});
}

} // namespace Zorvik
