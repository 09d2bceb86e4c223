#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace Zorvik {

class Sprite;

/// A flat, unlit picture in the world, centred on its object and read from its -z side. Its property is "_Color".
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    std::span<const ShaderProperty> Properties() const override;
    std::optional<Vec4> SharedValue(std::string_view name) const override;
    Bounds WorldBounds() override;
    void Submit(DrawList& list, const View& view) override;
    /// Metres from its centre to its right and top edges, as it is drawn.
    Vec2 HalfSize() const;

    Ref<Sprite> sprite;
    Color color = kWhite;
    /// Metres along the picture's longer side.
    float size = 1;
    /// Higher is drawn over lower.
    int sortOrder = 0;
    /// Faces the camera, however its object is turned.
    bool billboard = false;
    /// Shows through whatever stands in front of it, world interface included.
    bool isOnTop = false;
};

} // namespace Zorvik
