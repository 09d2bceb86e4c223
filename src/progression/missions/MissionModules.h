#pragma once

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

} // namespace Zorvik
