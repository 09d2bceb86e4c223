#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/economy/CurrencyType.h"
#include "core/economy/StructureInterfaces.h"
#include "stations/common/ARingInteractable.h"

namespace Zorvik {

class CurrencyStockerInteractable;
class FishingInteractable;
class ParticleSystem;
class MissionTarget;
class RequirementBubble;
class SoundInfo;

/// A spot where a bag of seed draws a few fish, to be caught one by one. It works the same at every level.
class FishingPlace : public Component, public IBuildableStructure, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;

    void Build() override {}
    void BuildFromLoad() override {}
    Ref<SceneObject> GetBuildTarget() override { return GetObject(); }
    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override;
    Ref<SceneObject> GetObjectToUpgrade(uint64_t) override { return GetObject(); }

    void MakeFishesReadyToBeFished(CurrencyType);
    void RemoveOneFish();
    /// Asks for new bait, and lets the next bag into the hopper.
    void EndFishing();
    void SetFishingRodBubble(bool visible) const;
    void SetSeedBubbble(bool visible) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ScaleShoal(float scale, float duration) const;

    /// The hopper for the bait.
    Ref<CurrencyStockerInteractable> m_wheatStockerInteractable;
    Ref<FishingInteractable> m_fishingInteractable;
    /// Fish jump while there is no bait, and swim round it while there is.
    Ref<ParticleSystem> m_jumpingFishPS;
    Ref<ParticleSystem> m_swimmingFishPS;
    Ref<RequirementBubble> m_fishingRodBubble;
    Ref<RequirementBubble> m_seedsBubble;
    /// Where its fish are got. While it waits for bait, it asks for a bag of seed.
    Ref<MissionTarget> m_fishTarget;
    SharedCosts m_baitWanted;
    Ref<Transform> m_sendSeedsFinalTRS;
    /// Played on an upgrade.
    std::vector<Ref<ParticleSystem>> m_particlesSystem;
    /// Fish per bag: from x up to, but not including, y.
    Vec2 m_baseFishSpawningRange{1, 2};
    int m_amountOfFishAvailable = 0;
};

/// Pulls one fish a cycle onto the stack of an actor who stands still.
class FishingInteractable : public ARingInteractable {
public:
    void Describe(Fields& fields) override;

    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractProgress(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override;
    void OnActorZoneExit(Entity& entity) override;
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    /// Helpers come one at a time.
    bool EntityInteractPrediction(Entity& entity) override;

    bool fishesAvailable = false;

protected:
    void OnStart() override { Init(); }

private:
    static void PutRodAway(const Entity& entity);

    Ref<FishingPlace> m_fishingPlace;
    Ref<Transform> m_fishCatchSpawn;
    Ref<ParticleSystem> m_particleOnInteract;
    Ref<SoundInfo> m_catchSound;
};

} // namespace Zorvik
