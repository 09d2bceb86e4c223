/*
 * Keeps the purchase count of each map in the save data, and flags a new world both there and on
 * the world map button's canvas.
 */
#include "stations/unlocking/WorldProgress.h"

#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "ui/windows/UIManager.h"

namespace Zorvik::WorldProgress {

void CountPurchase() {
    GameDatas& datas = GameDatas::current();
    // The current map must already have an entry, since at() does not create one. The save is
    // requested after the count has changed.
    ++datas.currentAmountOfUnlockedAndUpgradedStructures.at(datas.currentMapIndex);
    ApplicationManager::RequestSave();
}

void AnnounceNextWorld() {
    UIManager::Instance()->GetTopCanvas<WorldMapBtnTopCanvas>()->AnnounceNewWorld();
    GameDatas::current().hasNewFarmReadyToUnlock = true;
}

} // namespace Zorvik::WorldProgress
