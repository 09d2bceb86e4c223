#pragma once

#include "core/loading/ModuleElement.h"

namespace Zorvik {

/// One way of reading the player's input, loaded and polled by the InputManager.
class InputType : public ModuleElement {
public:
    void Load() override { loadingState = LoadingState::Loaded; }
    /// Once a frame, after start-up.
    virtual void UpdateInput() {}
};

} // namespace Zorvik
