/*
 * Builds simple solids from vertices with normals and the triangles that index them. Round solids
 * are stacks of rings, each joined to the one added just before it, while boxes and prisms give
 * their faces separate vertices to keep edges sharp. Vertices must be in the shape before their
 * triangles, because AddTriangle reads them back to settle the winding and to drop whatever has no
 * area. Callers can therefore list corners in either direction and let quads collapse at poles.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Zorvik {
namespace {

constexpr float kTiny = 1e-6f;
/// A profile that turns by more than about 65 degrees keeps a sharp edge there.
constexpr float kCreaseCosine = 0.42f;

// Gives a zero vector for an input of practically no length, which Tube relies on at the ends of
// its path.
template <class Vector>
Vector Direction(const Vector& vector) {
    const float length = glm::length(vector);
    return length > kTiny * kTiny ? vector / length : Vector(0.0f);
}

uint32_t NextIndex(const Shape& shape) {
    return static_cast<uint32_t>(shape.points.size());
}

/// Winds the triangle to agree with its normals, and drops it if it has no area.
void AddTriangle(Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
    const auto& points = shape.points;
    const Vec3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (glm::length(face) < kTiny * 0.01f)
        return;
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0.0f)
        std::swap(b, c);
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

// The corners go round the edge. Where two neighbours coincide, as at a pole, one half has no area
// and the other still fills the gap.
void AddQuad(Shape& shape, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

void JoinRings(Shape& shape, uint32_t lower, uint32_t upper, int sides) {
    for (int side = 0; side < sides; ++side) {
        // The last side joins back to vertex 0, so a ring needs no doubled vertex at its seam.
        const int next = (side + 1) % sides;
        AddQuad(shape, lower + side, lower + next, upper + next, upper + side);
    }
}

// Swings an (outward, up) point and normal round y, from +z toward +x. A ring of radius zero still
// gets all its vertices, so JoinRings needs no special case for poles.
uint32_t AddRing(Shape& shape, Vec2 point, Vec2 normal, int sides) {
    const uint32_t first = NextIndex(shape);
    for (int side = 0; side < sides; ++side) {
        const float angle = 2.0f * kPi * static_cast<float>(side) / static_cast<float>(sides);
        const Vec2 out(std::sin(angle), std::cos(angle));
        shape.points.push_back(
            {{out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
    }
    return first;
}

/// Turns an arc of a circle about y, with the circle's own normals. Angles rise from its outermost point.
Shape TurnArc(Vec2 center, float radius, float from, float to, int steps, int sides) {
    Shape shape;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Vec2 normal(std::cos(angle), std::sin(angle));
        const Vec2 point = center + normal * radius;
        // At a quarter turn the cosine is not exactly zero in floats. Snapping to the axis makes a
        // pole's vertices coincide, so the slivers there drop out.
        const uint32_t ring = AddRing(shape, {point.x < kTiny ? 0.0f : point.x, point.y}, normal, sides);
        if (step > 0)
            JoinRings(shape, ring - sides, ring, sides);
    }
    return shape;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts ears off an anticlockwise polygon.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear does not turn inward and has no other remaining vertex in or on its triangle.
    // Comparing positions keeps a doubled point from blocking its twin. A straight corner passes
    // too, and AddTriangle later drops its empty triangle.
    const auto isEar = [&](const std::array<uint32_t, 3>& corner) {
        const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
        return Cross(b - a, c - b) >= 0.0f && std::ranges::none_of(left, [&](uint32_t other) {
                   const Vec2 p = polygon[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
                          Cross(a - c, p - c) >= 0.0f;
               });
    };
    std::vector<std::array<uint32_t, 3>> triangles;
    // Each pass removes one vertex, so n points give n - 2 triangles and the loop ends for any
    // input: if no earlier corner is an ear, the last is cut untested.
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear)))
            ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace

Shape Shape::Box(const Vec3& size, float bevel) {
    const Vec3 half = glm::abs(size) * 0.5f;
    const float cut = std::min({bevel, half.x, half.y, half.z});
    // Each of the eight corners has a vertex on each of its three faces. Without a bevel they coincide, and the
    // triangles between them drop out.
    Shape shape;
    // Bits 0, 1 and 2 of the corner pick the high side in x, y and z, and corner * 3 + axis is its
    // vertex on that axis's face. With size 2 and bevel 0.1, corner 7 has its x vertex at (1, 0.9,
    // 0.9).
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0.0f);
            normal[axis] = sign[axis];
            shape.points.push_back({sign * (half - cut) + normal * cut, normal});
        }
        AddTriangle(shape, corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int stepAxis = 1 << axis, stepU = 1 << u, stepV = 1 << v;
        for (const int c : {0, stepAxis})
            AddQuad(shape, c * 3 + axis, (c + stepU) * 3 + axis, (c + stepU + stepV) * 3 + axis,
                    (c + stepV) * 3 + axis);
        // The four edges that run along this axis, each a bevel strip between a face across u and
        // a face across v.
        for (const int c : {0, stepU, stepV, stepU + stepV})
            AddQuad(shape, c * 3 + u, (c + stepAxis) * 3 + u, (c + stepAxis) * 3 + v, c * 3 + v);
    }
    return shape;
}

Shape Shape::Ellipsoid(const Vec3& radii, int sides) {
    Shape shape = TurnArc({0, 0}, 1.0f, -kPi / 2, kPi / 2, sides / 2 + 1, sides);
    for (Point& point : shape.points) {
        point.position *= radii;
        // Dividing by the radii keeps normals square to the stretched surface: with radii (2, 1,
        // 1), (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
        point.normal = Direction(point.normal / glm::max(radii, kTiny));
    }
    return shape;
}

Shape Shape::Lathe(std::span<const Vec2> profile, int sides) {
    const auto normalOf = [&](size_t segment) {
        const Vec2 along = Direction(profile[segment + 1] - profile[segment]);
        return Vec2(along.y, -along.x);
    };
    Shape shape;
    uint32_t lower = 0;
    bool isSmooth = false;
    for (size_t segment = 0; segment + 1 < profile.size(); ++segment) {
        const Vec2 normal = normalOf(segment);
        // After a smooth joint, lower is already the previous upper ring with its blended normal.
        // A crease needs a second ring in the same place, with this segment's own normal.
        if (!isSmooth)
            lower = AddRing(shape, profile[segment], normal, sides);
        isSmooth = segment + 2 < profile.size() && glm::dot(normal, normalOf(segment + 1)) > kCreaseCosine;
        Vec2 upperNormal = isSmooth ? Direction(normal + normalOf(segment + 1)) : normal;
        // A nearly level stretch that ends on the axis closes a dome, so its tip points straight
        // along y. A cone of radius 1 and height 2 has a normal.y of 0.45 and keeps slanted
        // normals at its tip.
        const bool isDome = profile[segment + 1].x < kTiny && std::abs(normal.y) > 0.8f;
        if (isDome)
            upperNormal = {0.0f, glm::sign(normal.y)};
        const uint32_t upper = AddRing(shape, profile[segment + 1], upperNormal, sides);
        JoinRings(shape, lower, upper, sides);
        lower = upper;
    }
    return shape;
}

Shape Shape::Cylinder(float radius, float height, int sides) {
    const Vec2 profile[] = {{0, 0}, {radius, 0}, {radius, height}, {0, height}};
    return Lathe(profile, sides);
}

Shape Shape::Cone(float radius, float height, int sides) {
    const Vec2 profile[] = {{0, 0}, {radius, 0}, {0, height}};
    return Lathe(profile, sides);
}

Shape Shape::Capsule(float radius, float height, int sides) {
    // Roughly the cosine of 45 degrees, so each half ball is two straight segments. The profile
    // turns by about 46 degrees here and 22 at the cylinder, both smooth under kCreaseCosine.
    const float shoulder = radius * 0.71f;
    const Vec2 profile[] = {{0, -radius},     {shoulder, -shoulder},         {radius, 0},
                            {radius, height}, {shoulder, height + shoulder}, {0, height + radius}};
    return Lathe(profile, sides);
}

Shape Shape::Disc(float radius, int sides) {
    Shape shape;
    AddRing(shape, {radius, 0}, {0, 1}, sides);
    for (int side = 2; side < sides; ++side)
        AddTriangle(shape, 0, side - 1, side);
    return shape;
}

Shape Shape::Torus(float radius, float thickness, int sides) {
    // The arc starts and ends on the inner side, where the first and last rings lie in the same
    // place. Ten sides give 5 steps round the thickness, and 32 give 6.
    return TurnArc({radius, 0}, thickness, -kPi, kPi, std::clamp(sides / 2, 4, 6), sides);
}

Shape Shape::Prism(std::span<const Vec2> polygon, float depth) {
    std::vector<Vec2> outline(polygon.begin(), polygon.end());
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // The sum is twice the signed area, negative when clockwise. Triangulate and the wall normals
    // below both need an anticlockwise outline.
    if (area < 0.0f)
        std::ranges::reverse(outline);

    Shape shape;
    const float half = depth * 0.5f;
    const auto triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const uint32_t first = NextIndex(shape);
        for (const Vec2 corner : outline)
            shape.points.push_back({Vec3(corner, side * half), Vec3(0, 0, side)});
        for (const auto& [a, b, c] : triangles)
            AddTriangle(shape, first + a, first + b, first + c);
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec3 normal = Direction(Vec3(to.y - from.y, from.x - to.x, 0.0f));
        const uint32_t first = NextIndex(shape);
        for (const Vec3 corner : {Vec3(from, -half), Vec3(to, -half), Vec3(to, half), Vec3(from, half)})
            shape.points.push_back({corner, normal});
        AddQuad(shape, first, first + 1, first + 2, first + 3);
    }
    return shape;
}

Shape Shape::Arch(float width, float height, float depth) {
    constexpr int kSteps = 6;
    const float radius = width * 0.5f;
    // An arch lower than half its width gets a flattened top. With width 2 and height 3 the curve
    // starts at y = 2; with width 4 and height 1 it starts at the ground.
    const float rise = std::min(radius, height);
    std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * static_cast<float>(step) / kSteps;
        outline.emplace_back(radius * std::cos(angle), height - rise + rise * std::sin(angle));
    }
    return Prism(outline, depth);
}

Shape Shape::Tube(std::span<const Vec3> path, float radius, int sides) {
    Shape shape;
    Vec3 across(0.37f, 0.91f, 0.19f); // Any direction that an authored path is unlikely to start in.
    for (size_t i = 0; i < path.size(); ++i) {
        // The mean of the directions in and out. At either end of the path one difference is zero,
        // so the other alone counts.
        const Vec3 along = Direction(Direction(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                                     Direction(path[i] - path[i == 0 ? 0 : i - 1]));
        // Carrying across over from the previous ring, less its part along the path, keeps
        // neighbouring rings lined up so that the pipe does not twist.
        across = Direction(across - along * glm::dot(across, along));
        const uint32_t ring = NextIndex(shape);
        for (int side = 0; side < sides; ++side) {
            const float angle = 2.0f * kPi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
            shape.points.push_back({path[i] + normal * radius, normal});
        }
        if (i > 0)
            JoinRings(shape, ring - sides, ring, sides);
    }
    return shape;
}

void Shape::Facet() {
    std::vector<Point> flat;
    // Takes each normal from the winding, and fills a separate list because the indices still
    // refer to the old points. A box of 12 triangles ends with 36 points.
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = points[indices[i]].position, b = points[indices[i + 1]].position,
                   c = points[indices[i + 2]].position;
        const Vec3 normal = Direction(glm::cross(b - a, c - a));
        flat.insert(flat.end(), {{a, normal}, {b, normal}, {c, normal}});
    }
    points = std::move(flat);
    std::iota(indices.begin(), indices.end(), 0u);
}

} // namespace Zorvik
