/*
 * Turns outlines and holes into flat triangles by a sweep along z. Corners are rounded first, then
 * the sides become edges, and the z range is cut into bands within which no two edges change
 * order. In each band the edges are walked from left to right to find strips of ground, and strips
 * that continue between the same edges are joined before they become triangles. Everything is in
 * the object's own space, where the y of a Vec2 is z.
 */
#include "engine/physics/GroundCollider.h"

#include "engine/content/Content.h"
#include "engine/scene/Transform.h"

namespace Zorvik {
namespace {

constexpr float kDegreesPerSegment = 12;
constexpr float kThinnestBand = 1e-3f;

// Replaces each corner by a quadratic curve between a point on the side before it and one on the
// side after. Each point lies at most half a side away, so neighbouring curves cannot overlap: on
// a side of 4, a rounding of 1 starts 1 from the corner and a rounding of 3 starts at the middle,
// 2 away.
Outline Rounded(const Outline& outline, float rounding) {
    if (rounding <= 0)
        return outline;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 back = ClampLength((outline[(i + outline.size() - 1) % outline.size()] - corner) * 0.5f, rounding);
        const Vec2 ahead = ClampLength((outline[(i + 1) % outline.size()] - corner) * 0.5f, rounding);
        // The angle is how far the outline turns here. A right angle gives 1 + int(7.5) = 8
        // segments, a straight line gives 1.
        const int segments = 1 + int(Angle(Vec3(-back, 0), Vec3(ahead, 0)) / kDegreesPerSegment);
        for (int step = 0; step <= segments; ++step) {
            const float t = float(step) / float(segments);
            // The corner is the curve's control point. With the corner at (0, 0), back (-1, 0) and
            // ahead (0, 1), t = 0.5 gives (-0.25, 0.25).
            const Vec2 point = corner + back * (1 - t) * (1 - t) + ahead * t * t;
            // Two curves that meet in the middle of a side share a point, and the last curve may
            // end on the very first point. Such repeats would make sides of no length.
            if (rounded.empty() ||
                std::min(glm::distance(point, rounded.back()), glm::distance(point, rounded.front())) > kThinnestBand)
                rounded.push_back(point);
        }
    }
    return rounded;
}

std::vector<Outline> Rounded(std::vector<Outline> outlines, float rounding) {
    for (Outline& outline : outlines)
        outline = Rounded(outline, rounding);
    return outlines;
}

/// A side of an outline or a hole, from its lower z to its higher.
struct Edge {
    // Divides by the edge's height in z, which AddEdges keeps from being zero.
    float XAt(float z) const { return Lerp(low.x, high.x, (z - low.y) / (high.y - low.y)); }

    Vec2 low;
    Vec2 high;
    // Shared by all sides of one outline or hole, so that crossing them can switch between inside
    // and outside.
    size_t ring;
    bool isHole;
};

/// The ground between two edges, from some z upwards.
struct Strip {
    const Edge* left;
    const Edge* right;
    float start;
};

void AddEdges(std::vector<Edge>& edges, const Outline& outline, size_t ring, bool isHole) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Sides along x are dropped: they bound no strip to the left or right, and their ends are
        // also the ends of neighbouring sides.
        if (a.y != b.y)
            edges.push_back({a.y < b.y ? a : b, a.y < b.y ? b : a, ring, isHole});
    }
}

/// Every z at which an edge begins, ends or crosses another. Between two of them the edges keep their order.
std::vector<float> BandLimits(const std::vector<Edge>& edges) {
    std::vector<float> limits;
    for (size_t i = 0; i < edges.size(); ++i) {
        limits.insert(limits.end(), {edges[i].low.y, edges[i].high.y});
        for (size_t j = 0; j < i; ++j) {
            const float from = std::max(edges[i].low.y, edges[j].low.y);
            const float to = std::min(edges[i].high.y, edges[j].high.y);
            if (from >= to)
                continue;
            const float gapFrom = edges[i].XAt(from) - edges[j].XAt(from);
            const float gapTo = edges[i].XAt(to) - edges[j].XAt(to);
            // A change of sign means that the edges cross. Gaps of -1 at z 0 and 3 at z 2 give -1
            // / (-1 - 3) = 0.25, so the limit is z 0.5. A product of zero is a meeting at an
            // edge's end, which is a limit already.
            if (gapFrom * gapTo < 0)
                limits.push_back(Lerp(from, to, gapFrom / (gapFrom - gapTo)));
        }
    }
    std::sort(limits.begin(), limits.end());
    // Each limit is compared with the last one kept, so of a close group the lowest stays, and no
    // band is thinner than kThinnestBand.
    limits.erase(std::unique(limits.begin(), limits.end(), [](float a, float b) { return b - a < kThinnestBand; }),
                 limits.end());
    return limits;
}

