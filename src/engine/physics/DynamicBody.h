#pragma once

#include "engine/physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include <span>

namespace Zorvik {

/// A rigidbody in the simulation, and the poses that it shares with its transform.
class DynamicBody {
public:
    DynamicBody(Rigidbody& owner, btDynamicsWorld& world);
    ~DynamicBody();

    Vec3 Velocity() const { return FromBullet(m_body.getLinearVelocity()); }
    void SetVelocity(Vec3 velocity);
    bool IsAwake() const { return m_body.isActive(); }
    void Wake() { m_body.activate(); }

    /// Its colliders are to be gathered again before the next step.
    void Invalidate() { m_isStale = true; }
    /// Does that if the collider is no longer where it was in the body.
    void Follow(const ColliderProxy& part);
    /// Its colliders, triggers included. Good from `BeginStep` until game code runs.
    std::span<ColliderProxy* const> Parts() const { return m_parts; }

    void BeginStep(std::span<ColliderProxy* const> everyCollider);
    void EndStep();
    /// Puts the transform between the poses of the last two steps; 1 is the simulated pose.
    void Show(float blend);

private:
    void Assemble(std::span<ColliderProxy* const> everyCollider);
    btTransform PoseInBody(const ColliderProxy& part) const;
    void AdoptJump();
    void Write(const Pose& pose);

    Rigidbody& m_owner;
    btDynamicsWorld& m_world;
    btCompoundShape m_compound{false};
    btRigidBody m_body;
    std::vector<ColliderProxy*> m_parts;
    Pose m_previous;
    Pose m_current;
    /// What the transform was left with. Anything else found there is the game's doing.
    Pose m_shown;
    float m_mass = 0;
    bool m_isStale = true;
    bool m_wasMoved = true;
};

} // namespace Zorvik
