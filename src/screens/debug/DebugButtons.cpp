/*
 * Turns clicks on debug buttons into opened windows or flying coins. The window buttons share the
 * subscription made in ADebugBtn and differ only in OnClick; the coin button stands apart and
 * subscribes to a button assigned to it.
 */
#include "screens/debug/DebugButtons.h"

#include "engine/Essentials.h"
#include "engine/ui/Sprite.h"
#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "screens/results/ResultScreens.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

// The ZorvikButton must sit on the same object. OnClick is virtual, so the click reaches the
// subclass's version.
void ADebugBtn::OnCreate() {
    GetComponent<ZorvikButton>()->onClick.Add(this, &ADebugBtn::OnClick);
}

void GamePanelDebugBtn::OnClick() {
    UIManager::Instance()->OpenPanel<GamePanel>();
}

void MainPanelDebugBtn::OnClick() {
    UIManager::Instance()->OpenPanel<MainPanel>();
}

void WinDebugBtn::OnClick() {
    UIManager::Instance()->OpenPanel<WinPanel>()->Init();
}

void LoseDebugBtn::OnClick() {
    UIManager::Instance()->OpenPopup<LosePopup>();
}

void SpawnCoinDebugBtn::Describe(Fields& fields) {
    fields.Required("m_btn", m_btn);
    fields("m_quantity", m_quantity);
    fields("m_currencyType", m_currencyType);
    fields("m_sprite", m_sprite);
    fields("m_target", m_target);
}

void SpawnCoinDebugBtn::OnCreate() {
    // A float holds whole numbers exactly only up to 16,777,216; a larger quantity may show
    // rounded.
    m_btn->SetCurrencyInstant(float(m_quantity), true, CurrencyDisplayHandler::kWholeNumber);
    m_btn->onClick.Add(this, &SpawnCoinDebugBtn::OnClick);
}

void SpawnCoinDebugBtn::OnClick() const {
    UIFlyToTargetManager& flights = *UIFlyToTargetManager::Instance();
    // The sprite and target matter only for Unknown: a quantity of 5 then sends five sprites to
    // m_target.
    if (m_currencyType != CurrencyType::Unknown)
        flights.Spawn(m_btn->GetTransform(), m_currencyType, m_quantity);
    else
        flights.Spawn(m_btn->GetTransform(), m_target, m_sprite, int(m_quantity));
}

} // namespace Zorvik
