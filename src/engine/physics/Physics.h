#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <span>

namespace Zorvik {

/// Whether a query finds trigger colliders.
enum class Triggers { Include, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see each collider where it was at the last physics step, or when it was enabled. They allocate nothing.
namespace Physics {

/// The nearest hit. A ray does not hit a collider that it starts in.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Include);

/// Fills `found` with the colliders that touch the sphere, as many as fit, oldest first, and returns how many.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers = LayerMask::All(),
                  Triggers triggers = Triggers::Include);

} // namespace Physics

} // namespace Zorvik
