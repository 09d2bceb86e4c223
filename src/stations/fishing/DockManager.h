#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/economy/StructureInterfaces.h"
#include "core/economy/StructuresUpgrades.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class ARectTransformVisibility;
class CurrencyDisplayHandler;
class CurrencySlotManager;
class DockBoat;
class MissionTarget;
class ParticleSystem;
class PutCurrencyInSlotInteractable;
class SoundInfo;
class TakeCurrencyFromSlotInteractable;

/// Sends boats out with fish for bait; they come back with swordfish. Each level adds a boat.
class DockManager : public Component, public IBuildableStructure, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;

    void Build() override;
    void BuildFromLoad() override { InitBoats(1); }
    Ref<SceneObject> GetBuildTarget() override;
    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override { Upgrade(level); }
    Ref<SceneObject> GetObjectToUpgrade(uint64_t level) override;
    std::optional<size_t> LevelCount(const StructuresUpgrades& tables) const override;

    void InitBoats(int level);
    /// The first boat that lies in its berth; absent if all are out.
    Ref<DockBoat> GetAvaibleBoat() const;
    /// Unloads one trip's catch from there. What finds no free slot is lost.
    void CreateSwordFish(const Ref<Transform>& start);
    /// Whether there are too few fish for a trip. A dock that is not built asks for none.
    bool LacksFish() const;
    /// Nothing until it is built.
    const std::optional<Zorvik::StructureUpgrade>& StructureUpgrade() const { return m_docksUpgrades; }

    Ref<PutCurrencyInSlotInteractable> putCurrencyInSlotInteractable;
    Ref<TakeCurrencyFromSlotInteractable> takeCurrencyFromSlotInteractable;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    int FishCount() const;
    void SendOut(const Ref<DockBoat>& boat);
    Routine Unload(Ref<Transform> start);
    void OnSwordFishSlotManagerChanged(CurrencyType);
    /// While no boat is out and no swordfish waits, the swordfish's target asks for the fish that are short. While
    /// boats are out and no swordfish waits, it asks for swordfish, and the boats that bring them are where they come
    /// from.
    void ShowWhatIsWanted();

    std::vector<Ref<DockBoat>> m_boats;
    Ref<CurrencySlotManager> m_fishSlotManager;
    Ref<CurrencySlotManager> m_swordFishSlotManager;
    Ref<CurrencyDisplayHandler> m_currencyCounter;
    Ref<ParticleSystem> m_upgradeParticle;
    Ref<Transform> m_buildTarget;
    /// The sign that says that the swordfish slots are full.
    Ref<ARectTransformVisibility> m_slotManagerMaxRtv;
    Ref<SoundInfo> m_departureSound;
    Ref<MissionTarget> m_outputTarget;
    SharedCosts m_fishWanted;
    SharedCosts m_catchAwaited;

    std::optional<Zorvik::StructureUpgrade> m_docksUpgrades;
    Tween m_entrance;
};

} // namespace Zorvik
