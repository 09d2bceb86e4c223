/*
 * Makes a one-pixel texture, clamping each channel to 0..1 and rounding it to 0..255: 0.2 gives
 * 51, 1.7 gives 255.
 */
#include "core/utility/TextureUtils.h"

#include "engine/render/Texture.h"

namespace Zorvik {

std::shared_ptr<Texture> TextureUtils::FromColor(Color color) {
    if (!Gpu::IsAvailable())
        return nullptr;
    const Bitmap::Pixel pixel(glm::round(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f));
    return std::make_shared<Texture>(Bitmap(1, 1, pixel));
}

} // namespace Zorvik
