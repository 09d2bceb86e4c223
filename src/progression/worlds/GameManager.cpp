#include "progression/worlds/GameManager.h"

#include "core/economy/Currency.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "progression/missions/MainQuestManager.h"
#include "screens/hud/GamePanel.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "screens/worldmap/WorldMapPanel.h"
#include "services/analytics/DustmeadowEvents.h"
#include "services/analytics/ProgressionEvents.h"
#include "stations/electricity/Electricity.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/entities/PlayerInventoryEM.h"
#include "world/exchange/ObjectExchangeManager.h"

namespace Zorvik {
namespace {

/// Real seconds for which the screen stays covered on a journey.
constexpr float kTravelDuration = 2;
/// Frames in which a new world's stations set themselves up from the save.
constexpr int kFramesToSettle = 3;
/// The first frames of a new world are slow to draw while its pictures are made, and an opening would stall on them.
constexpr int kFramesToDrawUnderCover = 8;

/// Analytics count worlds from 1.
std::string WorldName(int worldIndex) {
    return fmt::format("world_{}", worldIndex + 1);
}

void ReportLevel(int worldIndex, ProgressionStatus status) {
    ProgressionEvents::LevelStep(worldIndex + 1, WorldName(worldIndex), status);
}

} // namespace

void GameManager::Describe(Fields& fields) {
    fields.Required("maps", maps);
    fields("m_journeyFade", m_journeyFade);
    fields("m_arrivalCameraId", m_arrivalCameraId);
    fields("m_arrivalBlend", m_arrivalBlend);
}

void GameManager::OnCreate() {
    SingletonPersistant::OnCreate();
    if (!IsInstance())
        return;
    ProgressionEvents::GameplayStarted();

    GameDatas& datas = GameDatas::current();
    std::vector<int>& counters = datas.currentAmountOfUnlockedAndUpgradedStructures;
    counters.resize(std::max(counters.size(), maps.size()));
    if (!HasWorld(datas.currentMapIndex)) {
        Log::Warning("The saved world {} does not exist; starting in the first.", datas.currentMapIndex);
        datas.currentMapIndex = 0;
    }
    GoToWorld(datas.currentMapIndex, false);
}

void GameManager::SetState(GameState state) {
    if (state == m_gameState)
        return;
    onStateExit(m_gameState);
    m_gameState = state;
    onStateEnter(state);
}

void GameManager::GoToWorld(int worldIndex, bool useFade) {
    if (!HasWorld(worldIndex)) {
        Log::Error("Map at index {} does not exist.", worldIndex);
        return;
    }
    if (useFade) {
        FadeManager::FadeIn(m_journeyFade, 0,
                            {this, [this, worldIndex] { StartRoutine(TravelBehindFade(worldIndex)); }});
        return;
    }
    ResetCurrentWorld();
    SetupNewWorld(worldIndex);
    OnNewWorldSetupDone();
}

Routine GameManager::TravelBehindFade(int worldIndex) {
    co_await RealSeconds(kTravelDuration);
    if (worldIndex > GameDatas::current().currentMapIndex)
        MainQuestManager::Instance()->CloseMainQuests();
    ResetCurrentWorld();
    SetupNewWorld(worldIndex);

    // The cover opens on the new world seen from afar, and then the view glides down onto the farmer.
    CameraManager& cameras = *CameraManager::Instance();
    const std::string followed = cameras.activeCameraId();
    const bool glides = cameras.GetCamera(m_arrivalCameraId) && followed != m_arrivalCameraId;
    if (glides)
        cameras.ShowCamera(m_arrivalCameraId, CameraBlend{});
    // The crossing plays on over the slow first frames of the new world, where the opening would stall.
    for (int frame = 0; frame < kFramesToDrawUnderCover; ++frame)
        co_await NextFrame();
    FadeManager::FadeOut(m_journeyFade);
    if (!glides)
        co_return;
    // By time rather than by the reveal's callback, which another fade could cancel and leave the view up there.
    co_await RealSeconds(GameConfig::current().ui.fadeTransitionDuration);
    CameraManager::Instance()->ShowCamera(followed, m_arrivalBlend);
}

void GameManager::ResetCurrentWorld() {
    Electricity::StopElectricity();
    // Power comes from this world's wheel; the next world gives it again once its own wheel stands.
    Electricity::SetIsAvailable(false);
    UIManager::Instance()->CloseActivePopup();
    if (UIManager::Instance()->currentPanel().As<WorldMapPanel>())
        UIManager::Instance()->OpenPanel<GamePanel>({.showInstant = true});
    if (!map)
        return;
    // What is still flying to the player would go with the world.
    GameDatas::onLandGainsInFlight();
    map->playerEntity->inventory().As<PlayerInventoryEM>()->ClearUnsavedCurrencies();
    ObjectExchangeManager::Instance()->ClearAllExchange();
    map->DestroyObject();
}

void GameManager::SetupNewWorld(int worldIndex) {
    GameDatas& datas = GameDatas::current();
    const int previousIndex = datas.currentMapIndex;
    if (worldIndex != previousIndex)
        datas.lastWorldSave[previousIndex].UpdateTimestamp();
    DustmeadowEvents::EnterWorld(WorldName(worldIndex), worldIndex + 1);

    map = Instantiate(maps[worldIndex], Vec3());

    if (previousIndex < worldIndex)
        ReportLevel(previousIndex, ProgressionStatus::Completed);
    ReportLevel(worldIndex, ProgressionStatus::Started);
    datas.currentMapIndex = worldIndex;
    datas.highestMapUnlocked = std::max(datas.highestMapUnlocked, worldIndex);

    UIManager::Instance()->SetupTopCanvases();
    UIManager::Instance()->GetTopCanvas<CurrencyTopCanvas>()->DisplaySpecificCurrencyOnly(
        Currency::CurrentWorldMoney());
    if (worldIndex > 0)
        UIManager::Instance()->GetTopCanvas<WorldMapBtnTopCanvas>()->SetObjectActive(true);
    onWorldEntered();
    MainQuestManager::Instance()->StartMainQuests();
    if (worldIndex != previousIndex)
        StartRoutine(SaveOnceSettled());
}

Routine GameManager::SaveOnceSettled() {
    // Over their first frames the stations read their records and count the time since the world's last save. A save
    // before then would stamp the world as up to date without that time.
    for (int frame = 0; frame < kFramesToSettle; ++frame)
        co_await NextFrame();
    ApplicationManager::RequestSave();
}

} // namespace Zorvik
