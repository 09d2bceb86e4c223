/*
 * Moves a reward spot through waiting, offer and buff. Each setter stores the time left, and a
 * value below 0 ends that phase: the spot is announced, its offer withdrawn or its buff closed.
 * The timers live in the spot's stored record, while the manager supplies the settings, the events
 * and the list of running buffs.
 */
#include "services/rewards/RewardController.h"

#include "services/rewards/InteractableRVManager.h"

namespace Zorvik {

RewardController::RewardController(std::string spotId, RewardType rewardType, float respawnDelay, bool respawns)
    : StoredRewardController{.id = std::move(spotId), .type = rewardType, .respawnAuto = respawns} {
    StartOver();
    // Comes after StartOver, which would overwrite it with the type's delay.
    if (respawnDelay >= 0)
        currentRespawnDelay = respawnDelay;
}

void RewardController::SetCurrentRespawnDelay(float seconds) {
    // A delay already below 0 means the spot has appeared, so onRewardSpawned is not raised twice.
    if (currentRespawnDelay < 0 || InteractableRVManager::Instance()->currentBuffs.Contains(type))
        return;
    currentRespawnDelay = seconds;
    if (seconds >= 0)
        return;
    currentState = RewardState::Decay;
    InteractableRVManager::onRewardSpawned(id);
}

void RewardController::SetCurrentDecayDelay(float seconds) {
    if (currentDecayDelay < 0 || !isActive)
        return;
    currentDecayDelay = seconds;
    InteractableRVManager::onRewardDecayTimeUpdated(id, seconds);
    if (seconds >= 0)
        return;
    InteractableRVManager::onRewardDisable(id);
    TryRespawn();
}

void RewardController::SetCurrentBuffDuration(float seconds) {
    if (currentBuffDuration < 0)
        return;
    currentBuffDuration = seconds;
    if (seconds >= 0)
        return;
    InteractableRVManager::onRewardBuffEnd(id);
    // Waiting spots of this type cannot count down until the buff is off the list.
    InteractableRVManager::Instance()->currentBuffs.Remove(type);
    TryRespawn();
}

void RewardController::TryRespawn() {
    if (respawnAuto)
        StartOver();
    else
        InteractableRVManager::Instance()->DeleteSpot(id);
}

void RewardController::StartOver() {
    const RewardConfig& config = *InteractableRVManager::Instance()->GetRewardConfig(type);
    currentRespawnDelay = config.respawnDelay;
    currentDecayDelay = config.decayDelay;
    currentBuffDuration = config.buffDuration;
    isActive = config.isActiveByDefault;
    currentState = RewardState::Respawn;
}

} // namespace Zorvik
