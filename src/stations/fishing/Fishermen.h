#pragma once

#include "core/economy/CurrencyType.h"
#include "core/economy/StructureInterfaces.h"
#include "stations/fishing/Seaside.h"

namespace Zorvik {

class ARectTransformVisibility;
class CurrencySlotManager;
class Fishermen;
class InteractionCircularFill;
class ParticleSystem;
class RequirementBubble;
class SoundInfo;

/// Where a fisherman is handed his bait.
class FishermenInteractable : public ABaitInteractable {
public:
    void Describe(Fields& fields) override;

    /// The bag has reached him.
    Event<> onInteract;

protected:
    Vec3 BaitLanding() const override;
    void OnBaitLanded() override { onInteract(); }

private:
    Ref<Fishermen> m_fishermen;
};

/// One fisherman of the pier. For the length of a run he lands fish in the slots, at regular intervals.
class Fishermen : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(float fishingDuration, int amountOfFishOverDuration);
    void StartFishing() { OnCatchFishStart(); }
    /// A run that is under way starts again from its full length.
    void OnCatchFishStart();
    void OnCatchFishDone() const;
    /// False if the slots are full.
    bool CatchOneFish() const;
    void PlayUpgradeEffects() const;

    const Ref<Zorvik::FishermenInteractable>& FishermenInteractable() const { return m_fishermenInteractable; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetFishing(bool isFishing) const;

    Ref<Entity> m_fishermenEntity;
    Ref<Zorvik::FishermenInteractable> m_fishermenInteractable;
    Ref<RequirementBubble> m_requirementBubble;
    Ref<InteractionCircularFill> m_interactionCircularFill;
    Ref<CurrencySlotManager> m_fishSlotManager;
    Ref<Transform> m_fishSpawnTRS;
    Ref<ParticleSystem> m_catchingFishFX;
    Ref<ParticleSystem> m_upgradeFX;
    Ref<SoundInfo> m_catchSound;

    float m_totalFishingDuration = 0;
    /// The seconds left of the run.
    float m_currentFishingTimer = 0;
    float m_timeBeetweenFish = 0;
    /// Since the last catch; it carries over from one run to the next.
    float m_currentTimeBeetweenFish = 0;
    int m_amountOfFishOverDuration = 0;
};

/// The pier: one fisherman per level. A bag given to any of them sets them all fishing.
class FishermensManager : public Component, public IBuildableStructure, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;

    void Build() override { BuildFromLoad(); }
    void BuildFromLoad() override { InitUpgradeLevel(1); }
    Ref<SceneObject> GetBuildTarget() override { return GetObjectToUpgrade(1); }
    void Upgrade(uint64_t level) override { Init(int(level)); }
    void InitUpgradeLevel(uint64_t level) override;
    Ref<SceneObject> GetObjectToUpgrade(uint64_t level) override { return m_fishermens.at(level - 1)->GetObject(); }
    std::optional<size_t> LevelCount(const StructuresUpgrades& tables) const override;

    void Init(int level);
    void StartAllFishermensFishing();
    const std::vector<Ref<Fishermen>>& Fishermens() const { return m_fishermens; }

protected:
    void OnCreate() override;

private:
    void OnFishSlotManagerChanged(CurrencyType);

    std::vector<Ref<Fishermen>> m_fishermens;
    Ref<ParticleSystem> m_upgradeFX;
    Ref<CurrencySlotManager> m_fishSlotManager;
    /// The sign that says that the slots are full.
    Ref<ARectTransformVisibility> m_slotManagerMaxRtv;
};

} // namespace Zorvik
