#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Zorvik {

/// How dark the ground is under and behind everything that stands still, drawn one square tile at a time.
class ShadowMask {
public:
    /// `corner` is the least x and z of the first tile; `tileSide` is in metres.
    ShadowMask(Vec2 corner, Vec2Int tileCount, int tileSide);

    /// Draws a tile afresh from the renderers' baked shadows. It changes the bound target.
    void Redraw(Vec2Int tile);
    const Texture& texture() const { return m_mask.texture(); }

private:
    /// Blurs a rectangle of a texture, in one direction, into a rectangle of the bound target. Both are 0 to 1.
    void Blur(const Texture& source, const Rect& from, const Rect& to, Vec2 direction, std::string_view defines) const;

    Vec2 m_corner;
    Vec2Int m_tileCount;
    int m_tileSide;
    RenderTarget m_mask;
    RenderTarget m_sharp;
    RenderTarget m_halfBlurred;
    GpuMesh m_square;
    DrawList m_casters;
};

} // namespace Zorvik
