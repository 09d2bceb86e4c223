#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace Zorvik {

/// An sRGB colour with straight alpha; channels are 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromRgb(uint32_t rgb) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }
    /// Reads RRGGBB or RRGGBBAA, with or without a leading #.
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Towards white for a positive amount; deeper and more saturated, never grey, for a negative one.
    Color Lightened(float amount) const;

    Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace Zorvik
