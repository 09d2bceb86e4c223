/*
 * Lays out a tagged string inside a rectangle and draws it as distance field glyphs. Lines parses
 * and arranges the text, then keeps the result until the rectangle's size changes or Invalidate
 * drops it; PaintedRect and Paint both build on it. PreferredSize borrows the same layout object
 * for measuring, so it drops the kept size first and the next call to Lines starts afresh.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

namespace Zorvik {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Each step halves the range of sizes, so 12 to 44 is narrowed to 32 / 256 = 0.125.
constexpr int kFitSteps = 8;
/// The distance field must go on a little beyond an outline, for its edge to be smooth.
constexpr float kMaxGrowth = Font::kSpread - 0.025f;

// A split word counts as not fitting, so fitted text shrinks further rather than break a word that
// a smaller size keeps whole.
bool IsInside(const TextLayout& lines, Vec2 box) {
    constexpr float kSlack = 0.01f;
    return !lines.HasSplitWord() && lines.Size().x <= box.x + kSlack && lines.Size().y <= box.y + kSlack;
}

/// Draws the glyphs, each grown on every side by a share of the font size.
template <class ColorOf>
void PaintGlyphs(Painter& painter, std::span<const TextLayout::Character> characters, Vec2 origin, float size,
                 float growth, ColorOf colorOf) {
    Font& font = Font::Get();
    for (const TextLayout::Character& character : characters) {
        const Font::Glyph& glyph = font.GetGlyph(character.code);
        // Nothing is lost by skipping a glyph without a picture: its advance is already in the
        // origins of those after it.
        if (!glyph.region.texture)
            continue;
        const float grown = std::min(growth + (character.isBold ? TextLayout::kBoldGrowth : 0), kMaxGrowth);
        // The empty rim of the field is left out, to spare the rasteriser.
        const float rim = std::max(Font::kSpread - grown - painter.PixelSize() / size, 0.0f);
        // The rim is a share of the font size. Dividing by the glyph's bounds makes it a share of
        // the picture, so region and quad lose the same strip and the letter does not shift.
        const Vec2 share = rim / glyph.bounds.Size();
        const Vec2 pen = origin + character.origin;
        painter.DrawGlyph(glyph.region.Part({share, 1.0f - share}),
                          {pen + (glyph.bounds.min + rim) * size, pen + (glyph.bounds.max - rim) * size},
                          colorOf(character), 0.5f - 0.5f * grown / Font::kSpread);
    }
}

} // namespace

void TextStyle::Describe(Fields& fields) {
    fields("tint", tint);
    fields("outline", outline);
    fields("drop", drop);
    fields("outlineColor", outlineColor);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_text);
    fields("size", m_size);
    fields("alignment", m_alignment);
    fields("wrap", m_wrap);
    fields("fit", m_fit);
    fields("minSize", m_minSize);
    fields("lineSpacing", m_lineSpacing);
    fields("outline", outline);
    fields("drop", drop);
    fields("outlineColor", outlineColor);
    fields("style", style);
}

Rect Text::PaintedRect() const {
    const TextLayout& lines = Lines();
    const Rect rect = GetRect().LocalRect();
    const Vec2 min = rect.min + (rect.Size() - lines.Size()) * ToPoint(m_alignment);
    return {min, min + lines.Size()};
}

void Text::Paint(Painter& painter) {
    if (m_text.empty() || color.a <= 0)
        return;
    const TextLayout& lines = Lines();
    // Character origins count down from the block's top left with y up, hence the lines' height on
    // top of the lower corner.
    const Vec2 origin = PaintedRect().min + Vec2(0, lines.Size().y);
    const float size = lines.FontSize();
    std::span<const TextLayout::Character> shown = lines.Characters();
    if (visibleCharacters >= 0)
        shown = shown.first(std::min(shown.size(), size_t(visibleCharacters)));

    // Every outline goes under every face, or it would bite into the letter before it.
    if (const float width = style ? style->outline : outline; width > 0) {
        // Only the alpha of the text's colour goes in, so the outline fades with the text but
        // keeps its own hue.
        const Color ink = (style ? style->outlineColor : outlineColor) * kWhite.WithAlpha(color.a);
        const float halfDrop = (style ? style->drop : drop) / 2;
        // Moving down by half the drop and growing by a quarter leaves the top short and the
        // bottom long. Width 0.1 and drop 0.08 reach 0.08 up and 0.16 down, unless the growth is
        // capped.
        PaintGlyphs(painter, shown, origin - Vec2(0, halfDrop * size), size, width + halfDrop / 2,
                    [ink](const TextLayout::Character&) { return ink; });
    }
    const Color tint = style ? style->tint : kWhite;
    PaintGlyphs(painter, shown, origin, size, Font::kWeight, [&](const TextLayout::Character& character) {
        // A tag's colour replaces the text's own but still takes its alpha; the tint multiplies
        // either.
        return tint * (character.color ? *character.color * kWhite.WithAlpha(color.a) : color);
    });
}

void Text::SetText(std::string_view text) {
    // This comes before the comparison, so setting the same text again also reveals all of it.
    visibleCharacters = -1;
    if (text == m_text)
        return;
    m_text = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    m_size = size;
    Invalidate();
}

float Text::PreferredSize(int axis) const {
    m_linesBox.reset();
    m_lines.Parse(m_text);
    // The height of wrapped text depends on the rectangle's present width, so that must be settled
    // before axis 1 is asked for.
    m_lines.Arrange(Format(axis == 0 ? kUnbounded : GetRect().Size().x));
    return m_lines.Size()[axis];
}

const TextLayout& Text::Lines() const {
    const Vec2 box = GetRect().Size();
    if (m_linesBox == box)
        return m_lines;
    m_linesBox = box;
    TextFormat format = Format(box.x);
    m_lines.Parse(m_text);
    m_lines.Arrange(format);
    if (!m_fit || IsInside(m_lines, box))
        return m_lines;

    // The lower bound is taken untested: if even that size is too large, the text spills over.
    // From 12 and 44 the first try is 28, then 36 if it fits or 20 if not.
    float fits = std::min(m_minSize, m_size);
    float tooLarge = m_size;
    for (int step = 0; step < kFitSteps; ++step) {
        format.size = (fits + tooLarge) / 2;
        m_lines.Arrange(format);
        (IsInside(m_lines, box) ? fits : tooLarge) = format.size;
    }
    // The last size tried may have been too large, so the lines are arranged once more at the best
    // one that fits.
    format.size = fits;
    m_lines.Arrange(format);
    return m_lines;
}

TextFormat Text::Format(float width) const {
    return {m_size, m_wrap ? width : kUnbounded, ToPoint(m_alignment).x, m_lineSpacing};
}

void Text::Invalidate() {
    m_linesBox.reset();
    if (FindEnabled<SizeFitter>(GetObject()))
        Layout::Invalidate(GetObject());
}

} // namespace Zorvik
