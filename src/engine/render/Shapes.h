#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zorvik {

/// The uncoloured triangles of one simple solid. For each triangle, cross(b - a, c - a) points outward.
struct Shape {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    /// Centred on the origin.
    static Shape Box(const Vec3& size, float bevel);
    /// Centred on the origin.
    static Shape Ellipsoid(const Vec3& radii, int sides);
    /// Turns a profile of (radius, height) points about y. The outside is on the right of a rising profile.
    static Shape Lathe(std::span<const Vec2> profile, int sides);
    static Shape Cylinder(float radius, float height, int sides);
    static Shape Cone(float radius, float height, int sides);
    /// A cylinder from the origin upward, with a half ball beyond each end.
    static Shape Capsule(float radius, float height, int sides);
    /// Flat and facing up.
    static Shape Disc(float radius, int sides);
    /// Lying flat around the origin.
    static Shape Torus(float radius, float thickness, int sides);
    /// A polygon in x and y, of either winding and not necessarily convex, thickened evenly along z.
    static Shape Prism(std::span<const Vec2> polygon, float depth);
    /// A prism standing on the origin with a round top: doors and windows.
    static Shape Arch(float width, float height, float depth);
    /// An open pipe through the points. Each point has a ring of `sides` vertices, in order.
    static Shape Tube(std::span<const Vec3> path, float radius, int sides);

    /// Gives every triangle its own flat normal.
    void Facet();

    std::vector<Point> points;
    std::vector<uint32_t> indices;
};

} // namespace Zorvik
