/*
 * Runs the HUD button that switches between the world map and the game. Its visibility follows the
 * world map lesson in the save, and a world ready to unlock adds a notification. OnStart looks up
 * the map panel, and OnRegister takes the lesson into account only once that is there.
 */
#include "screens/worldmap/WorldMapBtnTopCanvas.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "progression/worlds/WorldExits.h"
#include "screens/hud/GamePanel.h"
#include "screens/worldmap/WorldMapPanel.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

/// The second tap of a double tap is no change of mind: it would take the map away again as it comes in.
constexpr double kToggleRest = 0.4;

} // namespace

void WorldMapBtnTopCanvas::Describe(Fields& fields) {
    AUITopCanvas::Describe(fields);
    fields.Required("m_btn", m_btn);
}

void WorldMapBtnTopCanvas::OnCreate() {
    AUITopCanvas::OnCreate();
    m_btn->onClick.Add(this, &WorldMapBtnTopCanvas::OnClick);
}

void WorldMapBtnTopCanvas::OnStart() {
    m_worldMapPanel = UIManager::Instance()->GetPanel<WorldMapPanel>();
}

bool WorldMapBtnTopCanvas::IsLearnt() {
    return GameDatas::current().OnMilestoneRead(BridgeInteractable::kWorldMapLesson) == GameDatas::kCompletedMilestone;
}

void WorldMapBtnTopCanvas::UpdateVisibility() {
    if (GameDatas::current().hasNewFarmReadyToUnlock)
        AnnounceNewWorld();
    SetVisible(IsLearnt());
}

void WorldMapBtnTopCanvas::AnnounceNewWorld() {
    m_btn->ShowNotification("!");
    m_btn->BounceNotification();
}

void WorldMapBtnTopCanvas::SetVisible(bool visible, std::optional<float> duration, float delay,
                                      const Callback<>& onFinish) {
    m_visible = visible;
    // Showing switches both objects on before the button is asked to appear. Hiding leaves them
    // active, so that its delay and onFinish can still play out.
    if (visible) {
        SetObjectActive(true);
        m_btn->SetObjectActive(true);
    }
    m_btn->SetVisible(visible, duration, delay, onFinish);
}

void WorldMapBtnTopCanvas::ResetToHiddenState() {
    m_btn->SetVisible(false, 0.0f);
}

void WorldMapBtnTopCanvas::OnRegister() {
    // Before OnStart the panel is null, and registration falls back to the base class.
    if (!m_visibleAtStart && m_worldMapPanel)
        UpdateVisibility();
    else
        AUITopCanvas::OnRegister();
}

void WorldMapBtnTopCanvas::OnClick() {
    // An ignored tap does not restart the rest: after a toggle at 10.0, a tap at 10.3 is dropped
    // and one at 10.5 counts.
    if (Time::RealNow() - m_lastToggleAt < kToggleRest)
        return;
    m_lastToggleAt = Time::RealNow();
    UIManager& windows = *UIManager::Instance();
    if (!windows.currentPanel().As<WorldMapPanel>()) {
        windows.OpenPanel<WorldMapPanel>();
        return;
    }
    // The mission event is sent on closing the map, not on opening it.
    AInteractable::onInteractMissionEvent.Invoke(StructureContext(StructureContext::StructureLayer::WORLD_MAP));
    windows.OpenPanel<GamePanel>();
}

} // namespace Zorvik
