/*
 * Keeps a mask of shadows seen from above, redrawn tile by tile. Redraw gathers the casters around
 * a tile, draws them sharp into a small target, and blurs that in two passes, the second of which
 * writes into the mask. Blur draws to whatever target is bound, so each target is bound just
 * before.
 */
#include "engine/render/ShadowMask.h"

#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

namespace Zorvik {
namespace {

constexpr int kPixelsPerMetre = 16;
/// Drawn around each tile for the blur to read.
constexpr int kMarginPixels = 8;

/// Takes x and z of an area to the whole target.
View LookingDownOn(const Rect& area) {
    // For x from 10 to 14 the scale is 0.5 and the shift -6, so 14 lands on 1. Height is dropped.
    const Vec2 scale = 2.0f / area.Size();
    View view;
    view.viewProjection =
        Mat4(Vec4(scale.x, 0, 0, 0), Vec4(0), Vec4(0, scale.y, 0, 0), Vec4(-area.Center() * scale, 0, 1));
    return view;
}

} // namespace

// With tiles of 4 m, the small targets are 64 pixels plus two margins of 8, or 80 a side.
ShadowMask::ShadowMask(Vec2 corner, Vec2Int tileCount, int tileSide)
    : m_corner(corner), m_tileCount(tileCount), m_tileSide(tileSide), m_mask(tileCount * tileSide * kPixelsPerMetre),
      m_sharp(Vec2Int(tileSide * kPixelsPerMetre + 2 * kMarginPixels)), m_halfBlurred(m_sharp.size()),
      m_square(sizeof(Vec2), {{0, 2, 0}}) {
    m_square.SetVertices(std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m_square.SetIndices(std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
    m_mask.Bind();
    Gpu::Clear(Vec4(0));
}

void ShadowMask::Redraw(Vec2Int tile) {
    const float margin = float(kMarginPixels) / kPixelsPerMetre;
    // The margin is half a metre, so a tile from 8 to 12 is drawn from 7.5 to 12.5.
    const Rect area{m_corner + Vec2(tile * m_tileSide) - margin, m_corner + Vec2((tile + 1) * m_tileSide) + margin};
    m_casters.Clear();
    for (const Ref<Renderer>& renderer : RenderScene::Get().renderers())
        renderer->SubmitShadow(m_casters, area);
    m_sharp.Bind();
    Gpu::Clear(Vec4(0));
    m_casters.DrawMeshes(MeshStyle::Pass::Shadow, LookingDownOn(area));

    const Rect whole{Vec2(0), Vec2(1)};
    // The first pass keeps the margin for the second to read across; the inset then leaves it out
    // of the mask. For 5 m drawn, it is 0.1.
    const Vec2 inset = margin / area.Size();
    m_halfBlurred.Bind();
    Blur(m_sharp.texture(), whole, whole, {1, 0}, "");
    m_mask.Bind();
    Blur(m_halfBlurred.texture(), {inset, 1.0f - inset},
         {Vec2(tile) / Vec2(m_tileCount), Vec2(tile + 1) / Vec2(m_tileCount)}, {0, 1}, "MERGE");
}

void ShadowMask::Blur(const Texture& source, const Rect& from, const Rect& to, Vec2 direction,
                      std::string_view defines) const {
    const Shader& shader = Shader::Get("blur", defines);
    shader.Use();
    shader.Set("u_source", Vec4(from.min, from.max));
    // Takes 0 to 1 into clip space: 0.25 becomes -0.5.
    shader.Set("u_target", Vec4(to.min, to.max) * 2.0f - 1.0f);
    shader.Set("u_step", direction / Vec2(source.size()));
    source.Bind();
    Gpu::SetState({});
    m_square.Draw();
}

} // namespace Zorvik
