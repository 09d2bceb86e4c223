#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

/// A panel with nothing on it: it takes the place of the HUD during a dialogue.
class MainPanel final : public AUIPanel {
public:
    /// It has nothing to set up.
    void Init() const {}

private:
    bool UsesPanelRoutine() const override { return true; }
};

} // namespace Zorvik
