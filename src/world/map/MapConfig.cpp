/*
 * Lists what a world is made of for the content system, and decides from the saved record whether
 * it is open.
 */
#include "world/map/MapConfig.h"

#include "core/save/GameDatas.h"
#include "progression/branches/ProgressionManager.h"

namespace Zorvik {

void MapConfig::Describe(Fields& fields) {
    fields("saveKey", saveKey);
    fields("worldCurrency", worldCurrency);
    fields("isPlayable", isPlayable);
    fields("maskAnchorMinYLowHighPos", maskAnchorMinYLowHighPos).InRange(0, 1);
    fields("unlockCostDictionary", unlockCostDictionary).InRange(0, 1e12);
    fields("progressionManager", progressionManager);
}

bool MapConfig::WorldIsUnlocked() const {
    const auto record = GameDatas::current().FindRecord(saveKey);
    // A world with no record counts as locked, and an unplayable one stays locked whatever its
    // record says.
    return isPlayable && record && record->State() == UnlockableState::Unlocked;
}

} // namespace Zorvik
