/*
 * Lets the player confirm leaving for the next world: the popup's button blocks further clicks,
 * tells the onQuitMap listeners and hands the journey to GameManager.
 */
#include "screens/worldmap/QuitWorldPopup.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "progression/worlds/GameManager.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {

void QuitWorldPopup::Describe(Fields& fields) {
    AClosablePopup::Describe(fields);
    fields.Required("m_ValidateQuitbtn", m_ValidateQuitbtn);
}

void QuitWorldPopup::OnCreate() {
    AClosablePopup::OnCreate();
    m_ValidateQuitbtn->onClick.Add(this, &QuitWorldPopup::OnConfirm);
}

void QuitWorldPopup::OnConfirm() {
    GameManager& game = *GameManager::Instance();
    const int next = gameData().currentMapIndex + 1;
    // A journey that is refused would never lift the block.
    if (game.HasWorld(next)) {
        SetCanClick(false);
        onQuitMap();
    }
    // Runs even when HasWorld said no; only the block and the event depend on that answer.
    game.GoToWorld(next, true);
}

} // namespace Zorvik
