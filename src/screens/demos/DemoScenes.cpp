/*
 * Opens the game panel without the currency canvas for a demo scene, and runs the scene where
 * flags are added and removed one at a time. Its buttons move flagIndex, and ShowFlags turns that
 * index into active and inactive flags. The red flag's button passes the camera manager a target
 * that OnStart has built beforehand.
 */
#include "screens/demos/DemoScenes.h"

#include "engine/Essentials.h"
#include "screens/hud/GamePanel.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {
namespace {

constexpr float kRedFlagWeight = 1000;
constexpr float kRedFlagDuration = 3;

} // namespace

void ADemoScene::OnCreate() {
    UIManager::Instance()->OpenPanel<GamePanel>();
    UIManager::Instance()->HideTopCanvas<CurrencyTopCanvas>();
}

void CameraTargetDemo::Describe(Fields& fields) {
    fields.Required("m_showRedFlag", m_showRedFlag);
    fields.Required("m_addFlag", m_addFlag);
    fields.Required("m_removeFlag", m_removeFlag);
    fields.Required("m_redFlagTransform", m_redFlagTransform);
    fields("m_flags", m_flags);
    fields("flagIndex", flagIndex);
}

void CameraTargetDemo::OnCreate() {
    ShowFlags();
    ADemoScene::OnCreate();
}

void CameraTargetDemo::OnStart() {
    m_showRedFlag->onClick.Add(this, &CameraTargetDemo::ShowRedFlag);
    m_addFlag->onClick.Add(this, &CameraTargetDemo::AddFlag);
    m_removeFlag->onClick.Add(this, &CameraTargetDemo::RemoveFlag);
    m_redFlagTarget = {m_redFlagTransform, kRedFlagWeight, kRedFlagDuration};
}

void CameraTargetDemo::ShowRedFlag() const {
    CameraManager::Instance()->AddTarget(m_redFlagTarget);
}

void CameraTargetDemo::MoveLastFlag(int step) {
    // Clamped to the list: with 3 flags, a step of 1 from index 2 gives min(3, 2) = 2. The lower
    // bound comes last, so an empty list gives 0 rather than -1, and the first flag can't be
    // removed.
    flagIndex = std::max(0, std::min(flagIndex + step, int(m_flags.size()) - 1));
    ShowFlags();
}

void CameraTargetDemo::ShowFlags() const {
    for (int i = 0; i < int(m_flags.size()); ++i)
        m_flags[i]->SetActive(i <= flagIndex);
}

} // namespace Zorvik
