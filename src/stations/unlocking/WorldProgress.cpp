#include "stations/unlocking/WorldProgress.h"

#include "core/save/GameDatas.h"

namespace Zorvik::WorldProgress {

void CountPurchase() {
    GameDatas& datas = GameDatas::current();
    ++datas.currentAmountOfUnlockedAndUpgradedStructures.at(datas.currentMapIndex);
}

void AnnounceNextWorld() {
    GameDatas::current().hasNewFarmReadyToUnlock = true;
}

} // namespace Zorvik::WorldProgress
