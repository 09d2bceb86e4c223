#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

class ShadingSettingsInfo;

/// Hands the shaders the game's shading values at start-up, and a clock that pauses do not stop.
class GraphicsManager : public Manager<GraphicsManager> {
protected:
    void OnLoad() override;
    void OnUpdate() override;
};

/// Says which shading a scene's look was made with.
class ShadingManager : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<ShadingSettingsInfo> selectedShadingSetting;
};

} // namespace Zorvik
