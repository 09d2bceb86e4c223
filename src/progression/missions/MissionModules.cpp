#include "progression/missions/MissionModules.h"

#include "core/save/GameDatas.h"
#include "engine/content/Fields.h"
#include "services/analytics/ProgressionEvents.h"

namespace Zorvik {

void GameEndMissionModule::RunModule(const MissionLibrairy::Mission&) {
    ProgressionEvents::GameEnded();
}

void ProgressionLevelMissionModule::Describe(Fields& fields) {
    fields("progressionLevel", progressionLevel);
}

void ProgressionLevelMissionModule::RunModule(const MissionLibrairy::Mission&) {
    GameDatas::current().progressionLevel = progressionLevel;
}

} // namespace Zorvik
