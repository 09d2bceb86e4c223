/*
 * Draws sprites and textures as stretched, fitted, sliced or partly filled rectangles. For a
 * partial fill, Image::Paint pushes cuts onto the painter, draws the complete image through
 * PaintWhole and pops the cuts again. PaintWhole is virtual, so a derived image gets partial fills
 * by drawing itself whole.
 */
#include "engine/ui/Image.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Painter.h"

namespace Zorvik {
namespace {

// The smaller scale wins: a 20 by 20 sprite in 100 by 50 becomes 50 by 50, centred. The divisor is
// kept at 1 or more, so an empty size does not divide by zero.
Rect FitInside(const Rect& rect, Vec2 size) {
    const Vec2 scale = rect.Size() / glm::max(size, Vec2(1));
    const Vec2 half = size * std::min(scale.x, scale.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

/// Keeps what lies clockwise of the hand that stands at `turns` from twelve o'clock, for half a turn.
Vec2 ClockwiseOf(float turns) {
    return {std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)};
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("preserveAspect", preserveAspect);
    fields("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    fields("fillMethod", fillMethod);
    fields("fillAmount", fillAmount);
}

Rect Image::PaintedRect() const {
    const Rect rect = GetRect().LocalRect();
    // A sprite with borders takes the whole rectangle, whatever preserveAspect says.
    return sprite && preserveAspect && sprite->border == Margins{} ? FitInside(rect, sprite->Size()) : rect;
}

void Image::Paint(Painter& painter) {
    const Rect rect = PaintedRect();

    // The comparison relies on the two round methods coming last in FillMethod; the four before
    // them index the table in PaintBar.
    if (fillAmount >= 1)
        PaintWhole(painter, rect);
    else if (fillAmount > 0 && fillMethod >= FillMethod::Clockwise)
        PaintSector(painter, rect);
    else if (fillAmount > 0)
        PaintBar(painter, rect);
}

void Image::PaintBar(Painter& painter, const Rect& rect) {
    constexpr std::array<Vec2, 4> kTowardsStart{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    const Vec2 normal = kTowardsStart.at(size_t(fillMethod));
    // For a quarter filled from the left over 0 to 100, the normal is (-1, 0) and the cut runs at
    // 50 - 25 = 25, keeping what lies left of it.
    painter.PushCut(normal, glm::dot(normal, rect.Center() + normal * rect.Size() * (0.5f - fillAmount)));
    PaintWhole(painter, rect);
    painter.PopCut();
}

void Image::PaintSector(Painter& painter, const Rect& rect) {
    // The sector is swept clockwise for both methods, so an anticlockwise one starts at minus the
    // amount and ends at twelve o'clock.
    const float start = fillMethod == FillMethod::Clockwise ? 0 : -fillAmount;
    // Two cuts leave at most half a turn, so the sector is drawn as its two halves.
    for (const float from : {start, start + fillAmount / 2}) {
        // Clockwise at 0.75, the halves span 0 to 0.375 and 0.375 to 0.75 of a turn.
        for (const Vec2& normal : {ClockwiseOf(from), -ClockwiseOf(from + fillAmount / 2)})
            painter.PushCut(normal, glm::dot(normal, rect.Center()));
        PaintWhole(painter, rect);
        painter.PopCut();
        painter.PopCut();
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect) {
    if (!sprite)
        painter.DrawRect(rect, color);
    else if (sprite->border == Margins{})
        painter.DrawSprite(*sprite, rect, color);
    else
        PaintSliced(painter, rect);
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const Margins& border = sprite->border;
    // Borders shrink when the rectangle cannot hold them: 20 + 20 in a width of 20 gives a scale
    // of 0.5 and leaves no middle.
    const Vec2 room = rect.Size() / glm::max(border.Total(), Vec2(1));
    const float scale = std::min({1 / pixelsPerUnitMultiplier, room.x, room.y});
    const std::array<Vec2, 4> at{rect.min, rect.min + border.Low() * scale, rect.max - border.High() * scale, rect.max};
    // The same grid lines as shares of the sprite. They do not depend on the scale, so a shrunken
    // border still shows its whole picture.
    const std::array<Vec2, 4> of{Vec2(0), border.Low() / sprite->Size(), 1.0f - border.High() / sprite->Size(),
                                 Vec2(1)};
    const AtlasRegion whole = painter.Locate(*sprite, sprite->Size() * scale);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect part{{of[x].x, of[y].y}, {of[x + 1].x, of[y + 1].y}};
            painter.DrawTexture(whole.Part(part), {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, color);
        }
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("camera", camera);
    fields("sprite", sprite);
    fields("uvOffset", uvOffset);
    fields("uvSize", uvSize);
}

void RawImage::Paint(Painter& painter) {
    // Swaps the ends of v for textures whose top row is at v = 0; a camera's picture is used
    // without the swap.
    constexpr Rect kTopRowFirst{{0, 1}, {1, 0}};
    // A camera without a target is passed over in favour of the sprite.
    AtlasRegion whole;
    if (texture)
        whole = {texture.get(), kTopRowFirst};
    else if (camera && camera->target())
        whole = {&camera->target()->texture(), {Vec2(0), Vec2(1)}};
    else if (sprite)
        whole = {&sprite->Tile(), kTopRowFirst};

    if (whole.texture)
        painter.DrawTexture(whole.Part({uvOffset, uvOffset + uvSize}), GetRect().LocalRect(), color);
    else
        painter.DrawRect(GetRect().LocalRect(), color);
}

} // namespace Zorvik
