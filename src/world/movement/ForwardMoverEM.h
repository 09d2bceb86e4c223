#pragma once

#include "world/entities/EntityModule.h"

namespace Zorvik {

/// Turns an actor to face where it goes.
class ForwardMoverEM : public EntityModule {
public:
    enum class AlignMethod { AlignToInput, AlignToVelocity, AlignToCamera };
    enum class SmoothMethod { Lerp, SmoothDamp };

    void Describe(Fields& fields) override;

    /// Turns one physics step's worth toward a direction; zero changes nothing.
    virtual void LookDirection(Vec3 direction);

    AlignMethod CurrentAlignMethod() const { return m_alignMethod; }
    void SetCurrentAlignMethod(AlignMethod method) { m_alignMethod = method; }

    /// While it is set, the actor faces this instead.
    Ref<Transform> customTarget;

protected:
    void AttachModule() override;
    void OnLink() override;
    void OnPhysicsStep() override;

private:
    Vec3 WantedDirection() const;

    AlignMethod m_alignMethod = AlignMethod::AlignToVelocity;
    Ref<AMovementEM> m_entityMovement;
    SmoothMethod m_smoothMethod = SmoothMethod::SmoothDamp;
    /// The smoothing time in seconds, or for Lerp the share of the turn made in a step.
    float m_rotationLerp = 0.0166667f;
    Vec3 refCurrentVel;
};

} // namespace Zorvik
