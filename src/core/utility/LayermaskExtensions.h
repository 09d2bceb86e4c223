#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace Zorvik::LayermaskExtensions {

/// The layer is taken modulo 32.
inline bool Contains(LayerMask mask, int layer) {
    return mask.Contains(layer & 31);
}

/// False for a name that no layer has.
bool Contains(LayerMask mask, std::string_view layerName);

} // namespace Zorvik::LayermaskExtensions
