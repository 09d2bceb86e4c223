#pragma once

#include "engine/ui/Sprite.h"

#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Zorvik {

/// The game's typeface. Lengths are shares of the font size; measuring needs no window.
class Font : public Object {
public:
    /// A field of distances to the glyph's edge, in the atlas's alpha: 0.5 on the edge and more inside.
    struct Glyph {
        /// No texture for a blank.
        AtlasRegion region;
        /// From the pen, on the baseline.
        Rect bounds;
    };

    /// Atlas pixels to the font size.
    static constexpr int kFieldSize = 48;
    /// How far the field reaches on either side of the edge.
    static constexpr float kSpread = 10.0f / kFieldSize;
    /// Every glyph is grown by this on every side, for a rounder, toy-like weight.
    static constexpr float kWeight = 0.012f;
    static constexpr float kLineHeight = 1.2f;
    /// From the top of a line; it puts capitals in the middle.
    static constexpr float kBaseline = 0.95f;

    /// Throws if the font is not installed.
    Font();
    ~Font() override;

    static Font& Get();

    float Advance(char32_t code);
    /// Needs a graphics context.
    const Glyph& GetGlyph(char32_t code);

private:
    Glyph MakeGlyph(char32_t code) const;

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace Zorvik
