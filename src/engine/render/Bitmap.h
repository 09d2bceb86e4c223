#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Zorvik {

/// A share from 0 to 1 as a channel from 0 to 255.
inline uint8_t ToUnitByte(float share) {
    return uint8_t(std::lround(Clamp01(share) * 255));
}

/// An RGBA picture in memory: top row first, alpha not premultiplied.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0));

    bool empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Lays another picture over this one by its alpha, top left corner at (x, y); what overhangs is cut.
    void Blend(const Bitmap& top, int x, int y);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Zorvik
