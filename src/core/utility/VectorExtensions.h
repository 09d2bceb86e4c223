#pragma once

#include "engine/base/Math.h"

namespace Zorvik {

/// The vector as seen from above, on the ground plane.
inline Vec3 Flatten(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Shorter than a hundredth of a millimetre, and so of no direction.
inline bool IsNearlyZero(Vec3 v) {
    return SqrLength(v) < 1e-10f;
}

} // namespace Zorvik
