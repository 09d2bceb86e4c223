/*
 * Reads the shared tool level from the save and looks up the damage for it in the game config.
 */
#include "stations/forge/ToolLevel.h"

#include "core/economy/UnlockableSavedInfos.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"

namespace Zorvik::ToolLevel {

uint64_t Current() {
    const auto record = GameDatas::current().FindRecord(kRecordKey);
    return record ? record->CurrentLevel() : 0;
}

int Damage(CurrencyType good, uint64_t level) {
    const GameConfig::IntList* damages = GameConfig::current().game.toolDamageDictionary.Find(good);
    // A good without damages gives 0, which the forge takes as no tool for it yet.
    if (!damages || damages->list.empty())
        return 0;
    // With four entries, level 2 reads entry 2 and level 7 reads entry 3, the last.
    return damages->list[std::min<uint64_t>(level, damages->list.size() - 1)];
}

} // namespace Zorvik::ToolLevel
