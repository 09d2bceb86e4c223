#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as the interface shows them, in the player's culture, and a few formulas.
namespace Zorvik::MathHelper {

/// Entry i follows a number of 3i + 1 to 3i + 3 digits.
inline constexpr std::array<std::string_view, 14> EndLetters = {"",   "K",  "M",  "B",  "T",  "Qa", "Qi",
                                                                "Sx", "Sp", "Oc", "No", "Dc", "Un", "Du"};

/// 1234 with three significant numbers is "1.23K". Digits are cut, not rounded.
std::string ConvertToEngineeringNotation(int64_t value, int significantNumbers = 6, int decimalCount = 3);
std::string ConvertToEngineeringNotation(float value, int significantNumbers = 6, int decimalCount = 3);

/// Rounds, halves away from zero, to a pattern such as "0", "00", "0.#" or "0.00": a # is a digit shown unless it is
/// a trailing zero.
std::string FormatNumber(double value, std::string_view pattern);

/// "59:59" below an hour, then "1h 2m 5s". Whole days are not shown, and fractions of a second are cut.
std::string TimeDisplay(float seconds);

/// A linear remap, not clamped.
float MapBetween(float value, float valueMin, float valueMax, float resultMin, float resultMax);

/// Approaches `end` at the same pace whatever the frame rate.
template <class T>
T DecayLerp(const T& start, const T& end, float decay, float deltaTime) {
    return end + (start - end) * std::exp(-decay * deltaTime);
}

/// 1, 1, 1, 2, 3, 5 ... from level 0; 0 below that.
uint64_t Fibonnaci(int level);

} // namespace Zorvik::MathHelper
