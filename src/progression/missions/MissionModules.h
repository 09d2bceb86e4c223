#pragma once

#include "core/save/StoredRewardController.h"
#include "progression/missions/MissionLibrairy.h"

namespace Zorvik {

/// Something that happens when a mission starts or ends.
class AMissionModule : public Asset {
public:
    virtual void RunModule(const MissionLibrairy::Mission& mission) = 0;
};

/// Reports that the game has been played to its end.
class GameEndMissionModule final : public AMissionModule {
public:
    void RunModule(const MissionLibrairy::Mission& mission) override;
};

/// Sets the progression level of the save.
class ProgressionLevelMissionModule final : public AMissionModule {
public:
    void Describe(Fields& fields) override;
    void RunModule(const MissionLibrairy::Mission& mission) override;

    int progressionLevel = 1;
};

/// Brings a reward spot into being.
class RvAvailabilityMissionModule final : public AMissionModule {
public:
    void Describe(Fields& fields) override;
    void RunModule(const MissionLibrairy::Mission& mission) override;

private:
    std::string m_rvId;
    RewardType m_rewardType = RewardType::Soft;
    /// Until its first offer of each run; negative is the usual delay of the type.
    float m_customSpawnDelay = -1;
    bool m_respawnAuto = true;
};

} // namespace Zorvik
