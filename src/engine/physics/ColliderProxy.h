#pragma once

#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <variant>

// This header, DynamicBody.h and PhysicsWorld.h show Bullet: they are for the sources of this folder only.
namespace Zorvik {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// What the physics world keeps for a collider, from when it is first enabled.
struct ColliderProxy {
    ColliderProxy(Collider& owner, int order) : collider(owner), serial(order) {}

    /// Makes the Bullet shape for `shape`, which nothing may be using meanwhile.
    void BuildSolid();
    /// Moves `object` and `bounds` to where `shape` is.
    void Place();
    bool Touches(const btConvexShape& other, const btTransform& otherPose) const;
    /// Null while it is scaled to nothing.
    btCollisionShape* Solid() { return object.getCollisionShape(); }

    Collider& collider;
    /// The order in which colliders were first enabled.
    const int serial;
    /// Counts the times it was switched off, which ends the contacts of a trigger.
    int lifetime = 0;
    uint32_t revision = 0;
    bool isEnabled = false;
    /// Something other than its transform has changed.
    bool isStale = true;
    /// Its trigger contacts are to be found again.
    bool hasChanged = false;
    /// `object` stands in the simulation, where it stops dynamic bodies.
    bool isObstacle = false;

    ColliderShape shape;
    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;
    btCollisionObject object;
    /// Where it sits in the dynamic body that it is a part of.
    btTransform poseInBody = btTransform::getIdentity();

private:
    void BuildGround();

    std::unique_ptr<btTriangleMesh> m_triangles;
    /// Held in place, so that a collider that is being scaled allocates nothing.
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btBvhTriangleMeshShape> m_solid;
};

} // namespace Zorvik
