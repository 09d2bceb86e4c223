#pragma once

#include "core/loading/LoadingElement.h"
#include "core/loading/ModuleElementRegister.h"
#include "world/input/InputType.h"

namespace Zorvik {

class DragInput;
class InputArea;
class JoystickInput;
class SwerveInput;
class TouchInput;

/// Lists the templates of the input modules.
class InputRegister final : public ModuleElementRegister<InputType> {};

/// Loads the input modules, and polls them once start-up is over.
class InputManager : public Manager<InputManager> {
public:
    void Describe(Fields& fields) override;

    /// Each is absent without a manager, and a module also when it is not configured or not loaded yet.
    static Ref<InputArea> inputArea();
    static Ref<TouchInput> touch();
    static Ref<DragInput> drag();
    static Ref<SwerveInput> swerve();
    static Ref<JoystickInput> joystick();

    void AttachInput(TouchInput& input);
    void AttachInput(DragInput& input);
    void AttachInput(SwerveInput& input);
    /// On the first launch, this also saves the joystick's default visibility.
    void AttachInput(JoystickInput& input);

    static inline Static<int> UILayer{0};

protected:
    void OnLoad() override;
    void OnUpdate() override;

private:
    Routine LoadInputs();

    Ref<InputArea> m_inputArea;
    std::vector<Ref<InputType>> m_inputs;
    Ref<TouchInput> m_touch;
    Ref<DragInput> m_drag;
    Ref<SwerveInput> m_swerve;
    Ref<JoystickInput> m_joystick;
};

} // namespace Zorvik
