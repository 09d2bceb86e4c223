/*
 * Measures the ground that a zone's graphics cover and compares it with the ground that its
 * trigger takes. GroundMarkingArea walks the marking's objects and merges the corners of what is
 * painted flat into one upright rectangle, in which y stands for z. The box functions use the same
 * convention, so their areas can be compared directly when both are in the same object's space.
 * StandingReach works from the trigger's world shape instead.
 */
#include "world/interaction/GroundMarking.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/InteractionWorldCanvas.h"
#include "world/interaction/InteractionZone.h"
#include "world/interaction/ResizeUIInteractable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// A canvas lies on the ground when its face looks up to within about 25 degrees.
constexpr float kLeastUpwardness = 0.9f;
// Slack for comparing edges, so that rounding in the transforms does not make equal areas differ.
constexpr float kCentimetre = 0.01f;

/// From the object's own space to that of `space`. Through the objects in between when `space` is above it, so that a
/// marking shrunk to nothing above `space` still has its size.
Mat4 ToSpace(const Transform& transform, const Transform& space) {
    if (!transform.IsChildOf(space))
        return glm::inverse(space.LocalToWorld()) * transform.LocalToWorld();
    Mat4 toSpace(1.0f);
    for (const Transform* step = &transform; step && step != &space; step = step->Parent().Get()) {
        // Each parent is multiplied on from the left, from the object upwards. The walk stops
        // before `space`, whose own position, turn and scale must not count.
        toSpace = glm::translate(Mat4(1.0f), step->LocalPosition()) * glm::mat4_cast(step->LocalRotation()) *
                  glm::scale(Mat4(1.0f), step->LocalScale()) * toSpace;
    }
    return toSpace;
}

bool LiesFlatInTheWorld(const RectTransform& rect, const Mat4& toSpace) {
    const Canvas* root = Canvas::RootOf(rect.GetObject());
    // A canvas that turns to the camera covers no fixed ground, so it is left out even if it
    // happens to lie flat.
    if (!root || root->mode != CanvasMode::World || root->faceCamera)
        return false;
    const Vec3 normal = glm::cross(Vec3(toSpace[0]), Vec3(toSpace[1]));
    // The cross product of the rect's x and y axes is its normal. A rect scaled to nothing has
    // none, and the length test keeps it from being normalized. Facing down counts like facing up:
    // a tilt of 20 degrees gives 0.94 and passes, one of 30 gives 0.87 and does not.
    return glm::length(normal) > 0 && std::abs(glm::normalize(normal).y) >= kLeastUpwardness;
}

bool IsPainted(const SceneObject& object) {
    // One visible graphic is enough; a disabled or fully transparent one paints nothing.
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->IsEnabled() && graphic->renderAlpha > 0 && graphic->color.a > 0;
    });
}

void AddArea(const SceneObject& object, const Transform& space, std::optional<Rect>& area) {
    const RectTransform* rect = RectTransform::Of(object);
    const Mat4 toSpace = rect ? ToSpace(*rect, space) : Mat4(1.0f);
    if (rect && IsPainted(object) && LiesFlatInTheWorld(*rect, toSpace)) {
        const Rect local = rect->LocalRect();
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec3 point = toSpace * Vec4(corner, 0, 1);
            const Vec2 ground(point.x, point.z);
            // The first corner starts the area as a single point, so an area without any painted
            // rect stays absent instead of becoming a rectangle at the origin.
            area = area ? Rect{glm::min(area->min, ground), glm::max(area->max, ground)} : Rect{ground, ground};
        }
    }
    // Children are visited even when their parent paints nothing itself. An inactive child is
    // skipped with all that is under it.
    for (const auto& child : object.Children()) {
        if (child->IsActive())
            AddArea(*child, space, area);
    }
}

/// How far a point of the ground lies outside an area; 0 inside.
float DistanceOutside(const Rect& area, Vec2 point) {
    // Per axis at most one of the two differences is positive. For an area from (0, 0) to (2, 2)
    // and the point (5, 6) that leaves (3, 4), a distance of 5.
    return glm::length(glm::max(glm::max(area.min - point, point - area.max), Vec2(0)));
}

} // namespace

std::optional<Rect> GroundMarkingArea(const SceneObject& marking, const Transform& space) {
    std::optional<Rect> area;
    AddArea(marking, space, area);
    return area;
}

Rect GroundArea(const BoxCollider& box) {
    const Vec2 middle(box.Center().x, box.Center().z);
    const Vec2 half = Vec2(box.Size().x, box.Size().z) * 0.5f;
    return {middle - half, middle + half};
}

void TakeGround(BoxCollider& box, const Rect& area) {
    // The area's y goes into the box's z, as in GroundArea; the box's own y is kept for both
    // centre and size.
    box.SetCenter({area.Center().x, box.Center().y, area.Center().y});
    box.SetSize({area.Size().x, box.Size().y, area.Size().y});
}

bool Covers(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - kCentimetre && inner.min.y >= outer.min.y - kCentimetre &&
           inner.max.x <= outer.max.x + kCentimetre && inner.max.y <= outer.max.y + kCentimetre;
}

float StandingReach(const AInteractable& interactable, Vec3 point, float actorRadius) {
    const Ref<InteractionZone>& zone = interactable.interactionZone();
    if (!zone || dynamic_cast<const ResizeUIInteractable*>(&interactable) ||
        dynamic_cast<const InteractionWorldCanvas*>(&interactable))
        return 0;
    const Ref<Collider> trigger = zone->GetComponent<Collider>();
    if (!trigger || !trigger->IsTrigger() || !trigger->IsEnabled())
        return 0;
    const ColliderShape shape = trigger->WorldShape();
    // Height is ignored. With a radius of 2 and an actor of 0.5, a point 1 away from the centre
    // gives 1.5.
    if (shape.kind == ColliderShape::Kind::Sphere)
        return shape.extents.x + actorRadius - glm::length(Vec2(point.x - shape.center.x, point.z - shape.center.z));
    if (shape.kind != ColliderShape::Kind::Box)
        return 0;
    // Boxes stand upright: only their turn about the vertical counts on the ground.
    const Vec3 local = glm::inverse(shape.rotation) * (point - shape.center);
    const Rect ground{-Vec2(shape.extents.x, shape.extents.z), Vec2(shape.extents.x, shape.extents.z)};
    const Vec2 onGround(local.x, local.z);
    // The distance to the nearest edge, negative as soon as the point is beyond one of them.
    const float inside = std::min(
        {onGround.x - ground.min.x, ground.max.x - onGround.x, onGround.y - ground.min.y, ground.max.y - onGround.y});
    // Outside, the straight distance is used, which rounds the reach at the corners. With half
    // sizes 2 and 1 and an actor of 0.5, the centre gives 1.5 and a point 0.3 beyond an edge gives
    // 0.2.
    return inside >= 0 ? inside + actorRadius : actorRadius - DistanceOutside(ground, onGround);
}

bool IsWithinReach(const BoxCollider& box, const Rect& area, float reach) {
    const Rect ground = GroundArea(box);
    // The corners suffice: no other point of a rectangle lies farther from the box's ground than
    // its farthest corner.
    return std::ranges::all_of(
        std::array{area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)},
        [&](Vec2 corner) { return DistanceOutside(ground, corner) <= reach + kCentimetre; });
}

} // namespace Zorvik
