/*
 * Lays one RGBA bitmap over another and writes bitmaps out as PNG through SDL_image. Pixels are
 * kept row by row, and their colours are not multiplied by their alpha.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace Zorvik {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Blend(const Bitmap& top, int x, int y) {
    // Only the overlap is visited: a top 10 wide at x = -3 on a bitmap 5 wide uses its columns 3
    // to 7, which land on 0 to 4.
    for (int row = std::max(0, -y); row < std::min(top.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(top.width, width - x); ++column) {
            const Vec4 over = Vec4(top.At(column, row)) / 255.0f;
            // Skipping these also keeps `alpha` above zero for the division below.
            if (over.a == 0.0f)
                continue;
            Pixel& pixel = At(x + column, y + row);
            const Vec4 under = Vec4(pixel) / 255.0f;
            const float alpha = over.a + under.a * (1.0f - over.a);
            // Over an empty pixel the weight is 1, so the hidden colour underneath does not show
            // through.
            const Vec3 color = glm::mix(Vec3(under), Vec3(over), over.a / alpha);
            pixel = Pixel(Vec4(color, alpha) * 255.0f + 0.5f);
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_RWops* out = surface ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    // What the disk refuses may only show when the file is closed, as on a full disk.
    const bool isWritten = out && IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    // The close comes first in the condition, so that the file is closed even after a failed
    // write.
    if (out && SDL_RWclose(out) != 0 && isWritten)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
    if (!isWritten)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace Zorvik
