#pragma once

#include "core/economy/UnlockableSavedInfos.h"
#include "engine/scene/Component.h"
#include "stations/forge/ToolLevel.h"
#include "stations/unlocking/ChainLink.h"

namespace Zorvik {

class IUpgradableStructure;
class MissionTarget;

/// One tool level for sale. While it is the next one, the focused one, its price stands in the shared record.
class ToolUpgrader : public Component, public ChainLink {
public:
    /// Where it makes the target that missions send the player to, from its own place.
    Vec3 MissionTargetOffset() const { return m_missionTargetOffset; }
    void Describe(Fields& fields) override;

    std::string_view BalancingType() const override { return kTool; }
    std::string BalancingName() const override { return displayName(); }
    void OnSpreadsheetSync(const SmartDatas& data) override;

    /// Its checkpoint, and its row in the sheet.
    std::string displayName() const;
    /// The key of the record that all tool levels share.
    const std::string& Key() const { return m_key; }
    bool IsFocused() const { return linkedSavedInfos && linkedSavedInfos->CurrentLevel() + 1 == upgradeLevel; }
    /// Whether the record is at exactly this level.
    bool IsUnlocked() const { return linkedSavedInfos && linkedSavedInfos->CurrentLevel() == upgradeLevel; }
    const Ref<IUpgradableStructure>& StructureToUpgrade() const { return m_structureToUpgrade; }

    /// That level of that key has been paid for.
    void Interact(const std::string& key, uint64_t level);

    uint64_t upgradeLevel = 2;
    std::shared_ptr<UnlockableSavedInfos> linkedSavedInfos;

protected:
    void OnCreate() override;
    virtual void OnCurrentLevelChanged(uint64_t level);

private:
    Routine SetUpRecord();
    Routine SetUpMissionTarget();
    void Upgrade();
    void OnStateChanged(UnlockableState state) const;
    void UnlockNextStructure(const std::string& currentProgressionIndex, const std::string& currentUnlockKey) const;

    Ref<SceneObject> m_structureToUpgradeGO;
    std::string m_key{ToolLevel::kRecordKey};
    Vec3 m_missionTargetOffset;

    Ref<IUpgradableStructure> m_structureToUpgrade;
    Ref<MissionTarget> m_missionTarget;
};

} // namespace Zorvik