std::vector<Strip> StripsOfBand(const std::vector<Edge>& edges, size_t ringCount, float from, float to) {
    const float middle = (from + to) * 0.5f;
    std::vector<const Edge*> crossed;
    for (const Edge& edge : edges) {
        // Tested in the middle of the band, away from the limits, where edges meet and rounding
        // could decide.
        if (edge.low.y <= middle && middle < edge.high.y)
            crossed.push_back(&edge);
    }
    // Stable, so that edges lying on each other keep the same order in each band and their strips
    // can still be joined.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [&](const Edge* a, const Edge* b) { return a->XAt(middle) < b->XAt(middle); });

    std::vector<Strip> strips;
    std::vector<bool> isInside(ringCount);
    int outlineDepth = 0;
    int holeDepth = 0;
    const Edge* left = nullptr;
    for (const Edge* edge : crossed) {
        // The depths count the outlines and holes that the walk is inside, so overlapping outlines
        // make one strip. With an outline from x 0 to 10 and a hole from 4 to 6, ground opens at
        // 0, closes at 4, opens at 6 and closes at 10.
        isInside[edge->ring].flip();
        (edge->isHole ? holeDepth : outlineDepth) += isInside[edge->ring] ? 1 : -1;
        const bool isGround = outlineDepth > 0 && holeDepth == 0;
        if (isGround && !left)
            left = edge;
        else if (!isGround && left)
            strips.push_back({std::exchange(left, nullptr), edge, from});
    }
    return strips;
}

void AddTriangles(std::vector<Vec3>& triangles, const Strip& strip, float end) {
    const Vec3 nearLeft(strip.left->XAt(strip.start), 0, strip.start);
    const Vec3 nearRight(strip.right->XAt(strip.start), 0, strip.start);
    const Vec3 farLeft(strip.left->XAt(end), 0, end);
    const Vec3 farRight(strip.right->XAt(end), 0, end);
    // Where the two edges meet in a point, one of the triangles has no area and is left out. The
    // order of the corners makes the normals point up.
    if (nearRight.x - nearLeft.x > kThinnestBand)
        triangles.insert(triangles.end(), {nearLeft, farLeft, nearRight});
    if (farRight.x - farLeft.x > kThinnestBand)
        triangles.insert(triangles.end(), {nearRight, farLeft, farRight});
}

} // namespace

void GroundCollider::Describe(Fields& fields) {
    fields.Required("outlines", m_outlines);
    fields("holes", m_holes);
    fields("rounding", m_rounding);
}

void GroundCollider::Check(ContentCheck& check) {
    const auto isOpen = [](const Outline& outline) { return outline.size() < 3; };
    if (std::ranges::any_of(m_outlines, isOpen) || std::ranges::any_of(m_holes, isOpen))
        check.Error("an outline or a hole needs three points or more");
}

ColliderShape GroundCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    return {ColliderShape::Kind::Ground, transform.Position(), transform.Rotation(), transform.WorldScale()};
}

std::vector<Outline> GroundCollider::Outlines() const {
    return Rounded(m_outlines, m_rounding);
}

std::vector<Outline> GroundCollider::Holes() const {
    return Rounded(m_holes, m_rounding);
}

std::vector<Vec3> GroundCollider::Triangles() const {
    std::vector<Edge> edges;
    size_t ringCount = 0;
    // The numbering runs on into the holes, giving each ring its own place in isInside.
    for (const Outline& outline : Outlines())
        AddEdges(edges, outline, ringCount++, false);
    for (const Outline& hole : Holes())
        AddEdges(edges, hole, ringCount++, true);

    // Sweeps along z. A strip grows from band to band for as long as it lies between the same two edges.
    const std::vector<float> limits = BandLimits(edges);
    std::vector<Vec3> triangles;
    std::vector<Strip> growing;
    // The round for the last limit finds no strips, so everything still growing is closed there.
    // Without edges there are no rounds and the result is empty.
    for (size_t i = 0; i < limits.size(); ++i) {
        std::vector<Strip> strips;
        if (i + 1 < limits.size())
            strips = StripsOfBand(edges, ringCount, limits[i], limits[i + 1]);
        for (const Strip& old : growing) {
            const auto same = std::ranges::find_if(
                strips, [&](const Strip& strip) { return strip.left == old.left && strip.right == old.right; });
            // If two edges run from z 0 to 10 and a limit lies at 4, the second band's strip takes
            // over start 0, and two triangles cover what would need four.
            if (same != strips.end())
                same->start = old.start;
            else
                AddTriangles(triangles, old, limits[i]);
        }
        growing = std::move(strips);
    }
    return triangles;
}

} // namespace Zorvik
