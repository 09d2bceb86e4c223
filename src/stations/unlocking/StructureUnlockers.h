#pragma once

#include "core/economy/StructureInterfaces.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"

namespace Zorvik {

class CurrenciesUnlockerVisual;

/// Makes a structure appear at level 1, in place of its ruin.
class CurrencyUnlockerStructureBuild : public ACurrencyUnlockerInteraction {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    Ref<SceneObject> GetInteractionObject() override { return StructureToBuild()->GetBuildTarget(); }
    std::string InteractableSuffix() const override { return "Build"; }
    Ref<SceneObject> Ruin() const override { return m_ruineGO; }

    Ref<IBuildableStructure> StructureToBuild();
    bool Builds(const Ref<SceneObject>& structure) const { return m_buidableStructureGO == structure; }
    /// Swaps the ruin for the structure's look.
    void InitStructure() const;

protected:
    void OnCreate() override;
    Ref<ElectricityStructure> GetElectricStructure() const override;
    void OnUnlock() override;
    void OnUnlockFromLoad() override;

private:
    Ref<SceneObject> m_visualStructureToBuildGO;
    Ref<CurrenciesUnlockerVisual> m_currenciesUnlockerVisual;
    Ref<SceneObject> m_buidableStructureGO;
    bool m_useDefaultScaleAnimation = true;
    bool m_showRatingPopupAfterBuild = false;
    Ref<IBuildableStructure> m_structureToBuild;
    Ref<SceneObject> m_ruineGO;
};

/// What the two kinds that give a higher level share.
class AStructureLevelUnlocker : public ACurrencyUnlockerInteraction {
public:
    /// `m_structureBuildCurrencyUnlocker` may be left out: it is then whichever builds the same structure.
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    std::string InteractableSuffix() const override;
    Ref<IUpgradableStructure> StructureToUpgrade();

protected:
    /// Absent for a structure that no unlocker builds.
    Ref<CurrencyUnlockerStructureBuild> BuildUnlocker() const;

    Ref<SceneObject> m_structureToUpgradeGO;
    uint64_t m_upgradeLevel = 2;

private:
    Ref<CurrencyUnlockerStructureBuild> m_structureBuildCurrencyUnlocker;
    Ref<IUpgradableStructure> m_structureToUpgrade;
};

/// Raises a structure to a higher level.
class CurrencyUnlockerStructureUpgrade : public AStructureLevelUnlocker {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> GetInteractionObject() override;
    Ref<SceneObject> Ruin() const override { return m_ruineGO; }

protected:
    void OnCreate() override;
    Ref<ElectricityStructure> GetElectricStructure() const override;
    void OnUnlock() override;
    void OnUnlockFromLoad() override;

private:
    Ref<SceneObject> m_ruineGO;
};

/// Swaps a structure for another one, which stands inactive until then and comes at a higher level.
class CurrencyUnlockerStructureReplacer : public AStructureLevelUnlocker {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    Ref<SceneObject> GetInteractionObject() override { return m_structureToReplaceGO; }
    Ref<SceneObject> Ruin() const override { return m_structureToReplaceGO; }

protected:
    Ref<ElectricityStructure> GetElectricStructure() const override;
    void OnUnlock() override;
    void OnUnlockFromLoad() override;
    void OnSurpassedFromLoad() override { Swap(); }

private:
    void Swap() const;

    Ref<SceneObject> m_structureToReplaceGO;
};

/// Moves its object to another one's place when the world is put together, so that a pay zone follows its station.
class StandOnSpot : public Component {
public:
    void Describe(Fields& fields) override;
    const Ref<Transform>& Spot() const { return m_spot; }

protected:
    void OnLink() override;

private:
    Ref<Transform> m_spot;
    bool m_turnsWithSpot = false;
};

} // namespace Zorvik
