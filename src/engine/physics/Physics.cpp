/*
 * Answers ray and sphere queries in two stages. The physics world's tree yields the colliders
 * whose bounds are near, and those that pass the layer and trigger filter get an exact test.
 * Results depend on the poses last given to the proxies, not on the current transforms.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Zorvik {
namespace {

/// Stands in for an endless ray, whose far end Bullet could not compute with.
constexpr float kLongestRay = 1000;

bool IsWanted(const ColliderProxy& proxy, LayerMask layers, Triggers triggers) {
    return layers.Contains(proxy.collider.GetObject().Layer()) &&
           (triggers == Triggers::Include || !proxy.collider.IsTrigger());
}

} // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    const float length = std::min(maxDistance, kLongestRay);
    if (length <= 0 || SqrLength(ray.direction) == 0)
        return std::nullopt;
    const btTransform from = ToBullet(ray.origin, Quat());
    const btTransform to = ToBullet(ray.PointAt(length), Quat());
    // Keeps the nearest hit so far, and farther ones do not replace it, so the order in which the
    // tree yields colliders does not matter.
    btCollisionWorld::ClosestRayResultCallback closest(from.getOrigin(), to.getOrigin());
    PhysicsWorld::Get().ForEachAlong(from.getOrigin(), to.getOrigin(), [&](ColliderProxy& proxy) {
        if (IsWanted(proxy, layers, triggers))
            btCollisionWorld::rayTestSingle(from, to, &proxy.object, proxy.Solid(), proxy.object.getWorldTransform(),
                                            closest);
    });
    if (!closest.hasHit())
        return std::nullopt;
    // PhysicsWorld::Add stored the proxy as the user pointer. The fraction is of the shortened
    // ray: 0.25 of a length of 20 gives 5.
    return RayHit{static_cast<ColliderProxy*>(closest.m_collisionObject->getUserPointer())->collider,
                  FromBullet(closest.m_hitPointWorld), FromBullet(closest.m_hitNormalWorld),
                  closest.m_closestHitFraction * length};
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers,
                           Triggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    const btSphereShape sphere(radius);
    const btTransform pose = ToBullet(center, Quat());
    // PhysicsWorld::Add reserves room for every enabled collider, so filling this list does not
    // allocate.
    world.scratch.clear();
    world.ForEachIn(btDbvtVolume::FromCR(pose.getOrigin(), radius), [&](ColliderProxy& proxy) {
        if (IsWanted(proxy, layers, triggers) && proxy.Touches(sphere, pose))
            world.scratch.push_back(&proxy);
    });
    // Sorted before the cut, so that the oldest win: if serials 9, 2 and 5 touch and two fit, 2
    // and 5 are returned.
    std::ranges::sort(world.scratch, {}, &ColliderProxy::serial);
    const size_t count = std::min(found.size(), world.scratch.size());
    for (size_t i = 0; i < count; ++i)
        found[i] = world.scratch[i]->collider;
    return int(count);
}

} // namespace Zorvik
