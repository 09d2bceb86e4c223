#include "world/interaction/GroundMarking.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// A canvas lies on the ground when its face looks up to within about 25 degrees.
constexpr float kLeastUpwardness = 0.9f;
constexpr float kCentimetre = 0.01f;

/// From the object's own space to that of `space`. Through the objects in between when `space` is above it, so that a
/// marking shrunk to nothing above `space` still has its size.
Mat4 ToSpace(const Transform& transform, const Transform& space) {
    if (!transform.IsChildOf(space))
        return glm::inverse(space.LocalToWorld()) * transform.LocalToWorld();
    Mat4 toSpace(1.0f);
    for (const Transform* step = &transform; step && step != &space; step = step->Parent().Get()) {
        toSpace = glm::translate(Mat4(1.0f), step->LocalPosition()) * glm::mat4_cast(step->LocalRotation()) *
                  glm::scale(Mat4(1.0f), step->LocalScale()) * toSpace;
    }
    return toSpace;
}

bool LiesFlatInTheWorld(const RectTransform& rect, const Mat4& toSpace) {
    const Canvas* root = Canvas::RootOf(rect.GetObject());
    if (!root || root->mode != CanvasMode::World || root->faceCamera)
        return false;
    const Vec3 normal = glm::cross(Vec3(toSpace[0]), Vec3(toSpace[1]));
    return glm::length(normal) > 0 && std::abs(glm::normalize(normal).y) >= kLeastUpwardness;
}

bool IsPainted(const SceneObject& object) {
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
            area = area ? Rect{glm::min(area->min, ground), glm::max(area->max, ground)} : Rect{ground, ground};
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive())
            AddArea(*child, space, area);
    }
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
    box.SetCenter({area.Center().x, box.Center().y, area.Center().y});
    box.SetSize({area.Size().x, box.Size().y, area.Size().y});
}

bool Covers(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - kCentimetre && inner.min.y >= outer.min.y - kCentimetre &&
           inner.max.x <= outer.max.x + kCentimetre && inner.max.y <= outer.max.y + kCentimetre;
}

} // namespace Zorvik
