#pragma once

#include "engine/base/Color.h"

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace Zorvik {

struct TextFormat {
    float size = 44;
    /// Lines are wrapped to this.
    float width = std::numeric_limits<float>::infinity();
    /// Where shorter lines stand: 0 is left, 1 right.
    float alignment = 0;
    float lineSpacing = 1;
};

/// A text with its tags read and its lines broken.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        /// On the baseline, from the top left of the block; y is up.
        Vec2 origin;
        float advance = 0;
        std::optional<Color> color;
        bool isBold = false;
    };

    /// How much a bold glyph grows on every side, as a share of the font size.
    static constexpr float kBoldGrowth = 0.018f;

    /// Reads the tags. Anything else in angle brackets is text.
    void Parse(std::string_view text);
    /// Places what was parsed. Lines break at spaces, and inside a word only if it is longer than a line.
    void Arrange(const TextFormat& format);

    const std::vector<Character>& Characters() const { return m_characters; }
    Vec2 Size() const { return m_size; }
    float FontSize() const { return m_fontSize; }
    int LineCount() const { return m_lineCount; }
    bool HasSplitWord() const { return m_hasSplitWord; }

private:
    /// Where the line that starts at `first` ends.
    size_t FindLineEnd(size_t first, float width);
    /// Without the spaces at its end.
    float LineWidth(size_t first, size_t end) const;

    std::vector<Character> m_characters;
    Vec2 m_size;
    float m_fontSize = 0;
    int m_lineCount = 0;
    bool m_hasSplitWord = false;
};

} // namespace Zorvik
