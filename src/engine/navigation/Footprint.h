#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Zorvik {

struct ColliderShape;

/// The patch of ground that something covers: a turned rectangle, or a circle.
struct Footprint {
    static Footprint Of(const ColliderShape& shape);

    bool IsEmpty() const { return extents.x <= 0 || extents.y <= 0; }
    /// Alike to within what the navigation mesh can show.
    bool Resembles(const Footprint& other) const;
    /// An offset along its own x and z, as a point of the world.
    Vec3 PointAt(Vec2 offset) const;
    std::array<Vec3, 4> Corners() const;

    Vec3 center;
    /// Half the size along its own x and z; both are the radius of a circle.
    Vec2 extents;
    float yaw = 0;
    bool isRound = false;
};

} // namespace Zorvik
