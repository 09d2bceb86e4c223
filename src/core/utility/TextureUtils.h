#pragma once

#include "engine/base/Color.h"

#include <memory>

namespace Zorvik {

class Texture;

namespace TextureUtils {

/// A texture of one pixel; null in a run without a window.
std::shared_ptr<Texture> FromColor(Color color);

} // namespace TextureUtils
} // namespace Zorvik
