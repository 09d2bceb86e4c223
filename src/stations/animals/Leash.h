#pragma once

#include "world/entities/EntityModule.h"

namespace Zorvik {

class LineRenderer;

/// The rope from a cow's neck to the hand that leads it.
class AnimalLeash final : public Component {
public:
    void Describe(Fields& fields) override;

    void ActivateLeashVisual(const Ref<Transform>& leashEndTarget);
    void DeactivateLeashVisual();

protected:
    void OnCreate() override { DeactivateLeashVisual(); }
    void OnLateUpdate() override;

private:
    Ref<LineRenderer> m_leashLineRenderer;
    Ref<Transform> m_startLeashTransform;
    Ref<Transform> m_endLeashTransform;
};

/// Walks after another entity, the faster the farther it has fallen behind.
class AIFollowEntityEM final : public EntityModule {
public:
    void Describe(Fields& fields) override;

    /// Suspends the animal's own behaviour.
    void StartFollowEntity(const Ref<Entity>& entity);
    void StopFollowEntity(bool reactivateDefaultMovement);

protected:
    void AttachModule() override;
    void OnUpdate() override;

private:
    void SetTreeEnabled(bool isEnabled) const;

    float m_distanceBeforeFollowing = 2;
    /// From here on it is as fast as its leader can be.
    float m_distanceBeforeMaxSpeed = 4;
    float m_minFollowSpeed = 2;
    /// Absent while it follows nobody.
    Ref<Entity> m_entityToFollow;
};

} // namespace Zorvik
