#pragma once

#include "world/movement/AMovementEM.h"

namespace Zorvik {

class AUpgradeAsset;
class Rigidbody;

/// The player's mover: a physics body that only ever stands on walkable ground, and leads the camera as it runs.
class CharacterMovementEM : public AMovementEM {
public:
    /// How a step off the ground is replaced: by its part along one world axis, or by the nearest turn that fits.
    enum class PositionResolver { Grid, Circle };
    enum class PositionCheckType { SingleRaycast, CircularRaycasts };

    void Describe(Fields& fields) override;

    void SetInput(Vec3 direction) override;
    Vec3 GetVelocity() const override;
    float GetMaxSpeed() const override;
    bool IsMoving() const override { return m_isMoving; }
    void AllowMovement(bool allow) override;

    virtual void SetTargetSpeed(float speed);
    /// Stops along the ground; a fall goes on.
    virtual void ResetVelocity();
    /// Makes the next physics step carry the body to a point.
    virtual void MoveTo(Vec3 point);
    virtual bool CanWalk(Vec3 point) const;
    /// With `wrapCamera` the camera jumps along instead of blending.
    virtual void TeleportTo(Vec3 position, bool wrapCamera = true, const Callback<>& onTeleportationDone = {});
    /// Whether the settings name any walkable layer.
    static bool CheckGroundLayer();

    float targetSpeed() const { return m_targetSpeed; }
    const Ref<Rigidbody>& rb() const { return m_rigidbody; }
    const Ref<Transform>& HandHoldingLeashTRS() const { return m_handHoldingLeashTRS; }

protected:
    void OnLink() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    virtual void ProcessMove(Vec3 direction);
    virtual Vec3 ApplyGridResolver(Vec3 offset) const;
    virtual Vec3 ApplyCircleResolver(Vec3 offset) const;
    /// Puts the character back where it last stood, if there is no ground under it.
    virtual void CorrectPosition();

private:
    void Glide();
    bool HasGroundBelow(Vec3 origin) const;

    Ref<Rigidbody> m_rigidbody;
    /// Shares of what is left, per physics step.
    float m_acceleration = 0.125f;
    float m_deceleration = 0.3f;
    Ref<Transform> m_cameraTarget;
    /// Per frame.
    float m_cameraOffsetLerpValue = 0.125f;
    float m_cameraMaxDistance = 1.5f;
    Vec3 m_cameraPositionOffset;
    bool m_normalizeInput = false;
    float m_maxGroundDist = 2.5f;
    PositionResolver m_positionResolver = PositionResolver::Grid;
    int m_circleResolverAttempts = 16;
    PositionCheckType m_positionCheckType = PositionCheckType::SingleRaycast;
    float m_circularCastRadius = 0.4f;
    int m_circularCastAmount = 8;
    Ref<AUpgradeAsset> m_moveSpeedUpgrade;
    Ref<Transform> m_handHoldingLeashTRS;
    bool m_isMoving = false;
    Vec3 m_lastDirection;
    Vec3 m_lastValidPos;
    float m_targetSpeed = 0;
};

} // namespace Zorvik
