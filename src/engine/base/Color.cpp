/*
 * Reads colours from hex text and derives lighter or deeper shades.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace Zorvik {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" is refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    return text.size() == 6 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha(float(bits & 255) / 255);
}

Color Color::Lightened(float amount) const {
    // A channel of 1 becomes 0.7, but 0.5 becomes 0.2275: weaker channels lose more.
    const Color deep = *this * Lerp(*this, kWhite, 0.3f) * 0.7f;
    return Lerp(*this, amount >= 0 ? kWhite : deep, std::abs(amount)).WithAlpha(a);
}

} // namespace Zorvik
