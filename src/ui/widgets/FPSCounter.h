#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class Text;

/// Shows the frame rate while the save asks for it.
class FPSCounter : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void onFPSVisibilityChange();
    Routine CountFrames();

    Ref<Text> m_fpsCounterText;
    float m_fpsUpdateInterval = 1;
    RoutineHandle m_readout;
};

} // namespace Zorvik
