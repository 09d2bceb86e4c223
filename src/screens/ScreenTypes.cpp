/*
 * Hands the type registry the classes behind the screens, from the HUD and the world map to debug
 * buttons and demos. It is one flat run of Add calls without conditions, so the debug and demo
 * classes are registered along with the rest. The includes serve these calls, which name each
 * class as a template argument and pass no value.
 */
#include "engine/content/TypeRegistry.h"
#include "screens/debug/DebugButtons.h"
#include "screens/debug/DebugScreens.h"
#include "screens/demos/DemoScenes.h"
#include "screens/demos/FlagInteractable.h"
#include "screens/demos/SpringDemo.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "screens/dialogue/DialoguePopup.h"
#include "screens/dialogue/DialoguePopupSide.h"
#include "screens/dialogue/DialogueRenderTextureManager.h"
#include "screens/dialogue/NpcDialogueTopCanvas.h"
#include "screens/electricity/ElectricityPopups.h"
#include "screens/electricity/ElectricityUIDisplay.h"
#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "screens/hud/SaveTroubleLine.h"
#include "screens/missions/MissionDisplayButtons.h"
#include "screens/missions/MissionDisplayCurrencyNeeds.h"
#include "screens/missions/MissionDisplayParts.h"
#include "screens/missions/MissionTopCanvas.h"
#include "screens/results/BtnGroups.h"
#include "screens/results/ResultScreens.h"
#include "screens/rewards/BuffDisplays.h"
#include "screens/rewards/InterstitialWarningTopCanvas.h"
#include "screens/rewards/RewardAssets.h"
#include "screens/rewards/RewardLabels.h"
#include "screens/rewards/RewardedVideoPopup.h"
#include "screens/settings/RatingPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/GDPRPopup.h"
#include "screens/startup/OfflinePopup.h"
#include "screens/upgrades/OpenUpgradePopupBtn.h"
#include "screens/upgrades/UpgradeBtnGroup.h"
#include "screens/upgrades/UpgradeDisplay.h"
#include "screens/upgrades/UpgradeDotGaugeDisplay.h"
#include "screens/upgrades/UpgradeHelperUnlockLine.h"
#include "screens/upgrades/UpgradeHireContainer.h"
#include "screens/upgrades/UpgradePopup.h"
#include "screens/worldmap/QuitWorldPopup.h"
#include "screens/worldmap/UIWorldMapIsland.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "screens/worldmap/WorldMapPanel.h"

namespace Zorvik {

// Add receives nothing but the class, so a class has to be declared by an included header before
// it can be listed. One header may bring several: DebugButtons.h declares the five buttons from
// GamePanelDebugBtn to SpawnCoinDebugBtn. Nothing in this function finds classes by itself, so a
// new one needs its own line.
void RegisterScreenTypes(TypeRegistry& types) {
    // GameManager opens this panel, without a transition, when a world is torn down while the map
    // panel is showing.
    types.Add<GamePanel>();
    types.Add<SaveTroubleLine>();
    types.Add<MainPanel>();
    types.Add<ElectricityPopup>();
    types.Add<ElectricityTutoPopup>();
    types.Add<ElectricityUIDisplay>();
    types.Add<RatingPopup>();
    types.Add<SettingsPopup>();
    types.Add<GDPRPopup>();
    types.Add<OfflinePopup>();

    // A car that has just been bought subscribes to this popup's onQuitMap event to report the
    // journey.
    types.Add<QuitWorldPopup>();
    types.Add<UIWorldMapIsland>();
    // GameManager looks this canvas up by its type and activates it on entering any world after
    // the first.
    types.Add<WorldMapBtnTopCanvas>();
    types.Add<WorldMapPanel>();

    types.Add<OpenUpgradePopupBtn>();
    types.Add<UpgradeBtnGroup>();
    types.Add<UpgradeDisplay>();
    types.Add<UpgradeDot>();
    types.Add<UpgradeDotGaugeDisplay>();
    types.Add<UpgradeHelperDescriptionDisplay>();
    types.Add<UpgradeHelperUnlockLine>();
    types.Add<UpgradeHireContainer>();
    types.Add<UpgradeIconDisplay>();
    types.Add<UpgradeLevelDisplay>();
    types.Add<UpgradePopup>();
    types.Add<UpgradeStatsDisplay>();
    types.Add<UpgradeStatsMoveSpeedDisplay>();
    types.Add<UpgradeTitleDisplay>();
    types.Add<DialogueCharacter>();
    types.Add<DialogueData>();
    types.Add<DialogueDebugBtn>();
    types.Add<DialoguePopup>();
    types.Add<DialoguePopupSide>();
    types.Add<DialogueRenderTextureManager>();
    types.Add<NPCDialogueUIContent>();
    types.Add<NpcDialogueTopCanvas>();
    // The spelling is that of the class itself, so the two can only be changed together.
    types.Add<MisisonDisplayProgression>();
    types.Add<MissionDisplayClaimButton>();
    types.Add<MissionDisplayController>();
    types.Add<MissionDisplayCurrencyNeedHandler>();
    types.Add<MissionDisplayHintButton>();
    types.Add<MissionDisplayIcon>();
    types.Add<MissionDisplayRewards>();
    types.Add<MissionDisplaySingleCurrencyNeed>();
    types.Add<MissionDisplayTitle>();
    types.Add<MissionHintButton>();
    types.Add<MissionTopCanvas>();

    types.Add<BuffDisplay>();
    types.Add<ToolBuffDisplay>();
    types.Add<RewardBuffTopCanvas>();
    types.Add<InterstitialWarningTopCanvas>();
    types.Add<RewardedVideoPopup>();
    types.Add<RVTextUpdater>();
    types.Add<RVToolTimerText>();
    types.Add<CurrencyReward>();
    types.Add<EmptyReward>();

    // The debug buttons open this one with OpenPanel and then call Init on it, whereas LosePopup
    // goes through OpenPopup with no further call.
    types.Add<WinPanel>();
    types.Add<LosePopup>();
    types.Add<CollectOnlyBtnGroup>();
    types.Add<CollectRVBtnGroup>();
    types.Add<CollectX3BtnGroup>();
    types.Add<NextOnlyBtnGroup>();
    types.Add<RVBtnGroup>();
    // ADebugBtn is not listed: it leaves OnClick pure virtual, so no object of it can be made.
    // Only the concrete buttons can be registered.
    types.Add<GamePanelDebugBtn>();
    types.Add<MainPanelDebugBtn>();
    types.Add<WinDebugBtn>();
    types.Add<LoseDebugBtn>();
    types.Add<SpawnCoinDebugBtn>();
    types.Add<DebugPopup>();
    // Being registered does not keep the cheat bar on screen, because its OnCreate destroys its
    // object.
    types.Add<CheatMenuTopCanvas>();
    types.Add<RotateBenchmark>();
    types.Add<AIDemo>();
    types.Add<CameraTargetDemo>();
    types.Add<EntitiesDemo>();
    types.Add<FlagInteractable>();
    types.Add<SpringDemo>();
}

} // namespace Zorvik
