/*
 * Lists a renderer in the scene while it is enabled, and looks up property values with overrides
 * first.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

namespace Zorvik {

Vec4 Renderer::Value(std::string_view name) const {
    const Vec4* value = overrides.Find(name);
    return value ? *value : SharedValue(name).value_or(Vec4(0));
}

void Renderer::OnEnable() {
    RenderScene::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Get().Remove(*this);
}

} // namespace Zorvik
