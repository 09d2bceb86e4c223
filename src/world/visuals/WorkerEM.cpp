/*
 * Grows a helper in when it is enabled and keeps its walking speed in line with its upgrade.
 */
#include "world/visuals/WorkerEM.h"

#include "core/economy/Upgrades.h"
#include "engine/Essentials.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/particles/ParticleSystem.h"

namespace Zorvik {
namespace {

constexpr float kGrowthDuration = 0.4f;

} // namespace

void WorkerEM::Describe(Fields& fields) {
    fields.Required("m_upgradeAsset", m_upgradeAsset);
    fields("m_spawnParticles", m_spawnParticles);
    fields("spawnPosition", spawnPosition);
}

void WorkerEM::PlaySpawningEffects() const {
    if (m_spawnParticles)
        m_spawnParticles->Play();
}

void WorkerEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void WorkerEM::OnEnable() {
    // From makes the tween run from zero up to the present scale. OnDisable completes it, or
    // enabling again midway would take a half-grown scale as the goal.
    m_growth = Tween::Scale(GetTransform(), 0.0f, kGrowthDuration).From();
}

void WorkerEM::OnStart() {
    m_upgradeAsset->onUpgradeDone.Add(this, &WorkerEM::ApplySpeed);
    // The event only tells of later upgrades, so the current level is applied here.
    ApplySpeed();
}

void WorkerEM::ApplySpeed() const {
    if (const Ref<AIMovementEM> movement = linkedEntity()->movement().As<AIMovementEM>())
        movement->Agent()->speed = m_upgradeAsset->GetCurrentMoveSpeedValue();
}

float WorkerMovementEM::GetMaxSpeed() const {
    const HelperUpgrade& upgrade = *linkedEntity()->Worker()->upgradeAsset();
    return upgrade.GetMoveSpeedValue(upgrade.maxLevel());
}

} // namespace Zorvik
