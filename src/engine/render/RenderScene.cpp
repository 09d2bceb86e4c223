/*
 * Keeps the list of enabled renderers and passes shadow changes on to every ground.
 */
#include "engine/render/RenderScene.h"

#include "engine/Engine.h"
#include "engine/render/Ground.h"
#include "engine/render/Renderer.h"

namespace Zorvik {

RenderScene& RenderScene::Get() {
    return Engine::Get().System<RenderScene>();
}

void RenderScene::Add(Renderer& renderer) {
    renderer.m_sceneIndex = m_renderers.size();
    m_renderers.emplace_back(renderer);
}

// Moves the last renderer into the gap, which takes constant time but changes the order. The
// renderer must be in the list.
void RenderScene::Remove(Renderer& renderer) {
    m_renderers.back()->m_sceneIndex = renderer.m_sceneIndex;
    m_renderers[renderer.m_sceneIndex] = m_renderers.back();
    m_renderers.pop_back();
}

void RenderScene::InvalidateShadows(const Rect& area) {
    for (const Ref<Ground>& ground : grounds)
        ground->InvalidateShadows(area);
}

} // namespace Zorvik
