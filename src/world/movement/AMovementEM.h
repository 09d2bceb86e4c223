#pragma once

#include "world/entities/EntityModule.h"

namespace Zorvik {

/// Turns a wanted direction into motion. Every actor that moves has one.
class AMovementEM : public EntityModule {
public:
    /// The wanted direction, pushed every frame by an input component.
    virtual void SetInput(Vec3 direction);
    virtual Vec3 GetVelocity() const { return {}; }
    virtual float GetMaxSpeed() const { return 0; }
    virtual bool IsMoving() const;
    virtual void AllowMovement(bool allow);

    Vec3 input() const { return m_input; }
    bool allowedToMove() const { return m_allowedToMove; }
    /// The velocity as a share of the top speed; zero for a mover with no top speed.
    Vec3 RelativeVelocity() const;

protected:
    void AttachModule() override;

    /// Whether a velocity is more than a drift along the ground.
    static bool IsWalkingPace(Vec3 velocity);

    Vec3 m_input;
    bool m_allowedToMove = true;
};

} // namespace Zorvik
