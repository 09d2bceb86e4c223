/*
 * Flattens a collider shape into a circle or a rectangle turned about the vertical, and compares
 * such patches or gives points on them. An empty shape yields an empty footprint.
 */
#include "engine/navigation/Footprint.h"

#include "engine/physics/Collider.h"

namespace Zorvik {
namespace {

constexpr float kMetreTolerance = 0.05f;
constexpr float kDegreeTolerance = 1;
constexpr float kUpright = 0.99f;

} // namespace

Footprint Footprint::Of(const ColliderShape& shape) {
    if (shape.IsEmpty())
        return {};
    // 0.99 allows a tilt of about 8 degrees; the absolute value accepts a capsule that is upside
    // down.
    const bool isUpright = std::abs((shape.rotation * kUp).y) > kUpright;
    if (shape.kind == ColliderShape::Kind::Sphere || (shape.kind == ColliderShape::Kind::Capsule && isUpright))
        return {shape.center, Vec2(shape.extents.x), 0, true};

    const float yaw = ToEuler(shape.rotation).y;
    const Quat turn = AngleAxis(yaw, kUp);
    return {shape.center, {shape.ReachAlong(turn * kRight), shape.ReachAlong(turn * kForward)}, yaw, false};
}

bool Footprint::Resembles(const Footprint& other) const {
    // Emptiness is compared as well, since extents of 0 and 0.04 are within tolerance but only one
    // covers ground.
    return glm::distance(center, other.center) < kMetreTolerance &&
           glm::distance(extents, other.extents) < kMetreTolerance &&
           std::abs(DeltaAngle(yaw, other.yaw)) < kDegreeTolerance && IsEmpty() == other.IsEmpty();
}

Vec3 Footprint::PointAt(Vec2 offset) const {
    return center + AngleAxis(yaw, kUp) * Vec3(offset.x, 0, offset.y);
}

// In order around the edge; a circle gives the corners of the square around it.
std::array<Vec3, 4> Footprint::Corners() const {
    return {PointAt(-extents), PointAt({-extents.x, extents.y}), PointAt(extents), PointAt({extents.x, -extents.y})};
}

} // namespace Zorvik
