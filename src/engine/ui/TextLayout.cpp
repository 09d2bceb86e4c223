/*
 * Turns tagged UTF-8 into placed characters in two stages. Parse reads tags and characters, giving
 * each character the colour and boldness open at that point. Arrange then measures them, breaks
 * lines through FindLineEnd and sets the origins. It takes nothing from an earlier arrangement, so
 * one Parse can serve many sizes, but origins and sizes mean nothing for a new text until Arrange
 * has run.
 */
#include "engine/ui/TextLayout.h"

#include "engine/content/Content.h"
#include "engine/ui/Font.h"

#include <array>
#include <bit>

namespace Zorvik {
namespace {

/// Rounding errors do not push a word to the next line.
constexpr float kSlack = 0.01f;

/// Takes the first character off a text. A malformed one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = uint8_t(text.front());
    // The leading one bits tell the length in bytes, with none for ASCII. For C3 A9 that is 2: the
    // first byte leaves 3, the second adds 0x29, and 3 << 6 | 0x29 is U+00E9.
    const int length = std::countl_one(first);
    text.remove_prefix(1);
    if (length == 0)
        return first;
    char32_t code = first & (0x7Fu >> length);
    int found = 1;
    // A byte that does not continue the character is left in the text, to be read as the start of
    // the next one.
    for (; found < length && !text.empty() && std::countl_one(uint8_t(text.front())) == 1; ++found) {
        code = code << 6 | (uint8_t(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return found == length && length > 1 ? code : U'?';
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"')
        value = value.substr(1, value.size() - 2);
    // Hex is tried first, so a palette name that also reads as hex is not looked up.
    if (const std::optional<Color> color = Color::FromHex(value))
        return color;
    for (const auto& [name, color] : Content::Get().Palette()) {
        if (name == value)
            return color;
    }
    return std::nullopt;
}

/// The tags that are open.
class Markup {
public:
    /// Takes a tag off the front of a text; false if there is none.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        // On failure the text is untouched, and Parse takes the bracket as an ordinary character.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    std::optional<Color> CurrentColor() const { return m_colors.at(m_colorDepth); }
    bool IsBold() const { return m_isBold; }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b" || tag == "/b") {
            m_isBold = tag == "b";
            return true;
        }
        if (tag == "/color") {
            // Entry 0 stays empty and means no colour of its own, so a surplus closing tag does
            // nothing.
            m_colorDepth -= m_colorDepth > 0 ? 1 : 0;
            return true;
        }
        const std::optional<Color> color =
            tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt;
        if (color) {
            // Seven colours can nest; an eighth overwrites the seventh.
            m_colorDepth = std::min(m_colorDepth + 1, m_colors.size() - 1);
            m_colors.at(m_colorDepth) = color;
        }
        return color.has_value();
    }

    std::array<std::optional<Color>, 8> m_colors;
    size_t m_colorDepth = 0;
    bool m_isBold = false;
};

} // namespace

void TextLayout::Parse(std::string_view text) {
    m_characters.clear();
    Markup markup;
    while (!text.empty()) {
        if (!markup.TakeTag(text))
            m_characters.push_back(
                {.code = TakeCharacter(text), .color = markup.CurrentColor(), .isBold = markup.IsBold()});
    }
}

void TextLayout::Arrange(const TextFormat& format) {
    Font& font = Font::Get();
    // A bold glyph grows on both sides, hence twice the growth: at size 50 it takes 1.8 more.
    for (Character& character : m_characters)
        character.advance = (font.Advance(character.code) + (character.isBold ? 2 * kBoldGrowth : 0)) * format.size;

    m_fontSize = format.size;
    m_size = {};
    m_lineCount = 0;
    m_hasSplitWord = false;
    // A newline at the very end opens no further line, and an empty text has no lines and no size.
    for (size_t first = 0; first < m_characters.size(); ++m_lineCount) {
        const size_t end = FindLineEnd(first, format.width);
        const float width = LineWidth(first, end);
        const float top = float(m_lineCount) * Font::kLineHeight * format.lineSpacing * format.size;
        // Line spacing moves later lines but does not stretch the last: two lines at 1.5 are 2.5
        // line heights tall.
        m_size = {std::max(m_size.x, width), top + Font::kLineHeight * format.size};
        // The block's width is not known yet, so lines are set around x = 0 and moved after the
        // loop. Centred lines of 100 and 60 start at -50 and -30, then at 0 and 20.
        Vec2 pen(-width * format.alignment, -top - Font::kBaseline * format.size);
        for (; first < end; ++first) {
            m_characters[first].origin = pen;
            pen.x += m_characters[first].advance;
        }
    }
    for (Character& character : m_characters)
        character.origin.x += m_size.x * format.alignment;
}

size_t TextLayout::FindLineEnd(size_t first, float width) {
    size_t wordStart = first;
    float used = 0;
    for (size_t i = first; i < m_characters.size(); ++i) {
        const Character& character = m_characters[i];
        if (character.code == '\n')
            return i + 1;
        used += character.advance;
        if (character.code == ' ') {
            // A space never overflows the line; it may hang past the width, and LineWidth leaves
            // it out at the end.
            wordStart = i + 1;
        } else if (used > width + kSlack && i > first) {
            // With no space to break at, the word is cut here. Requiring i > first gives each line
            // at least one character, without which Arrange would not advance.
            m_hasSplitWord = m_hasSplitWord || wordStart == first;
            return wordStart == first ? i : wordStart;
        }
    }
    return m_characters.size();
}

float TextLayout::LineWidth(size_t first, size_t end) const {
    while (end > first && m_characters[end - 1].code <= ' ')
        --end;
    float width = 0;
    for (size_t i = first; i < end; ++i)
        width += m_characters[i].advance;
    return width;
}

} // namespace Zorvik
