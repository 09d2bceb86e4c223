#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/economy/StructureInterfaces.h"
#include "core/economy/StructuresUpgrades.h"
#include "stations/fields/PlantingPatch.h"

namespace Zorvik {

class Field;
class MissionTarget;
class ParticleSystem;
class SoundInfo;
class TimeInteractionZone;

/// A set of fields that one bag of seed plants whole. Each level adds a field; its patches are those of the active
/// ones.
class FieldsManager : public Component, public PatchSets, public IBuildableStructure, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    void Build() override { BuildFromLoad(); }
    void BuildFromLoad() override { SetLevel(1); }
    Ref<SceneObject> GetBuildTarget() override { return GetObjectToUpgrade(1); }
    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override;
    Ref<SceneObject> GetObjectToUpgrade(uint64_t level) override;
    std::optional<size_t> LevelCount(const StructuresUpgrades& table) const override {
        return GetStructureUpgrades(table).size();
    }

    bool CanPlantSeed() const { return !driedPatches().empty(); }
    void PlantAllSeeds() const;

    /// The planting zone.
    Ref<TimeInteractionZone> timeInteractionZone;
    /// The row of the current level, which holds for every field.
    StructureUpgrade structureUpgrade;

protected:
    void OnCreate() override;
    /// This kind's rows in the table.
    virtual const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const = 0;

private:
    void SetLevel(uint64_t level);
    void InitFieldAtLevel(int index);
    void GatherPatches();
    /// A field that lies bare gives nothing until seed is brought: its harvest's target says so.
    void ShowWhetherBare(bool isBare) const;

    /// One per level, in order.
    std::vector<Ref<Field>> m_allFields;
    /// Each field's share of the planting zone.
    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<ParticleSystem>> m_upgradeParticles;
    Ref<SoundInfo> m_sowSound;
    /// When the first patch ripens.
    Ref<SoundInfo> m_ripeSound;
    Ref<MissionTarget> m_harvestTarget;
    SharedCosts m_seedWanted;
};

/// Grows wheat.
class WheatFieldManager : public FieldsManager {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.WheatField;
    }
};

/// Grows corn.
class CornFieldManager : public FieldsManager {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.CornField;
    }
};

/// Grows tomatoes.
class TomatoFieldManager : public FieldsManager {
protected:
    const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const override {
        return table.TomatoField;
    }
};

} // namespace Zorvik
