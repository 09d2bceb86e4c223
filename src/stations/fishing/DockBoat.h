#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class MissionTarget;
class ParticleSystem;

/// Sails from its berth to its fishing point, and back.
class DockBoat : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets the length of later trips. A boat in its berth takes its present pose for its home.
    void Init(float fishingDuration);
    void GoFish(float startDelay, const Callback<>& onFishingDone);
    bool IsAvailable() const { return m_isAvailable; }
    /// Where missions look for what it brings back; the dock switches it on while it is awaited. May be absent.
    const Ref<MissionTarget>& CatchTarget() const { return m_catchTarget; }

private:
    Routine Trip(float startDelay, Callback<> onFishingDone);
    void StartWake();
    void StopWake() const;

    Ref<Transform> m_fishingTRS;
    std::vector<Ref<ParticleSystem>> m_boatParticles;
    Ref<MissionTarget> m_catchTarget;

    /// The bobbing during a trip.
    Tween m_boatXRotationSequence;
    Vec3 m_startPosition;
    Quat m_startRotation;
    bool m_isAvailable = true;
    /// Out and back.
    float m_fishingDuration = 0;
};

} // namespace Zorvik
