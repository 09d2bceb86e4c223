/*
 * Turns numbers into text by splitting them into a sign and two strings of decimal digits, so that
 * shortening is a matter of cutting characters. Both engineering notations and the pattern format
 * build such a split and share the step that adds the sign and the culture's decimal mark.
 * Infinities and NaN leave before the split, since they have no digits.
 */
#include "core/utility/MathHelper.h"

#include "core/loading/ApplicationManager.h"
#include "core/utility/ParseNumber.h"
#include "engine/platform/Culture.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zorvik::MathHelper {

namespace {

/// A number in plain notation, as its digits.
struct Decimal {
    /// Keeps the seven significant digits that a float is good for.
    static Decimal Of(float value) {
        const std::string scientific = fmt::format("{:.6e}", std::abs(value));
        // The exponent places the decimal point: 1234.5 prints as 1.234500e+03, so four of the
        // digits 1234500 are whole.
        const int wholeCount = ParseNumber<int>(scientific.substr(scientific.find('e') + 1)).value_or(0) + 1;
        std::string digits = scientific.substr(0, 1) + scientific.substr(2, 6);
        // Below one, the zeros after the point come back: 0.05 has a count of -1, which puts one
        // zero before 5000000.
        if (wholeCount <= 0)
            return {value < 0, "0", std::string(-wholeCount, '0') + digits};
        // A number with more than seven whole digits, such as 1e9, is filled up with zeros.
        digits.resize(std::max<size_t>(digits.size(), wholeCount), '0');
        return {value < 0, digits.substr(0, wholeCount), digits.substr(wholeCount)};
    }

    /// In the player's culture, without trailing zeros beyond those asked for.
    std::string ToString(size_t minDecimals = 0) const {
        const size_t significantDecimals = fraction.find_last_not_of('0') + 1;
        // A value cut down to zero loses its minus, so -0.0001 with three decimals reads 0, not
        // -0.
        const bool isZero = significantDecimals == 0 && whole.find_first_not_of('0') == std::string::npos;
        std::string text = (isNegative && !isZero ? "-" : "") + whole;
        if (const size_t shown = std::max(significantDecimals, minDecimals); shown > 0)
            text += ApplicationManager::currentCulture().decimalMark + fraction.substr(0, shown);
        return text;
    }

    bool isNegative = false;
    std::string whole;
    std::string fraction;
};

// 1234567 with six significant numbers and three decimals has two groups of three behind the head
// 1. Five more places are free, the decimals cap them at three, and the result is 1.234M.
std::string Shorten(const Decimal& number, int significantNumbers, int decimalCount) {
    const int digitCount = int(number.whole.size());
    const auto cut = [decimalCount](const std::string& digits, int room) {
        return digits.substr(0, std::max(0, std::min(room, decimalCount)));
    };
    if (digitCount <= significantNumbers)
        return Decimal{number.isNegative, number.whole, cut(number.fraction, significantNumbers - digitCount)}
            .ToString();

    const int groupCount = (digitCount - 1) / 3;
    const int headCount = digitCount - 3 * groupCount;
    // The minus uses up a place here: -1234 with three significant numbers is -1.2K.
    const int room = significantNumbers - headCount - (number.isNegative ? 1 : 0);
    const Decimal head{number.isNegative, number.whole.substr(0, headCount), cut(number.whole.substr(headCount), room)};
    // Even the largest float has 39 whole digits and ends at entry 12, so at() does not throw.
    return head.ToString() + std::string(EndLetters.at(groupCount));
}

} // namespace

std::string ConvertToEngineeringNotation(int64_t value, int significantNumbers, int decimalCount) {
    // Dropping the sign from the text, unlike negating the value, also works for the lowest
    // int64_t.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return Shorten({value < 0, digits, ""}, significantNumbers, decimalCount);
}

std::string ConvertToEngineeringNotation(float value, int significantNumbers, int decimalCount) {
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    return Shorten(Decimal::Of(value), significantNumbers, decimalCount);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    const std::string_view wholePattern = pattern.substr(0, pattern.find('.'));
    const std::string_view fractionPattern = pattern.substr(std::min(wholePattern.size() + 1, pattern.size()));
    const size_t decimalCount = fractionPattern.size();
    // All digits are printed as one whole number, so the decimals count towards the width: 0.05 as
    // "0.00" prints 005, which splits into 0 and 05.
    const size_t minDigits = std::max<size_t>(std::ranges::count(wholePattern, '0'), 1) + decimalCount;

    // A float that was written as 0.35 lies just under it, and should still round up.
    constexpr double kFloatSlack = 1e-4;
    const double scaled = std::round(std::abs(value) * std::pow(10.0, double(decimalCount)) + kFloatSlack);
    const std::string digits = fmt::format("{:0{}.0f}", scaled, minDigits);
    const size_t wholeCount = digits.size() - decimalCount;
    return Decimal{value < 0, digits.substr(0, wholeCount), digits.substr(wholeCount)}.ToString(
        std::ranges::count(fractionPattern, '0'));
}

std::string TimeDisplay(float seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    const int ofDay = std::isfinite(seconds) ? int(std::fmod(std::abs(seconds), float(kDay))) : 0;
    // Tests the full time, so exactly one day reads "0h 0m 0s", not "00:00".
    if (seconds < kHour)
        return fmt::format("{:02}:{:02}", ofDay % kHour / kMinute, ofDay % kMinute);
    return fmt::format("{}h {}m {}s", ofDay / kHour, ofDay % kHour / kMinute, ofDay % kMinute);
}

// The two value bounds must differ, since their difference is the divisor.
float MapBetween(float value, float valueMin, float valueMax, float resultMin, float resultMax) {
    return (value - valueMax) * ((resultMax - resultMin) / (valueMax - valueMin)) + resultMax;
}

uint64_t Fibonnaci(int level) {
    if (level < 0)
        return 0;
    // Levels up to 93 fit; above that the unsigned sum wraps around.
    uint64_t previous = 0;
    uint64_t current = 1;
    for (int step = 1; step < level; ++step)
        previous = std::exchange(current, current + previous);
    return current;
}

} // namespace Zorvik::MathHelper
