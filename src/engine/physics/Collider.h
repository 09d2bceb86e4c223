#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class Rigidbody;
struct ColliderProxy;

/// A collider's form and place in the world, with its object's scale applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Ground };

    /// True when it is scaled to nothing, and so touches nothing.
    bool IsEmpty() const;
    /// How far the box of its extents reaches from the centre in a direction of the world.
    float ReachAlong(Vec3 direction) const;

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    /// Half the size along each of its own axes. For the ground, the scale of its outlines.
    Vec3 extents;
};

/// A volume that stops bodies and rays or, as a trigger, notices the colliders of bodies.
///
/// In each physics step the exits are sent, then the enters, then the stays, in the order in which the triggers and
/// then the visitors were first enabled. A visitor that is switched off leaves at the next step. No exit is sent for a
/// visitor that is destroyed, nor by a trigger that is switched off: it forgets, and sends enter when it is back.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    /// The body on this object or the nearest above it, as of when the collider was enabled; absent for scenery.
    const Ref<Rigidbody>& Body() const { return m_body; }
    virtual ColliderShape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Has the shape read again before the next physics step.
    void Reshape();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void FindBody();

    bool m_isTrigger = false;
    Ref<Rigidbody> m_body;
    std::unique_ptr<ColliderProxy> m_proxy;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape WorldShape() const override;

    Vec3 Center() const { return m_center; }
    Vec3 Size() const { return m_size; }
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);

private:
    Vec3 m_center;
    Vec3 m_size{1};
};

/// Follows the largest axis of its object's scale.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape WorldShape() const override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    Vec3 m_center;
    float m_radius = 0.5f;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape WorldShape() const override;

private:
    Vec3 m_center;
    float m_radius = 0.5f;
    float m_height = 2;
};

} // namespace Zorvik
