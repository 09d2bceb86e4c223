#pragma once

#include "world/movement/AMovementEM.h"

namespace Zorvik {

class Rigidbody;

/// Eases a velocity toward the input, wherever that leads.
class ASimpleMovement : public AMovementEM {
public:
    void Describe(Fields& fields) override;

    void SetInput(Vec3 direction) override;
    float GetMaxSpeed() const override { return m_maxSpeed; }
    bool IsMoving() const override;
    void AllowMovement(bool allow) override;

protected:
    void OnPhysicsStep() override;
    /// One physics step along a unit direction, or toward a standstill.
    void Steer(Vec3 direction);
    virtual void ApplyVelocity(Vec3 velocity) = 0;

private:
    float m_maxSpeed = 5;
    /// Shares of what is left, per physics step: along the motion, and against it or with no input.
    float m_acceleration = 0.2f;
    float m_decceleration = 0.8f;
};

/// Moves a physics body along the ground.
class RigidbodyMovementEM : public ASimpleMovement {
public:
    Vec3 GetVelocity() const override;

protected:
    void OnLink() override;
    void ApplyVelocity(Vec3 velocity) override;

private:
    Ref<Rigidbody> m_rigidbody;
};

/// Moves the transform, through anything.
class TransformMovementEM : public ASimpleMovement {
public:
    Vec3 GetVelocity() const override { return m_velocity; }

protected:
    void ApplyVelocity(Vec3 velocity) override;

private:
    Vec3 m_velocity;
};

/// The older form of a simple mover: it keeps its input to itself, and moves whether it is allowed to or not.
template <class Mover>
class UnrestrainedMovement : public Mover {
public:
    void SetInput(Vec3 direction) override { m_ownInput = Normalized(direction); }
    /// Others judge by `input()`, which this mover leaves at zero.
    bool IsMoving() const override { return false; }
    void AllowMovement(bool allow) override { this->m_allowedToMove = allow; }

protected:
    void OnPhysicsStep() override { this->Steer(m_ownInput); }

private:
    Vec3 m_ownInput;
};

class RigidbodyMovement final : public UnrestrainedMovement<RigidbodyMovementEM> {};
class TransformMovement final : public UnrestrainedMovement<TransformMovementEM> {};

} // namespace Zorvik
