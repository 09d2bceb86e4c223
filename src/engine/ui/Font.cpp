/*
 * Measures characters with FreeType and turns them into distance fields in the atlas, each on
 * first request and from a cache after that. MakeGlyph renders a character finer than its field,
 * EdgeFinder collects the points where that rendering crosses half coverage, and each field pixel
 * stores its distance to the nearest of them.
 */
#include "engine/ui/Font.h"

#include "engine/Engine.h"
#include "engine/ui/Atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace Zorvik {
namespace {

/// How much finer than the field the outline is traced.
constexpr int kOversampling = 4;
const int kPadding = RoundToInt(Font::kSpread * Font::kFieldSize);

/// Answers how far a point is from the edge of a rendered glyph.
class EdgeFinder {
public:
    explicit EdgeFinder(const FT_Bitmap& coverage) : m_coverage(coverage), m_edgesByRow(coverage.rows + 2) {
        // Starts and ends one pixel outside the bitmap, where coverage reads 0, so that ink
        // touching the border gets an edge too. Hence the two extra rows and the index y + 1.
        for (int y = -1; y <= int(coverage.rows); ++y) {
            for (int x = -1; x <= int(coverage.width); ++x) {
                AddCrossing({x, y}, {1, 0});
                AddCrossing({x, y}, {0, 1});
            }
        }
    }

    /// In pixels of the rendering: positive inside, and never beyond `reach`.
    float Distance(Vec2Int pixel, float reach) const {
        float least = reach * reach;
        // Searches the rows outward. Those not yet seen are at least `step` away, so a least
        // square of 4 ends the search before step 3.
        for (int step = 0; float((step - 1) * (step - 1)) < least; ++step) {
            least = Nearest(pixel, pixel.y + step, least);
            least = Nearest(pixel, pixel.y - step - 1, least);
        }
        return At(pixel) > 0.5f ? std::sqrt(least) : -std::sqrt(least);
    }

private:
    float At(Vec2Int pixel) const {
        // A negative coordinate turns into a huge unsigned one, so one comparison checks both
        // ends.
        const bool isInside = unsigned(pixel.x) < m_coverage.width && unsigned(pixel.y) < m_coverage.rows;
        return isInside ? float(m_coverage.buffer[pixel.y * m_coverage.pitch + pixel.x]) / 255 : 0;
    }

    void AddCrossing(Vec2Int pixel, Vec2Int step) {
        const float here = At(pixel);
        const float next = At(pixel + step);
        // The two values differ here, so the interpolation cannot divide by zero. Coverages of 0.2
        // and 0.8 put the edge half way.
        if ((here > 0.5f) != (next > 0.5f))
            m_edgesByRow[pixel.y + 1].push_back(Vec2(pixel) + Vec2(step) * InverseLerp(here, next, 0.5f));
    }

    /// The least squared distance, counting the edge points of one more row.
    float Nearest(Vec2 point, int row, float least) const {
        if (row < -1 || row > int(m_coverage.rows))
            return least;
        for (const Vec2& edge : m_edgesByRow[row + 1])
            least = std::min(least, SqrLength(edge - point));
        return least;
    }

    // FreeType reuses this bitmap for the next character it loads, so the finder must be done by
    // then.
    const FT_Bitmap& m_coverage;
    std::vector<std::vector<Vec2>> m_edgesByRow;
};

} // namespace

Font::Font() {
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, DUSTMEADOW_FONT_FILE, 0, &m_face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(m_library);
        throw std::runtime_error("cannot read the font " DUSTMEADOW_FONT_FILE);
    }
    FT_Set_Pixel_Sizes(m_face, 0, kFieldSize * kOversampling);
}

Font::~Font() {
    FT_Done_FreeType(m_library);
}

Font& Font::Get() {
    return Engine::Get().System<Font>();
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = m_advances.try_emplace(code);
    // Unscaled advances are in font units: 1024 of 2048 gives 0.5, plus kWeight. Control
    // characters and failed loads stay at 0 and are not tried again.
    if (isNew && code >= ' ' && FT_Load_Char(m_face, code, FT_LOAD_NO_SCALE) == 0)
        entry->second = float(m_face->glyph->advance.x) / float(m_face->units_per_EM) + kWeight;
    return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t code) {
    const auto [entry, isNew] = m_glyphs.try_emplace(code);
    if (isNew && code > ' ')
        entry->second = MakeGlyph(code);
    return entry->second;
}

Font::Glyph Font::MakeGlyph(char32_t code) const {
    if (FT_Load_Char(m_face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || m_face->glyph->bitmap.rows == 0)
        return {};
    const FT_GlyphSlotRec& slot = *m_face->glyph;
    const EdgeFinder edges(slot.bitmap);
    // Rounded up: a rendering 90 wide takes 23 field pixels, and 43 with the padding.
    const Vec2Int size =
        (Vec2Int(slot.bitmap.width, slot.bitmap.rows) + kOversampling - 1) / kOversampling + 2 * kPadding;
    const float reach = kSpread * kFieldSize * kOversampling;

    Bitmap field(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float distance =
                edges.Distance((Vec2Int(x, y) - kPadding) * kOversampling + kOversampling / 2, reach);
            // Distances stay within reach, so the value fits a byte: -reach becomes 0 and reach
            // 255.
            field.At(x, y) = Bitmap::Pixel(uint8_t(RoundToInt(127.5f + 127.5f * distance / reach)));
        }
    }
    const Vec2 topLeft = Vec2(slot.bitmap_left, slot.bitmap_top) / float(kOversampling) + Vec2(-kPadding, kPadding);
    const Vec2 min = topLeft - Vec2(0, size.y);
    return {Atlas::Get().Add(field), {min / float(kFieldSize), (min + Vec2(size)) / float(kFieldSize)}};
}

} // namespace Zorvik
