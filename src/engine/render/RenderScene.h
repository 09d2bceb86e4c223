#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <vector>

namespace Zorvik {

class Camera;
class Ground;
class GroundPatch;
class KeptInSight;
class ModelOutline;
class Renderer;

/// Everything that is enabled and has a part in drawing.
class RenderScene : public Object {
public:
    static RenderScene& Get();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Ref<Renderer>>& renderers() const { return m_renderers; }

    /// Has the shadow mask redrawn over an area of x and z.
    void InvalidateShadows(const Rect& area);

    std::vector<Ref<Camera>> cameras;
    /// The main camera keeps the first in sight.
    std::vector<Ref<KeptInSight>> sights;
    std::vector<Ref<Ground>> grounds;
    std::vector<Ref<GroundPatch>> patches;
    std::vector<Ref<ModelOutline>> outlines;

private:
    std::vector<Ref<Renderer>> m_renderers;
};

} // namespace Zorvik
