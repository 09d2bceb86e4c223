#pragma once

#include "engine/base/Math.h"

namespace Zorvik {

/// The vector as seen from above, on the ground plane.
inline Vec3 Flatten(Vec3 v) {
    return {v.x, 0, v.z};
}

} // namespace Zorvik
