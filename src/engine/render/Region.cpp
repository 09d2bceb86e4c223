/*
 * Turns a line, polygon, circle or box on the ground into a list of points with a radius, and
 * measures distances to it. Build must run after the fields change, since Distance and the bounds
 * read only what it worked out. The static makers call it themselves.
 */
#include "engine/render/Region.h"

#include "engine/content/Fields.h"

namespace Zorvik {
namespace {

constexpr float kDefaultRound = 2.5f;
constexpr float kDefaultBoxRound = 0.6f;
constexpr int kCurveSteps = 5;

// The corners go around the rectangle in order, so that joining neighbours gives its outline.
std::vector<Vec2> Corners(Vec2 center, Vec2 size, float yaw) {
    std::vector<Vec2> corners;
    for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 offset = AngleAxis(yaw, kUp) * Vec3(side.x * size.x / 2, 0, side.y * size.y / 2);
        corners.push_back(center + Vec2(offset.x, offset.z));
    }
    return corners;
}

/// A closed outline ends on its first point again.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& corners, bool isClosed, float round) {
    std::vector<Vec2> points;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        if (round <= 0 || (!isClosed && (i == 0 || i + 1 == count))) {
            points.push_back(corner);
            continue;
        }
        // A curve takes at most half of each edge, so neighbouring curves cannot overlap: a round
        // of 2.5 on an edge of 4 becomes 2.
        const Vec2 from = corner + ClampLength((corners[(i + count - 1) % count] - corner) * 0.5f, round);
        const Vec2 to = corner + ClampLength((corners[(i + 1) % count] - corner) * 0.5f, round);
        for (int step = 0; step <= kCurveSteps; ++step) {
            const float t = float(step) / kCurveSteps;
            // Mixing twice gives a quadratic curve that starts and ends on the edges and is pulled
            // towards the corner.
            points.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    // Build passes true only for a box or a polygon with corners, so there is a first point.
    if (isClosed)
        points.push_back(points.front());
    return points;
}

} // namespace

Region Region::Rectangle(Vec2 center, Vec2 size, float yaw, float round) {
    return Polygon(Corners(center, size, yaw), round);
}

Region Region::Polygon(std::vector<Vec2> corners, float round) {
    Region region;
    region.m_polygon = std::move(corners);
    region.m_round = round;
    region.Build();
    return region;
}

void Region::Describe(Fields& fields) {
    fields("line", m_line);
    fields("polygon", m_polygon);
    fields("circle", m_circle);
    fields("box", m_box);
    fields("width", m_width);
    fields("round", m_round);
}

// If several shapes are set, a box wins over a polygon, a polygon over a circle and a circle over
// a line.
void Region::Build() {
    m_isClosed = m_box || !m_polygon.empty();
    if (m_box) {
        m_points =
            RoundCorners(Corners(Vec2(*m_box), {m_box->z, m_box->w}, 0), true, m_round.value_or(kDefaultBoxRound));
    } else if (m_circle && !m_isClosed) {
        m_points = {Vec2(*m_circle)};
        m_radius = m_circle->z;
    } else {
        m_points = RoundCorners(m_isClosed ? m_polygon : m_line, m_isClosed, m_round.value_or(kDefaultRound));
        m_radius = m_isClosed ? 0 : m_width / 2;
    }
    // Starts inside out so that the first point sets both ends.
    m_bounds = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 point : m_points)
        m_bounds = {glm::min(m_bounds.min, point - m_radius), glm::max(m_bounds.max, point + m_radius)};
}

float Region::Distance(Vec2 point) const {
    if (empty())
        return std::numeric_limits<float>::max();
    float nearest = SqrLength(point - m_points.front());
    bool isInside = false;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec2 edge = m_points[i] - m_points[i - 1];
        const Vec2 offset = point - m_points[i - 1];
        // The tiny addend prevents dividing zero by zero when two points coincide.
        const float along = Clamp01(glm::dot(offset, edge) / (SqrLength(edge) + 1e-12f));
        nearest = std::min(nearest, SqrLength(offset - edge * along));
        // Each edge crossed towards positive x flips the side. The first test also rules out level
        // edges, so edge.y is not zero.
        if ((m_points[i - 1].y > point.y) != (m_points[i].y > point.y) && offset.x < edge.x * offset.y / edge.y)
            isInside = !isInside;
    }
    return std::sqrt(nearest) * (m_isClosed && isInside ? -1.0f : 1.0f) - m_radius;
}

} // namespace Zorvik
