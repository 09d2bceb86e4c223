#pragma once

#include "engine/tween/Tween.h"
#include "world/movement/AIMovementEM.h"

namespace Zorvik {

class HelperUpgrade;
class ParticleSystem;

/// A hired helper: it grows in when it appears, and walks as fast as its upgrade says.
class WorkerEM : public EntityModule {
public:
    void Describe(Fields& fields) override;

    void PlaySpawningEffects() const;
    const Ref<HelperUpgrade>& upgradeAsset() const { return m_upgradeAsset; }

    Vec3 spawnPosition;

protected:
    void AttachModule() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { m_growth.Complete(); }

private:
    void ApplySpeed() const;

    Ref<HelperUpgrade> m_upgradeAsset;
    Ref<ParticleSystem> m_spawnParticles;
    Tween m_growth;
};

/// A helper's mover. Its walk is at full stride only at the upgrade's last level.
class WorkerMovementEM : public AIMovementEM {
public:
    float GetMaxSpeed() const override;
};

} // namespace Zorvik
