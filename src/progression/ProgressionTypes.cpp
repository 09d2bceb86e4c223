/*
 * Hands the types of the progression code to a TypeRegistry, in one function that makes one Add
 * call per type and keeps no state of its own.
 */
#include "engine/content/TypeRegistry.h"
#include "progression/branches/ProgressionManager.h"
#include "progression/chunks/ChunkElements.h"
#include "progression/guidance/ArrowInstance.h"
#include "progression/guidance/DirectionalLine.h"
#include "progression/guidance/IndicatorArrows.h"
#include "progression/guidance/LineMarkers.h"
#include "progression/guidance/LoopTutos.h"
#include "progression/guidance/TaskManager.h"
#include "progression/guidance/TaskTutorialUI.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/missions/MissionModules.h"
#include "progression/story/StoryCharacter.h"
#include "progression/tutorials/TutorialManagers.h"
#include "progression/worlds/GameManager.h"
#include "progression/worlds/WorldExits.h"

namespace Zorvik {

// Each type is a template argument, so a new one needs both its header among the includes and its
// own line here. The registry belongs to the caller and is only added to.
void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<BridgeInteractable>();
    types.Add<CarInteractable>();
    types.Add<ComingSoonInteractable>();
    types.Add<MainProgressionBranch>();
    // The manager finds its steps and side chains by the component types MainProgressionBranch and
    // SubProgressionBranch, so these three belong together. The entries of its balancing list have
    // no line here: the manager's own Describe reaches them through moneyUnlockableConfigs.
    types.Add<ProgressionManager>();
    types.Add<SubProgressionBranch>();
    types.Add<GameManager>();

    types.Add<ChunkLoader>();
    types.Add<ChunkManager>();
    types.Add<EnableInChunkElement>();
    types.Add<CustomTutorialManagerMap000>();
    types.Add<CustomTutorialManagerMap001>();
    types.Add<TutorialManager>();

    types.Add<AroundPlayerArrow>();
    types.Add<ArrowInstance>();
    types.Add<DirectionalLine>();
    types.Add<HandHotSpot>();
    types.Add<Hole>();
    types.Add<PointingDownArrow>();
    types.Add<TaskManager>();
    types.Add<TaskTutorialUI>();

    types.Add<BuyMissionInfo>();
    types.Add<GameEndMissionModule>();
    types.Add<GetMissionInfo>();
    types.Add<IncreaseMissionInfo>();
    types.Add<InteractMissionInfo>();
    types.Add<MainQuestManager>();
    types.Add<MissionLibrairy>();
    types.Add<MissionsToTextExporter>();
    types.Add<ProgressionLevelMissionModule>();
    types.Add<RvAvailabilityMissionModule>();
    types.Add<SpendMissionInfo>();

    types.Add<LineMarkers>();
    types.Add<StoryCharacter>();
    types.Add<StoryCharacterInteractable>();
    types.Add<SwerveLoopTuto>();
    types.Add<TapLoopTuto>();
}

} // namespace Zorvik
