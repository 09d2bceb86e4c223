#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Zorvik {

enum class PathStatus {
    Complete,
    /// The destination is cut off: the path ends as near to it as one can get.
    Partial,
    /// One of the two ends is nowhere near the navigation mesh.
    Invalid,
};

struct NavigationPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, both moved onto the mesh.
    std::vector<Vec3> corners;
};

} // namespace Zorvik
