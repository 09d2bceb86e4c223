#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace Zorvik {

class Fields;

/// A stretch of ground in x and z, written as one of: a `line` with a `width`, a `polygon`, a `circle` (x, z, radius)
/// or a `box` (x, z of its middle, then its size).
class Region {
public:
    static Region Polygon(std::vector<Vec2> corners, float round);
    /// A rounded rectangle, turned about its middle by a yaw in degrees.
    static Region Rectangle(Vec2 center, Vec2 size, float yaw, float round);

    void Describe(Fields& fields);
    /// Works out the rounded outline; call it once the fields are set.
    void Build();

    bool empty() const { return m_points.empty(); }
    const Rect& bounds() const { return m_bounds; }
    /// Metres outside it; negative inside.
    float Distance(Vec2 point) const;
    /// The middle line of a line, or the way around a polygon or box.
    const std::vector<Vec2>& points() const { return m_points; }

    bool operator==(const Region&) const = default;

private:
    std::vector<Vec2> m_line;
    std::vector<Vec2> m_polygon;
    std::optional<Vec3> m_circle;
    std::optional<Vec4> m_box;
    float m_width = 1.4f;
    /// How far from a corner its curve begins.
    std::optional<float> m_round;

    std::vector<Vec2> m_points;
    bool m_isClosed = false;
    float m_radius = 0;
    Rect m_bounds;
};

} // namespace Zorvik
