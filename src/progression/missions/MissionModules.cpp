/*
 * Gives missions three side effects: reporting the end of the game, setting the saved progression
 * level and creating a reward spot. Each module works from its own content fields and ignores the
 * mission passed to it.
 */
#include "progression/missions/MissionModules.h"

#include "core/save/GameDatas.h"
#include "engine/content/Fields.h"
#include "services/analytics/ProgressionEvents.h"
#include "services/rewards/InteractableRVManager.h"

namespace Zorvik {

void GameEndMissionModule::RunModule(const MissionLibrairy::Mission&) {
    ProgressionEvents::GameEnded();
}

void ProgressionLevelMissionModule::Describe(Fields& fields) {
    fields("progressionLevel", progressionLevel).InRange(0, 1000);
}

void ProgressionLevelMissionModule::RunModule(const MissionLibrairy::Mission&) {
    // Overwrites rather than raises: a module holding 2, run on a save at 5, leaves it at 2.
    GameDatas::current().progressionLevel = progressionLevel;
}

void RvAvailabilityMissionModule::Describe(Fields& fields) {
    fields.Required("m_rvId", m_rvId);
    fields("m_rewardType", m_rewardType);
    fields("m_customSpawnDelay", m_customSpawnDelay).InRange(-1, 3600);
    fields("m_respawnAuto", m_respawnAuto);
}

void RvAvailabilityMissionModule::RunModule(const MissionLibrairy::Mission&) {
    InteractableRVManager::Instance()->CreateSpot(m_rvId, m_rewardType, m_customSpawnDelay, m_respawnAuto);
}

} // namespace Zorvik
