/*
 * Both modules attach to the InputManager before the base Load marks them loaded, and read its one
 * InputArea.
 */
#include "world/input/DragInput.h"

#include "world/input/InputManager.h"

namespace Zorvik {

const InputArea& AreaInput::Area() {
    return *InputManager::inputArea();
}

void DragInput::Load() {
    InputManager::Instance()->AttachInput(*this);
    InputType::Load();
}

void SwerveInput::Load() {
    InputManager::Instance()->AttachInput(*this);
    InputType::Load();
}

} // namespace Zorvik
