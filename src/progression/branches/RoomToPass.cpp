// Whether the obstacles of a world leave the player room to pass between them and beside the water.
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "progression/branches/WorldChecks.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "world/entities/Entity.h"
#include "world/map/Map.h"

#include <limits>

namespace Zorvik {
namespace {

/// A way between two obstacles is this many of the player's widths at least, so that a clumsy hand gets through.
constexpr float kWidthsToPass = 1.5f;
/// A crack narrower than this share of his width is a seam: it takes no body, and he slides over its mouth.
constexpr float kSeamInWidths = 0.15f;
/// Whatever starts above his head is no obstacle, nor a floor that rises less than a step.
constexpr float kHeadHeight = 1.6f;
constexpr float kStepHeight = 0.1f;
/// Metres of shore measured at a time.
constexpr float kEdgePiece = 0.25f;

/// What an obstacle covers of the ground: the corners of a box, or a centre and a radius.
struct Obstacle {
    const Collider* collider;
    std::vector<Vec2> corners;
    float radius = 0;
};

Obstacle FootprintOf(const Collider& collider, const ColliderShape& shape) {
    if (shape.kind != ColliderShape::Kind::Box)
        return Obstacle{&collider, {{shape.center.x, shape.center.z}}, shape.extents.x};
    Obstacle obstacle{&collider, {}};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 point = shape.center + shape.rotation * (Vec3(corner.x, 0, corner.y) * shape.extents);
        obstacle.corners.emplace_back(point.x, point.z);
    }
    return obstacle;
}

/// What stands in a body's way: neither above his head, nor a floor that he steps onto.
std::optional<Obstacle> ObstacleOf(const Collider& collider) {
    const ColliderShape shape = collider.WorldShape();
    if (shape.kind == ColliderShape::Kind::Ground || shape.IsEmpty() ||
        shape.center.y - shape.extents.y > kHeadHeight || shape.center.y + shape.extents.y < kStepHeight)
        return std::nullopt;
    return FootprintOf(collider, shape);
}

/// A box that rises less than a step, such as a jetty, which is walked on.
std::optional<Obstacle> FloorOf(const Collider& collider) {
    const ColliderShape shape = collider.WorldShape();
    if (shape.kind != ColliderShape::Kind::Box || shape.IsEmpty() || shape.center.y + shape.extents.y >= kStepHeight)
        return std::nullopt;
    return FootprintOf(collider, shape);
}

/// The lines where flat ground ends, in the world.
std::vector<std::pair<Vec2, Vec2>> EdgesOf(const GroundCollider& ground) {
    std::vector<std::pair<Vec2, Vec2>> edges;
    std::vector<Outline> lines = ground.Outlines();
    std::ranges::move(ground.Holes(), std::back_inserter(lines));
    for (const Outline& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            const auto world = [&](Vec2 point) {
                const Vec3 placed = ground.GetTransform().TransformPoint({point.x, 0, point.y});
                return Vec2(placed.x, placed.z);
            };
            // In short pieces, so that the nearest point of each tells where the shore meets an obstacle.
            const Vec2 from = world(line[i]);
            const Vec2 to = world(line[(i + 1) % line.size()]);
            const int pieces = std::max(1, int(std::ceil(glm::distance(from, to) / kEdgePiece)));
            for (int piece = 0; piece < pieces; ++piece)
                edges.emplace_back(glm::mix(from, to, float(piece) / float(pieces)),
                                   glm::mix(from, to, float(piece + 1) / float(pieces)));
        }
    }
    return edges;
}

/// Whether a point is inside a closed line of any shape.
bool IsEnclosed(Vec2 point, const Outline& line) {
    bool isInside = false;
    for (size_t i = 0, j = line.size() - 1; i < line.size(); j = i++) {
        const Vec2 a = line[i];
        const Vec2 b = line[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            isInside = !isInside;
    }
    return isInside;
}

bool IsOnGround(Vec2 point, const GroundCollider& ground) {
    const Vec3 local = ground.GetTransform().InverseTransformPoint({point.x, 0, point.y});
    const Vec2 flat(local.x, local.z);
    const auto encloses = [&](const Outline& line) { return IsEnclosed(flat, line); };
    return std::ranges::any_of(ground.Outlines(), encloses) && std::ranges::none_of(ground.Holes(), encloses);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * t);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a point is inside a convex outline, whichever way round it goes.
bool IsInside(Vec2 point, const std::vector<Vec2>& outline) {
    if (outline.size() < 3)
        return false;
    bool hasLeft = false;
    bool hasRight = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const Vec2 toPoint = point - outline[i];
        (Cross(edge, toPoint) > 0 ? hasLeft : hasRight) = true;
    }
    return !(hasLeft && hasRight);
}

