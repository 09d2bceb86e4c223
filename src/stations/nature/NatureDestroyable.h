#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class InstancedRenderer;
class InteractionCircularFill;
class MissionTarget;
class ParticleSystem;

/// The body of a tree or a rock. It loses its parts with its hit points, and grows back when it is left alone.
class NatureDestroyable : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    int HealthPoints() const { return m_healthPoints; }
    void SetHealthPoints(int points);

    /// One landed swing, at the damage that the tools do to that good. Returns how many parts came off.
    int Hit(CurrencyType good);
    void Heal();
    /// Ends the punch.
    void ResetTree();

protected:
    void OnCreate() override;

private:
    int ShownParts() const;
    void SetStanding(bool isStanding) const;
    void Punch();
    void Flash();
    Routine HealWhenLeftAlone();

    int m_maxHealthPoints = 3;
    /// Seconds after the last hit.
    float m_timeToHeal = 5;
    /// The last goes first.
    std::vector<Ref<SceneObject>> m_destroyablePartsGO;
    float m_punch = 0.1f;
    Ref<Transform> m_punchScaleTFM;
    Ref<InstancedRenderer> m_instancedRenderer;
    Ref<ParticleSystem> m_onHitPS;
    Ref<Collider> m_collider;
    Ref<InteractionCircularFill> m_circularFillResources;
    Ref<MissionTarget> m_missionTarget;

    Vec3 m_baseTreeScale{1};
    int m_healthPoints = 0;
    RoutineHandle m_healRoutine;
    Tween m_punchScaleTween;
};

} // namespace Zorvik
