/*
 * Builds the Bullet shape for a collider, poses it in the world and tests it against other convex
 * shapes. BuildSolid comes before Place, which needs a shape to measure. Touches compares two
 * convex shapes directly; for ground it moves the other shape into the ground's space and tries
 * the triangles near it.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/physics/GroundCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Zorvik {
namespace {

bool ConvexesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // The distance is that between the shapes' cores; a sphere or a capsule is all margin.
    btGjkEpaSolver2::sResults result{};
    const bool areCoresApart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result);
    // Overlapping cores touch at once. Spheres of radius 0.5 and 1 whose centres are 1.4 apart
    // touch, as 1.4 < 1.5; at exactly 1.5 they do not.
    return !areCoresApart || result.distance < a.getMargin() + b.getMargin();
}

struct TriangleTouch final : btTriangleCallback {
    TriangleTouch(const btConvexShape& shape, const btTransform& pose) : m_shape(shape), m_pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Without this the triangle would bring Bullet's default margin, and ground would be
        // touched from slightly too far away.
        triangle.setMargin(0);
        touches = touches || ConvexesTouch(triangle, btTransform::getIdentity(), m_shape, m_pose);
    }

    bool touches = false;

private:
    const btConvexShape& m_shape;
    btTransform m_pose;
};

} // namespace

void ColliderProxy::BuildSolid() {
    // Detached first, because emplace destroys the old shape. An empty form returns with the null
    // that Solid() reports.
    object.setCollisionShape(nullptr);
    if (shape.IsEmpty())
        return;
    const Vec3 extents = shape.extents;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return object.setCollisionShape(&m_solid.emplace<btBoxShape>(ToBullet(extents)));
    case ColliderShape::Kind::Sphere:
        return object.setCollisionShape(&m_solid.emplace<btSphereShape>(extents.x));
    case ColliderShape::Kind::Capsule:
        // Bullet wants the distance between the cap centres: extents.x 0.5 and extents.y 1 give 2
        // * (1 - 0.5) = 1.
        return object.setCollisionShape(&m_solid.emplace<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x)));
    case ColliderShape::Kind::Ground:
        return BuildGround();
    }
}

void ColliderProxy::BuildGround() {
    const std::vector<Vec3> corners = static_cast<const GroundCollider&>(collider).Triangles();
    if (corners.empty())
        return;
    m_triangles = std::make_unique<btTriangleMesh>();
    // The scale goes into the corners, since Place passes on only position and rotation.
    const auto scaled = [&](size_t i) { return ToBullet(corners[i] * shape.extents); };
    for (size_t i = 0; i < corners.size(); i += 3)
        m_triangles->addTriangle(scaled(i), scaled(i + 1), scaled(i + 2));
    object.setCollisionShape(&m_solid.emplace<btBvhTriangleMeshShape>(m_triangles.get(), true));
}

void ColliderProxy::Place() {
    object.setWorldTransform(ToBullet(shape.center, shape.rotation));
    Solid()->getAabb(object.getWorldTransform(), bounds.tMins(), bounds.tMaxs());
}

bool ColliderProxy::Touches(const btConvexShape& other, const btTransform& otherPose) const {
    const btCollisionShape& solid = *object.getCollisionShape();
    if (solid.isConvex())
        return ConvexesTouch(static_cast<const btConvexShape&>(solid), object.getWorldTransform(), other, otherPose);

    // The triangles arrive in the ground's own space, so the other shape is brought there and they
    // keep the identity pose.
    const btTransform localPose = object.getWorldTransform().inverseTimes(otherPose);
    btVector3 min;
    btVector3 max;
    other.getAabb(localPose, min, max);
    TriangleTouch touch(other, localPose);
    static_cast<const btConcaveShape&>(solid).processAllTriangles(&touch, min, max);
    return touch.touches;
}

} // namespace Zorvik
