#pragma once

#include <string>

namespace Zorvik {

class Fields;

enum class RewardType { Soft, ToolDamage, Wood, Stone };

/// What the save keeps of a reward spot's controller. Times are seconds left.
struct StoredRewardController {
    void Describe(Fields& fields);

    std::string id;
    RewardType type = RewardType::Soft;
    /// The spot decays only while this is on.
    bool isActive = false;
    /// Whether the spot starts over after use or expiry, rather than being deleted.
    bool respawnAuto = false;
    float currentRespawnDelay = 0;
    float currentDecayDelay = 0;
    float currentBuffDuration = 0;
};

} // namespace Zorvik
