/*
 * Parses hex text into a colour; every # goes before the cut to six digits, so "#FFC400FF" is read
 * as FFC400.
 */
#include "core/utility/ExtendedColor.h"

#include "engine/base/Log.h"

namespace Zorvik::ExtendedColor {

Color HexToColor(std::string_view hex) {
    constexpr size_t kDigitCount = 6;
    std::string digits(hex);
    std::erase(digits, '#');
    if (const std::optional<Color> color = Color::FromHex(digits.substr(0, kDigitCount)))
        return *color;
    Log::Error("\"{}\" is not a colour.", hex);
    return White;
}

} // namespace Zorvik::ExtendedColor
