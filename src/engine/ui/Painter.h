#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <span>

namespace Zorvik {

class UiBatch;
struct GradientFill;
struct UiVertex;

/// A rectangle with round corners, as Painter draws it.
struct RoundedShape {
    Rect rect;
    float radius = 0;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = kBlack;
    float lip = 0;
    Color lipColor = kBlack;
    /// How much lighter the face is at its top.
    float sheen = 0;
    /// The width of a soft edge; at 0 it is sharp.
    float blur = 0;
};

/// What the masks above a graphic leave of it.
struct ClipArea {
    /// From the world to the space of `rect`.
    Mat4 fromWorld{1};
    Rect rect;
    float radius = 0;
    const ClipArea* outer = nullptr;
};

/// Takes the shapes of one graphic, in the space of its rectangle, and adds them to the frame's batch with its pose,
/// opacity and masks.
class Painter {
public:
    /// `pixelsPerWorldUnit` is for choosing how detailed sprites are; `clip` may be null.
    Painter(UiBatch& batch, const Mat4& toWorld, float pixelsPerWorldUnit, const ClipArea* clip);

    void DrawRect(const Rect& rect, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// A sprite turned anticlockwise about its middle; a disc if `sprite` is null.
    void DrawParticle(const Sprite* sprite, Vec2 center, Vec2 size, float degrees, Color color);
    void DrawRounded(const RoundedShape& shape);
    void DrawTexture(const AtlasRegion& region, const Rect& rect, Color color);
    /// `edge` is the value of the distance field at which the glyph ends.
    void DrawGlyph(const AtlasRegion& region, const Rect& rect, Color color, float edge);
    /// Each hole is its middle, its radius and the width of its soft edge. Only the first eight are cut.
    void DrawVeil(const Rect& rect, Color color, std::span<const Vec4> holes);

    /// The side of a screen pixel, in the graphic's units.
    float PixelSize() const { return 1 / m_pixelsPerUnit; }
    /// The copy of a sprite that suits drawing it at that size.
    AtlasRegion Locate(const Sprite& sprite, Vec2 size) const;

    /// Until PopCut, only what lies where dot(normal, point) >= offset is drawn.
    void PushCut(Vec2 normal, float offset);
    void PopCut() { --m_cutCount; }
    /// Multiplies what is drawn next by a gradient across `rect`; null ends that.
    void SetGradient(const GradientFill* gradient, const Rect& rect = {});

    float alpha = 1;
    bool greyScale = false;
    /// Adds light instead of covering.
    bool additive = false;

private:
    struct Brush;
    struct Polygon;

    static constexpr int kMaxCuts = 20;

    /// `color` as the shader takes it: faded, perhaps grey, and premultiplied.
    glm::u8vec4 Pack(Color color) const;
    void FillFlat(const Rect& rect, Brush brush);
    void FillTextured(const AtlasRegion& region, const Rect& rect, Brush brush);
    void FillFrame(const Rect& outer, const Rect& inner, const Brush& brush);
    void Fill(Polygon polygon, const Brush& brush);
    void FillInBands(Polygon polygon, const Brush& brush);
    void FillInCells(Polygon polygon, const Brush& brush);
    void Emit(const Polygon& polygon, const Brush& brush);
    UiVertex MakeVertex(Vec2 point, const Brush& brush) const;

    UiBatch& m_batch;
    Mat4 m_toWorld;
    float m_pixelsPerUnit;
    /// The innermost mask with round corners, which are left to the shader.
    const ClipArea* m_clip = nullptr;
    Mat4 m_toClip{1};
    std::array<Vec3, kMaxCuts> m_cuts;
    int m_cutCount = 0;
    const GradientFill* m_gradient = nullptr;
    Rect m_gradientRect;
};

} // namespace Zorvik
