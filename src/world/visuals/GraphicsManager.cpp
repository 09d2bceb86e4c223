/*
 * Sets up the selected shading when the game loads and then ends its own loading step; after that,
 * each update passes the real time to the shaders.
 */
#include "world/visuals/GraphicsManager.h"

#include "core/settings/GameConfig.h"
#include "core/settings/ShadingSettingsInfo.h"
#include "engine/Essentials.h"
#include "engine/render/Shader.h"

namespace Zorvik {

void GraphicsManager::OnLoad() {
    GameConfig::current().graphics.selectedShadingSettings->Init();
    m_loadingElement->EndLoading(true);
}

void GraphicsManager::OnUpdate() {
    ShaderGlobals::SetFloat("Global_UnscaledTime", float(Time::RealNow()));
}

void ShadingManager::Describe(Fields& fields) {
    fields("selectedShadingSetting", selectedShadingSetting);
}

} // namespace Zorvik
