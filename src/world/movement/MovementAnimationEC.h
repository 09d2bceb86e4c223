#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class AMovementEM;
class Animator;
class ParticleSystem;

/// Feeds the animator from the mover on the same object, and plays footsteps.
class MovementAnimationEC : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAnimator(const Ref<Animator>& animator);
    /// A foot touches the ground; the walk clips say when.
    void OnStep();

    bool manageMovingAnimations = true;
    bool playStepEffect = true;
    bool playStepSound = true;

protected:
    void OnLink() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    void Animate();

    Ref<Animator> m_animator;
    Ref<AMovementEM> m_entityMovement;
    bool m_executeInFixedUpdate = true;
    /// Shares of what is left, per sixtieth of a second.
    float m_movingForwardAnimationLerp = 0.8f;
    float m_movingBackwardAnimationLerp = 0.2f;
    float m_movingSideAnimationLerp = 0.2f;
    float m_prevForwardSpeed = 0;
    float m_prevSideSpeed = 0;
    Ref<ParticleSystem> m_particleOnStep;
    float m_minimumStepEffectInterval = 0;
    float m_minimumStepEffectSpeedPercent = 0.5f;
    double m_lastStepEffectTime = 0;
};

} // namespace Zorvik
