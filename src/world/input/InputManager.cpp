/*
 * Gives the rest of the game one place to reach the input area and the input modules. OnLoad
 * starts the routine that loads the modules. Each is held in two ways: in m_inputs, through which
 * OnUpdate polls it, and in a typed reference set by AttachInput, which the static getters return.
 */
#include "world/input/InputManager.h"

#include "core/device/VersionManager.h"
#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "world/input/DragInput.h"
#include "world/input/JoystickInput.h"
#include "world/input/TouchInput.h"

namespace Zorvik {

void InputManager::Describe(Fields& fields) {
    fields.Required("m_inputArea", m_inputArea);
}

Ref<InputArea> InputManager::inputArea() {
    return Instance() ? Instance()->m_inputArea : nullptr;
}

Ref<TouchInput> InputManager::touch() {
    return Instance() ? Instance()->m_touch : nullptr;
}

Ref<DragInput> InputManager::drag() {
    return Instance() ? Instance()->m_drag : nullptr;
}

Ref<SwerveInput> InputManager::swerve() {
    return Instance() ? Instance()->m_swerve : nullptr;
}

Ref<JoystickInput> InputManager::joystick() {
    return Instance() ? Instance()->m_joystick : nullptr;
}

void InputManager::AttachInput(TouchInput& input) {
    m_touch = input;
}

void InputManager::AttachInput(DragInput& input) {
    m_drag = input;
}

void InputManager::AttachInput(SwerveInput& input) {
    m_swerve = input;
}

void InputManager::AttachInput(JoystickInput& input) {
    m_joystick = input;
    // On later launches the saved choice stands, and the default from the config does not
    // overwrite it.
    if (VersionManager::isFirstLaunch())
        GameDatas::current().input.SetJoystickVisibility(GameConfig::current().input.defaultJoystickVisibility);
}

void InputManager::OnLoad() {
    // Stays at -1 if the project has no layer of that name.
    UILayer = Content::Get().Project().layers.ValueOr("UI", -1);
    StartRoutine(LoadInputs());
}

void InputManager::OnUpdate() {
    if (LoadingManager::state != LoadingState::Loaded)
        return;
    for (const Ref<InputType>& input : m_inputs)
        input->UpdateInput();
}

Routine InputManager::LoadInputs() {
    ModuleFailures failures;
    const Callback<Ref<InputType>> onLoaded(this, [this](const Ref<InputType>& input) { m_inputs.push_back(input); });
    co_await LoadModules<InputType>(*this, onLoaded, failures);
    // Reported after the routine has gone through the modules, so one that failed makes the whole
    // step count as failed.
    m_loadingElement->EndLoading(failures.empty(), failures.Message());
}

} // namespace Zorvik
