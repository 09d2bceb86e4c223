#pragma once

#include "core/save/StoredRewardController.h"

namespace Zorvik {

/// The life of one reward spot: it waits, it is on offer, and perhaps its buff runs. A timer that is set below 0 moves
/// it on, and may take it off the manager's list: whoever sets one holds a share of the controller meanwhile.
class RewardController : public StoredRewardController {
public:
    enum class RewardState { Respawn, Decay, Buff };

    /// A negative delay stands for that of the type.
    RewardController(std::string spotId, RewardType rewardType, float respawnDelay, bool respawns);

    float CurrentRespawnDelay() const { return currentRespawnDelay; }
    float CurrentDecayDelay() const { return currentDecayDelay; }
    float CurrentBuffDuration() const { return currentBuffDuration; }
    /// Ignored while a buff of its type runs.
    void SetCurrentRespawnDelay(float seconds);
    /// Ignored unless `isActive`.
    void SetCurrentDecayDelay(float seconds);
    void SetCurrentBuffDuration(float seconds);
    /// Starts over, or deletes a spot that does not repeat.
    void TryRespawn();

    RewardState currentState = RewardState::Respawn;

private:
    void StartOver();
};

} // namespace Zorvik
