/*
 * Lists the fields of the reward settings for the content system and picks the amount that a
 * currency reward pays.
 */
#include "services/rewards/RewardConfig.h"

#include "core/save/GameDatas.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace Zorvik {

void RewardConfig::Describe(Fields& fields) {
    fields("respawnDelay", respawnDelay);
    fields("decayDelay", decayDelay);
    fields("buffDuration", buffDuration);
    fields("isActiveByDefault", isActiveByDefault);
}

void CurrencyRewardConfig::Describe(Fields& fields) {
    RewardConfig::Describe(fields);
    fields("reward", reward);
}

uint64_t CurrencyRewardConfig::GetReward() const {
    if (reward.empty())
        return 0;
    // A level outside the list is clamped to its ends: with three amounts, level 0 pays the first
    // and level 7 the third.
    return reward[std::clamp(GameDatas::current().progressionLevel, 1, int(reward.size())) - 1];
}

void ToolDamageRewardConfig::Describe(Fields& fields) {
    RewardConfig::Describe(fields);
    fields("damageMultiplier", damageMultiplier);
}

} // namespace Zorvik