bool Crosses(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo) {
    const float a = Cross(to - from, otherFrom - from);
    const float b = Cross(to - from, otherTo - from);
    const float c = Cross(otherTo - otherFrom, from - otherFrom);
    const float d = Cross(otherTo - otherFrom, to - otherFrom);
    return a * b < 0 && c * d < 0;
}

/// The room between a footprint and a line, and the nearest point of the line.
std::pair<float, Vec2> GapToLine(const Obstacle& obstacle, Vec2 from, Vec2 to) {
    std::pair<float, Vec2> nearest{std::numeric_limits<float>::max(), from};
    const std::vector<Vec2>& corners = obstacle.corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        if (corners.size() > 1 && Crosses(corners[i], next, from, to)) {
            const float share = Cross(corners[i] - from, next - corners[i]) / Cross(to - from, next - corners[i]);
            return {0, from + (to - from) * share};
        }
        const Vec2 along = to - from;
        const float t =
            std::clamp(glm::dot(corners[i] - from, along) / std::max(glm::dot(along, along), 1e-9f), 0.0f, 1.0f);
        const Vec2 onLine = from + along * t;
        if (const float distance = glm::distance(corners[i], onLine); distance < nearest.first)
            nearest = {distance, onLine};
        for (const Vec2 end : {from, to}) {
            if (IsInside(end, corners))
                return {0, end};
            if (const float distance = DistanceToSegment(end, corners[i], next); distance < nearest.first)
                nearest = {distance, end};
        }
    }
    return {std::max(0.0f, nearest.first - obstacle.radius), nearest.second};
}

/// The room between two footprints; zero when they meet.
float Gap(const Obstacle& a, const Obstacle& b) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        const std::vector<Vec2>& outline = other->corners;
        for (size_t c = 0; c < one->corners.size(); ++c) {
            const Vec2 corner = one->corners[c];
            const Vec2 nextCorner = one->corners[(c + 1) % one->corners.size()];
            if (IsInside(corner, outline))
                return 0;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 next = outline[(i + 1) % outline.size()];
                if (Crosses(corner, nextCorner, outline[i], next))
                    return 0;
                nearest = std::min(nearest, DistanceToSegment(corner, outline[i], next));
            }
        }
    }
    return std::max(0.0f, nearest - a.radius - b.radius);
}

/// What stands in a world once everything is built, and how wide the player is.
struct Layout {
    std::vector<Obstacle> obstacles;
    std::vector<Obstacle> floors;
    std::vector<Ref<GroundCollider>> grounds;
    float width = 0;

    float Seam() const { return kSeamInWidths * width; }
    float Way() const { return kWidthsToPass * width; }
    bool IsWalkable(Vec2 point) const {
        const auto isOn = [&](const Ref<GroundCollider>& ground) { return IsOnGround(point, *ground); };
        const auto isOnFloor = [&](const Obstacle& floor) { return IsInside(point, floor.corners); };
        return std::ranges::any_of(grounds, isOn) || std::ranges::any_of(floors, isOnFloor);
    }
};

std::optional<Layout> LayoutOf(const Map& world) {
    const Ref<CapsuleCollider> body =
        world.playerEntity ? world.playerEntity->GetComponent<CapsuleCollider>() : nullptr;
    if (!body)
        return std::nullopt;
    Layout layout{.width = 2 * body->WorldShape().extents.x};
    const auto unlockers = world.GetComponentsInChildren<ACurrencyUnlockerInteraction>(Inactive::Include);
    const auto isRuin = [&](const Collider& collider) {
        return std::ranges::any_of(unlockers, [&](const Ref<ACurrencyUnlockerInteraction>& unlocker) {
            return unlocker->Ruin() && collider.GetTransform().IsChildOf(unlocker->Ruin()->GetTransform());
        });
    };
    for (const Ref<Collider>& collider : world.GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->IsTrigger() || collider->GetComponentInParent<Rigidbody>(Inactive::Include) || isRuin(*collider))
            continue;
        if (const Ref<GroundCollider> ground = collider.As<GroundCollider>())
            layout.grounds.push_back(ground);
        else if (std::optional<Obstacle> obstacle = ObstacleOf(*collider))
            layout.obstacles.push_back(std::move(*obstacle));
        else if (std::optional<Obstacle> floor = FloorOf(*collider))
            layout.floors.push_back(std::move(*floor));
    }
    return layout;
}

