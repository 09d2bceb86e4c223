#pragma once

#include <cstdint>
#include <vector>

namespace Zorvik {

class Fields;

/// The pace of the spots of one type of reward, in seconds.
struct RewardConfig {
    virtual ~RewardConfig() = default;
    void Describe(Fields& fields);

    float respawnDelay = 0;
    float decayDelay = 0;
    /// 0 for a reward that is no buff.
    float buffDuration = 0;
    /// Without it a spot stays until its video is watched.
    bool isActiveByDefault = false;
};

/// A reward that is paid.
struct CurrencyRewardConfig : RewardConfig {
    void Describe(Fields& fields);
    /// The amount for the save's progression level; 0 if there is none at all.
    uint64_t GetReward() const;

    /// From level 1.
    std::vector<uint64_t> reward;
};

/// A reward that makes the axe and the pickaxe hit harder for a while.
struct ToolDamageRewardConfig : RewardConfig {
    void Describe(Fields& fields);

    float damageMultiplier = 1;
};

} // namespace Zorvik
