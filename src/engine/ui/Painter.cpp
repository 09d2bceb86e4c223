/*
 * Turns the shapes of one graphic into vertices in the batch. The drawing methods put colour,
 * texture mapping and shader values in a Brush and hand it with a polygon to Fill, which trims the
 * polygon by the stored cuts. A gradient splits it further into bands or cells, and Emit writes
 * each piece through MakeVertex. Points stay in the graphic's space until MakeVertex applies the
 * pose. Cuts, gradient, alpha, greyScale and additive are read while drawing, so they must be set
 * before the call they are meant for.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/GradientFill.h"
#include "engine/ui/UiBatch.h"

namespace Zorvik {
namespace {

/// In pixels. A flat area this large is worth triangles, or a draw call, of its own with a cheaper shader.
constexpr float kLargeMiddle = 40 * 40;
constexpr float kHugeRect = 300 * 300;
/// Radial and corner gradients are sampled on a grid of this many cells a side.
constexpr int kGradientCells = 12;

float Area(const Rect& rect) {
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

} // namespace

/// How a shape is coloured.
struct Painter::Brush {
    /// Lays a region of a texture over the corner and the two sides that leave it.
    void Map(const AtlasRegion& region, Vec2 corner, Vec2 across, Vec2 up) {
        texture = region.texture;
        origin = corner;
        uvAtOrigin = region.uv.min;
        // The inverse turns an offset from the corner into fractions of the two sides, so neither
        // may be zero. Halfway along a side that spans 0.5 of the texture adds 0.25.
        uvPerUnit = glm::mat2(region.uv.Size().x, 0, 0, region.uv.Size().y) * glm::inverse(glm::mat2(across, up));
    }

    UiInk ink = UiInk::Flat;
    Color color;
    const Texture* texture = nullptr;
    Vec2 origin;
    Vec2 uvAtOrigin;
    glm::mat2 uvPerUnit{1};
    glm::u8vec4 outlineColor{0};
    glm::u8vec4 lipColor{0};
    Vec4 shape;
    float detail = 0;
    /// How much lighter it is at the height of `origin`, and more for each unit above.
    Vec2 sheen;
    /// Set for a veil.
    std::optional<std::span<const Vec4>> holes;
};

/// A convex outline. Each cut adds one corner at most.
struct Painter::Polygon {
    static constexpr size_t kMaxCorners = 4 + kMaxCuts + 4;

    Polygon(Vec2 a, Vec2 b, Vec2 c, Vec2 d) : corners{a, b, c, d} {}
    explicit Polygon(const Rect& rect)
        : Polygon(rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}) {}

    /// Keeps what lies where dot(normal, point) >= offset.
    void Cut(Vec2 normal, float offset) {
        const auto heightOf = [&](Vec2 point) { return glm::dot(normal, point) - offset; };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](Vec2 point) { return heightOf(point) >= 0; }))
            return;
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count && count + 2 <= kMaxCorners; ++i) {
            const Vec2 from = whole.corners[i];
            const Vec2 to = whole.corners[(i + 1) % whole.count];
            if (heightOf(from) >= 0)
                corners[count++] = from;
            // Heights of 3 and -1 put the new corner 3 / 4 of the way along. The signs differ, so
            // the divisor is not zero.
            if ((heightOf(from) >= 0) != (heightOf(to) >= 0))
                corners[count++] = glm::mix(from, to, heightOf(from) / (heightOf(from) - heightOf(to)));
        }
    }

    /// Parts it along a line, and returns what lies before that.
    Polygon Split(Vec2 normal, float offset) {
        // The copy must come before Cut changes this one. Both parts keep points on the line, so
        // they meet without a gap.
        Polygon before = *this;
        before.Cut(-normal, -offset);
        Cut(normal, offset);
        return before;
    }

    std::array<Vec2, kMaxCorners> corners;
    size_t count = 4;
};

Painter::Painter(UiBatch& batch, const Mat4& toWorld, float pixelsPerWorldUnit, const ClipArea* clip)
    : m_batch(batch), m_toWorld(toWorld), m_pixelsPerUnit(pixelsPerWorldUnit * glm::length(Vec3(toWorld[0]))) {
    // Goes outward from the innermost mask, four cuts each. After 12 cuts, 12 + 8 still fits in
    // 20; after 16 it does not. So at most four masks count, and four cuts stay free for PushCut.
    for (; clip && m_cutCount + 8 <= kMaxCuts; clip = clip->outer) {
        const Mat4 toClip = clip->fromWorld * toWorld;
        for (const int axis : {0, 1}) {
            // For points at z = 0 the clip coordinate is dot(normal, point) + toClip[3][axis], so
            // moving the last term across gives the offset.
            const Vec2 normal(toClip[0][axis], toClip[1][axis]);
            PushCut(normal, clip->rect.min[axis] - toClip[3][axis]);
            PushCut(-normal, toClip[3][axis] - clip->rect.max[axis]);
        }
        // Kept by pointer, so the mask must outlive the drawing.
        if (!m_clip && clip->radius > 0) {
            m_clip = clip;
            m_toClip = toClip;
        }
    }
}

void Painter::DrawRect(const Rect& rect, Color color) {
    FillFlat(rect, {.color = color});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (color.a * alpha > 0)
        DrawTexture(Locate(sprite, rect.Size()), rect, color);
}

void Painter::DrawParticle(const Sprite* sprite, Vec2 center, Vec2 size, float degrees, Color color) {
    if (size.x * size.y == 0)
        return;
    if (!sprite)
        return DrawRounded({.rect = {center - size / 2.0f, center + size / 2.0f}, .radius = size.x, .color = color});
    const Vec2 right(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    const Vec2 across = right * size.x;
    const Vec2 up = Vec2(-right.y, right.x) * size.y;
    const Vec2 corner = center - (across + up) / 2.0f;
    Brush brush{.ink = greyScale ? UiInk::GreyPicture : UiInk::Picture, .color = color};
    brush.Map(Locate(*sprite, size), corner, across, up);
    Fill({corner, corner + across, corner + across + up, corner + up}, brush);
}

void Painter::DrawRounded(const RoundedShape& shape) {
    const Rect& rect = shape.rect;
    if (Area(rect) == 0)
        return;
    const Vec2 half = rect.Size() / 2.0f;
    const float radius = std::clamp(shape.radius, 0.0f, std::min(half.x, half.y));
    // The sheen is half at the centre, the origin, and grows by its full value over the height:
    // 0.2 on a height of 40 runs from 0 at the bottom to 0.2 at the top.
    const Brush brush{.ink = shape.blur > 0 ? UiInk::Blurred : UiInk::Rounded,
                      .color = shape.color,
                      .origin = rect.Center(),
                      .outlineColor = Pack(shape.outline > 0 ? shape.outlineColor : kClear),
                      .lipColor = Pack(shape.lipColor),
                      .shape = {half - radius, radius, shape.outline},
                      .detail = shape.blur > 0 ? shape.blur : shape.lip,
                      .sheen = {shape.sheen / 2, shape.sheen / rect.Size().y}};

    const float fringe = PixelSize() + shape.blur / 2;
    const Rect outer{rect.min - fringe, rect.max + fringe};
    // A square corner this far in is clear of the round one.
    const float inset = fringe + shape.outline + 0.3f * radius;
    // At radius 10 the arc is 2.93 from both sides on the diagonal, so the 3 from the factor 0.3
    // clears it. The lip raises the lower side alone.
    const Rect middle{rect.min + inset + Vec2(0, shape.lip), rect.max - inset};
    if (Area(middle) * m_pixelsPerUnit * m_pixelsPerUnit < kLargeMiddle)
        return Fill(Polygon(outer), brush);
    FillFrame(outer, middle, brush);
    // Origin and sheen go along so that the colours match the frame where the two meet.
    FillFlat(middle, {.color = brush.color, .origin = brush.origin, .sheen = brush.sheen});
}

void Painter::DrawTexture(const AtlasRegion& region, const Rect& rect, Color color) {
    FillTextured(region, rect, {.ink = greyScale ? UiInk::GreyPicture : UiInk::Picture, .color = color});
}

void Painter::DrawGlyph(const AtlasRegion& region, const Rect& rect, Color color, float edge) {
    FillTextured(region, rect, {.ink = UiInk::Glyph, .color = color, .detail = edge});
}

void Painter::DrawVeil(const Rect& rect, Color color, std::span<const Vec4> holes) {
    Fill(Polygon(rect), {.color = color, .holes = holes});
}

AtlasRegion Painter::Locate(const Sprite& sprite, Vec2 size) const {
    return sprite.Locate(std::max(size.x, size.y) * m_pixelsPerUnit);
}

void Painter::PushCut(Vec2 normal, float offset) {
    m_cuts.at(m_cutCount++) = Vec3(normal, offset);
}

void Painter::SetGradient(const GradientFill* gradient, const Rect& rect) {
    // Later steps divide by the size of the rectangle, so an empty one switches the gradient off.
    m_gradient = Area(rect) > 0 ? gradient : nullptr;
    m_gradientRect = rect;
}

glm::u8vec4 Painter::Pack(Color color) const {
    Vec4 value = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
    if (greyScale)
        value = Vec4(Vec3(glm::dot(Vec3(value), Vec3(0.3f, 0.59f, 0.11f))), value.a);
    // Colour is premultiplied, so an alpha of 0 adds it to the background without dimming that.
    // Adding 0.5 rounds: white at half opacity gives 127.5 and is stored as 128.
    const float opacity = value.a * alpha * 255;
    return Vec4(Vec3(value) * opacity, additive ? 0 : opacity) + 0.5f;
}

void Painter::FillFlat(const Rect& rect, Brush brush) {
    // Holes that are present but empty choose the veil path in Emit. That needs an area above
    // 90,000 pixels, no rounded mask and no gradient.
    if (!m_clip && !m_gradient && Area(rect) * m_pixelsPerUnit * m_pixelsPerUnit > kHugeRect)
        brush.holes.emplace();
    Fill(Polygon(rect), brush);
}

void Painter::FillTextured(const AtlasRegion& region, const Rect& rect, Brush brush) {
    if (Area(rect) == 0)
        return;
    brush.Map(region, rect.min, {rect.Size().x, 0}, {0, rect.Size().y});
    Fill(Polygon(rect), brush);
}

void Painter::FillFrame(const Rect& outer, const Rect& inner, const Brush& brush) {
    // Both list their corners in the same order, so equal indices face each other and the four
    // pieces close without overlap.
    const Polygon outside(outer);
    const Polygon inside(inner);
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        Fill({outside.corners[i], outside.corners[next], inside.corners[next], inside.corners[i]}, brush);
    }
}

void Painter::Fill(Polygon polygon, const Brush& brush) {
    if (brush.color.a * alpha <= 0 && brush.outlineColor.a == 0)
        return;
    for (int i = 0; i < m_cutCount; ++i)
        polygon.Cut(Vec2(m_cuts[i]), m_cuts[i].z);
    if (!m_gradient)
        Emit(polygon, brush);
    else if (m_gradient->shape == GradientShape::Linear)
        FillInBands(polygon, brush);
    else
        FillInCells(polygon, brush);
}

/// Between two keys the colour is linear, which is what the rasteriser makes of the colours at the corners.
void Painter::FillInBands(Polygon polygon, const Brush& brush) {
    const Vec2 slope = m_gradient->Slope() / m_gradientRect.Size();
    // A point's time is dot(slope, point) - offsetAtZero, which is 0.5 at the centre. With a slope
    // of 0.01 along x and the centre at 50, a key at 0.3 falls on x = 30.
    const float offsetAtZero = glm::dot(slope, m_gradientRect.Center()) - 0.5f;
    for (float time = 0;;) {
        float next = 1;
        // Takes the nearest key after `time` from both lists. The strict comparison merges equal
        // times and moves each round forward.
        for (const Gradient::ColorKey& key : m_gradient->colors.colorKeys)
            next = key.time > time ? std::min(next, key.time) : next;
        for (const Gradient::AlphaKey& key : m_gradient->colors.alphaKeys)
            next = key.time > time ? std::min(next, key.time) : next;
        if (next >= 1)
            return Emit(polygon, brush);
        Emit(polygon.Split(slope, offsetAtZero + next), brush);
        time = next;
    }
}

void Painter::FillInCells(Polygon polygon, const Brush& brush) {
    const auto lineAt = [this](int index) {
        return m_gradientRect.min + m_gradientRect.Size() * (float(index) / kGradientCells);
    };
    for (int y = 1; y <= kGradientCells; ++y) {
        // The last row and column take the remainder unsplit, so nothing outside the gradient's
        // rectangle is lost.
        Polygon row = y < kGradientCells ? polygon.Split({0, 1}, lineAt(y).y) : polygon;
        for (int x = 1; x < kGradientCells; ++x)
            Emit(row.Split({1, 0}, lineAt(x).x), brush);
        Emit(row, brush);
    }
}

void Painter::Emit(const Polygon& polygon, const Brush& brush) {
    // Cuts and splits can leave nothing, which ends here.
    if (polygon.count < 3)
        return;
    const std::span<UiVertex> corners =
        brush.holes ? m_batch.AddVeil(polygon.count, *brush.holes) : m_batch.Add(polygon.count, brush.texture);
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = MakeVertex(polygon.corners[i], brush);
}

UiVertex Painter::MakeVertex(Vec2 point, const Brush& brush) const {
    const Vec2 offset = point - brush.origin;
    Color color = brush.color;
    if (m_gradient)
        color = color * m_gradient->Evaluate((point - m_gradientRect.min) / m_gradientRect.Size());
    if (brush.sheen.x > 0)
        color = LerpUnclamped(color, kWhite.WithAlpha(color.a), brush.sheen.x + brush.sheen.y * offset.y);

    Vec4 mask(0);
    if (m_clip) {
        const Vec2 half = m_clip->rect.Size() / 2.0f;
        // Measures in radii: with half a width of 50 and a radius of 10, a point on the right side
        // gets 5 and the straight part 4. The minimum of 1 keeps the divisor from zero.
        const float radius = std::max(std::min({m_clip->radius, half.x, half.y}), 1.0f);
        mask = Vec4(Vec2(m_toClip * Vec4(point, 0, 1)) - m_clip->rect.Center(), half - radius) / radius;
    }
    return {m_toWorld * Vec4(point, 0, 1),
            brush.uvAtOrigin + brush.uvPerUnit * offset,
            Pack(color),
            brush.outlineColor,
            brush.lipColor,
            brush.shape,
            {float(brush.ink), brush.detail},
            mask};
}

} // namespace Zorvik
