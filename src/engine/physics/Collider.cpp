/*
 * Gives physics each collider as a box, sphere or capsule in world space, with a centre, a
 * rotation and half extents. WorldShape works this out from the current transform whenever it is
 * called. The setters only store a value and mark the proxy stale through Reshape, so a new setter
 * that changes the shape must do the same.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Zorvik {
namespace {

constexpr float kSmallestExtent = 1e-4f;

} // namespace

bool ColliderShape::IsEmpty() const {
    const Vec3 size = glm::abs(extents);
    // Written as a negated comparison so that a NaN in the smallest extent counts as empty too.
    return !(std::min({size.x, size.y, size.z}) >= kSmallestExtent);
}

float ColliderShape::ReachAlong(Vec3 direction) const {
    // Turns the direction into the shape's own axes and adds up what each half extent contributes.
    // For a cube with half extents of 1, this is 1 along a side and about 1.41 along a face
    // diagonal.
    return glm::dot(glm::abs(glm::conjugate(rotation) * direction), extents);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("isTrigger", m_isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    Reshape();
}

void Collider::OnEnable() {
    // The body is looked up first, so that it is known when the world receives the collider.
    FindBody();
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::Reshape() {
    if (m_proxy)
        m_proxy->isStale = true;
}

void Collider::FindBody() {
    // Bodies on inactive objects are found too.
    m_body = GetComponentInParent<Rigidbody>(Inactive::Include);
    Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", m_center);
    fields("size", m_size);
}

ColliderShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    // The absolute value undoes mirroring: a size of 2 under a scale of -3 gives a half extent of
    // 3.
    return {ColliderShape::Kind::Box, transform.TransformPoint(m_center), transform.Rotation(),
            glm::abs(m_size * transform.WorldScale()) * 0.5f};
}

void BoxCollider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", m_center);
    fields("radius", m_radius);
}

ColliderShape SphereCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    // The largest scale is used on all axes, so the shape stays a ball: a radius of 0.5 under (1,
    // 2, 1) becomes 1.
    return {ColliderShape::Kind::Sphere, transform.TransformPoint(m_center), transform.Rotation(),
            Vec3(std::abs(m_radius) * std::max({scale.x, scale.y, scale.z}))};
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", m_center);
    fields("radius", m_radius);
    fields("height", m_height);
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    // The capsule stands along its own y axis, so x and z widen it and y stretches it.
    const float radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // The height includes the round ends, so half of it cannot be less than the radius. A radius
    // of 0.5 with a height of 0.6 makes a ball.
    return {ColliderShape::Kind::Capsule, transform.TransformPoint(m_center), transform.Rotation(),
            Vec3(radius, std::max(radius, m_height * scale.y * 0.5f), radius)};
}

} // namespace Zorvik