void ReportNarrowWay(ContentCheck& check, const Layout& layout, const std::string& one, const std::string& other,
                     float gap) {
    check.Error(fmt::format("{} and {} leave {:.2f} m between them, where a way needs {:.2f} m and a seam at most "
                            "{:.2f} m",
                            one, other, gap, layout.Way(), layout.Seam()));
}

/// The narrowest way between an obstacle and the end of a ground, if there is one. Where the obstacle stands at the
/// water's edge, the shore beside it makes a corner with it rather than a way.
std::optional<float> NarrowestShore(const Layout& layout, const Obstacle& obstacle, const GroundCollider& ground) {
    std::vector<std::pair<float, Vec2>> gaps;
    for (const auto& [from, to] : EdgesOf(ground)) {
        // A floor or more ground beyond the line makes it no shore.
        const Vec2 across = Normalized(Vec2(-(to - from).y, (to - from).x)) * layout.Seam();
        const std::pair<float, Vec2> gap = GapToLine(obstacle, from, to);
        if (!layout.IsWalkable(gap.second + across) || !layout.IsWalkable(gap.second - across))
            gaps.push_back(gap);
    }
    const auto meetsNear = [&](Vec2 point) {
        return std::ranges::any_of(gaps, [&](const std::pair<float, Vec2>& other) {
            return other.first < layout.Seam() && glm::distance(other.second, point) < layout.Way();
        });
    };
    std::optional<float> narrowest;
    for (const auto& [gap, onShore] : gaps) {
        if (gap >= layout.Seam() && gap < layout.Way() && !meetsNear(onShore))
            narrowest = std::min(narrowest.value_or(gap), gap);
    }
    return narrowest;
}

void CheckShores(ContentCheck& check, const Layout& layout) {
    for (const Ref<GroundCollider>& ground : layout.grounds) {
        for (const Obstacle& obstacle : layout.obstacles) {
            if (const std::optional<float> gap = NarrowestShore(layout, obstacle, *ground))
                ReportNarrowWay(check, layout, obstacle.collider->GetObject().Path(),
                                "the edge of " + ground->GetObject().Path(), *gap);
        }
    }
}

void CheckWaysBetween(ContentCheck& check, const Layout& layout) {
    const std::vector<Obstacle>& obstacles = layout.obstacles;
    const size_t count = obstacles.size();
    std::vector<float> gaps(count * count);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j)
            gaps[i * count + j] = i < j ? Gap(obstacles[i], obstacles[j]) : gaps[j * count + i];
    }
    const auto meet = [&](size_t i, size_t j) { return i != j && gaps[i * count + j] < layout.Seam(); };
    // A third one that meets both closes the way between them.
    const auto isClosed = [&](size_t i, size_t j) {
        for (size_t k = 0; k < count; ++k) {
            if (meet(i, k) && meet(j, k))
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            const float gap = gaps[i * count + j];
            if (gap < layout.Seam() || gap >= layout.Way() || isClosed(i, j))
                continue;
            ReportNarrowWay(check, layout, obstacles[i].collider->GetObject().Path(),
                            obstacles[j].collider->GetObject().Path(), gap);
        }
    }
}

} // namespace

void CheckRoomToPass(ContentCheck& check, const Component& partOfWorld) {
    const Ref<Map> world = partOfWorld.GetComponentInParent<Map>(Inactive::Include);
    const std::optional<Layout> layout = world ? LayoutOf(*world) : std::nullopt;
    if (!layout)
        return;
    CheckShores(check, *layout);
    CheckWaysBetween(check, *layout);
}

} // namespace Zorvik
