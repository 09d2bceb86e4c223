/*
 * Runs the reward spots, each as a controller that counts down through buff, decay and respawn.
 * Every spot has a record in the save, from which RestoreSpots rebuilds its controller after a
 * launch, and a controller held in both a list for updating and a dictionary for lookup by id.
 * Watching a rewarded video either starts a buff, at most one per reward type, or sends the spot
 * to respawn.
 */
#include "services/rewards/InteractableRVManager.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "services/ads/AdsManager.h"

namespace Zorvik {
namespace {

/// In real seconds: long enough for the world, and so the spawners, to be there.
constexpr float kRestoreDelay = 5;

// Takes the time off the one timer that belongs to the current state, through the controller's
// setters.
void Advance(RewardController& controller, float seconds) {
    switch (controller.currentState) {
    case RewardController::RewardState::Buff:
        return controller.SetCurrentBuffDuration(controller.CurrentBuffDuration() - seconds);
    case RewardController::RewardState::Decay:
        return controller.SetCurrentDecayDelay(controller.CurrentDecayDelay() - seconds);
    case RewardController::RewardState::Respawn:
        // The respawn timer stands still while no rewarded video is available, so a spot does not
        // come back with nothing to offer.
        if (AdsManager::rewardedIsAvailable())
            controller.SetCurrentRespawnDelay(controller.CurrentRespawnDelay() - seconds);
    }
}

} // namespace

void InteractableRVManager::Describe(Fields& fields) {
    fields.Required("softRewardConfig", softRewardConfig);
    fields.Required("woodRewardConfig", woodRewardConfig);
    fields.Required("rockRewardConfig", rockRewardConfig);
    fields.Required("toolDamageRewardConfig", toolDamageRewardConfig);
}

void InteractableRVManager::Check(ContentCheck& check) {
    LoadingOwner::Check(check);
    if (softRewardConfig.reward.empty() || woodRewardConfig.reward.empty() || rockRewardConfig.reward.empty())
        check.Error("a currency reward needs at least one amount");
}

void InteractableRVManager::OnLoad() {
    // Real time, so that a pause of the game clock does not hold the spots back. Loading ends at
    // once and does not wait for them.
    Tween::DelayedCall(this, kRestoreDelay, [this] { RestoreSpots(); }).SetRealTime();
    m_loadingElement->EndLoading(true);
}

void InteractableRVManager::RestoreSpots() {
    for (const auto& [id, record] : GameDatas::current().meta.availableRvs) {
        if (FindConfig(record.type))
            StartController(record);
        else
            Log::Warning(this, "The saved reward spot {} is of no known type", id);
    }
}

void InteractableRVManager::OnUpdate() {
    if (freezeUpdate)
        return;
    // Goes from the last to the first, so 3 controllers are visited as 2, 1, 0. If the current one
    // is deleted during its update, the lower indexes stay valid.
    for (size_t i = rewardControllers.size(); i-- > 0;) {
        // A copy of the shared pointer keeps the controller alive until Advance returns, even if
        // it is taken off the list meanwhile.
        const Controller controller = rewardControllers[i];
        Advance(*controller, Time::Delta());
    }
}

const RewardConfig* InteractableRVManager::FindConfig(RewardType type) const {
    switch (type) {
    case RewardType::Soft:
        return &softRewardConfig;
    case RewardType::ToolDamage:
        return &toolDamageRewardConfig;
    case RewardType::Wood:
        return &woodRewardConfig;
    case RewardType::Stone:
        return &rockRewardConfig;
    }
    return nullptr;
}

float InteractableRVManager::ToolDamageMultiplier() const {
    return currentBuffs.Contains(RewardType::ToolDamage) ? toolDamageRewardConfig.damageMultiplier : 1;
}

void InteractableRVManager::CreateSpot(const std::string& id, RewardType type, float respawnDelay, bool respawnAuto) {
    const StoredRewardController record = RewardController(id, type, respawnDelay, respawnAuto);
    // Does nothing if the save already has this id: that spot keeps its saved record, and
    // RestoreSpots starts it.
    if (GameDatas::current().meta.availableRvs.Add(id, record))
        StartController(record);
}

void InteractableRVManager::StartController(const StoredRewardController& record) {
    // Only the id, type, respawn delay and respawnAuto are taken over, so a buff that was running
    // is not resumed.
    const auto controller =
        std::make_shared<RewardController>(record.id, record.type, record.currentRespawnDelay, record.respawnAuto);
    // The dictionary refuses a second controller for an id, which keeps the list free of
    // duplicates when a spot created before RestoreSpots is met again there.
    if (rewardControllerDictionary.Add(record.id, controller))
        rewardControllers.push_back(controller);
}

void InteractableRVManager::DeleteSpot(const std::string& id) {
    GameDatas::current().meta.availableRvs.Remove(id);
    // The list is searched by pointer, so this must come before the dictionary entry goes. An
    // unknown id gives null, which matches nothing in the list.
    std::erase(rewardControllers, rewardControllerDictionary.ValueOr(id));
    rewardControllerDictionary.Remove(id);
}

void InteractableRVManager::OnRvWatched(const std::string& id, RewardType) {
    onRewardWatch(id);
    // Looked up after the event, so a spot that a handler has deleted is not acted on.
    const Controller controller = rewardControllerDictionary.ValueOr(id);
    if (!controller)
        return;
    if (controller->currentBuffDuration > 0)
        TryStartBuff(controller);
    else
        controller->TryRespawn();
}

void InteractableRVManager::TryStartBuff(const Controller& controller) {
    // A second spot of the same type refills the running buff instead of stacking. With a
    // buffDuration of 60 and 10 left, the timer goes to 60, not 70, and the second spot goes
    // straight to respawn.
    if (const Controller running = currentBuffs.ValueOr(controller->type)) {
        running->SetCurrentBuffDuration(FindConfig(controller->type)->buffDuration);
        controller->TryRespawn();
        return;
    }
    // Entered before the event is raised, so that a handler that asks for ToolDamageMultiplier
    // already gets the buffed value.
    currentBuffs.Add(controller->type, controller);
    controller->currentState = RewardController::RewardState::Buff;
    onRewardBuffStart(controller->id, controller->type);
}

void InteractableRVManager::ActivateController(const std::string& id, const Callback<>& onClick) {
    if (const Controller controller = rewardControllerDictionary.ValueOr(id)) {
        controller->isActive = true;
        onRewardActivated(id, onClick);
    }
}

} // namespace Zorvik
