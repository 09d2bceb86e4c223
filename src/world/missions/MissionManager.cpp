/*
 * Links the game's currency changes and its mission targets to the missions. Changes reported by
 * GameDatas become calls to Invoke on the two static currency events. Targets add and remove
 * themselves in a dictionary keyed by verb and context type, and a search for the nearest one
 * looks only under a single key. Searches around the player use a cached transform that is fetched
 * again once it is stale.
 */
#include "world/missions/MissionManager.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "world/entities/Entity.h"
#include "world/map/Map.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {

void MissionManager::OnLoad() {
    GameDatas::onCurrencyAdded.Add(this, &MissionManager::OnCurrencyGot);
    GameDatas::onCurrencyRemoved.Add(this, &MissionManager::OnCurrencySpent);
    // Comes last, so that both handlers are attached by the time loading is reported as done.
    m_loadingElement->EndLoading(true);
}

void MissionManager::OnCurrencyGot(CurrencyType type, uint64_t amount) {
    onCurrencyGot.Invoke(CurrencyContext(type, amount));
}

void MissionManager::OnCurrencySpent(CurrencyType type, uint64_t amount, CurrencyRemoveMode mode) {
    onCurrencySpent.Invoke(CurrencyContext(type, amount, mode));
}

Ref<Transform> MissionManager::PlayerTransform() {
    MissionManager& self = *Instance();
    // The reference can still be set while its object is being destroyed, so both cases count as
    // stale and lead to a new lookup on the current map.
    const bool isStale = !self.playerTransform || self.playerTransform->GetObject().IsBeingDestroyed();
    if (isStale && !self.SetupPlayerTransform())
        Log::Error("Player Transform is null, verify your set up  implementation in the mission manager");
    return self.playerTransform;
}

// With no map or no player entity this stores null, so the next call to PlayerTransform tries
// again.
Ref<Transform> MissionManager::SetupPlayerTransform() {
    const Ref<Map> map = Map::Current();
    playerTransform = map && map->playerEntity ? &map->playerEntity->GetTransform() : nullptr;
    return playerTransform;
}

bool MissionManager::AddMissionTarget(MissionTarget& target) {
    // The key is read from the target as it is now, and the set for a new key is created on first
    // use. RemoveMissionTarget builds the key again, so a target whose verb or context type had
    // changed would be looked for in the wrong set.
    return m_missionTargetDictionary[{target.verbType, target.context.contextType}].Add(target);
}

bool MissionManager::RemoveMissionTarget(MissionTarget& target) {
    auto* targets = m_missionTargetDictionary.Find(TargetKey(target.verbType, target.context.contextType));
    return targets && targets->Remove(target);
}

Ref<MissionTarget> MissionManager::GetNearestMissionTarget(VerbType verb, ContextType contextType,
                                                           const MissionEvent::Predicate& fits) const {
    // Tested before the player's transform is requested, so a search under a key that was never
    // used logs no error when there is no player.
    if (!m_missionTargetDictionary.Contains(TargetKey(verb, contextType)))
        return {};
    const auto fitsTarget = [&fits](const MissionTarget& target) { return fits(target.context); };
    return GetNearestMissionTarget(verb, contextType, fitsTarget, PlayerTransform()->Position());
}

Ref<MissionTarget> MissionManager::GetNearestMissionTarget(VerbType verb, ContextType contextType,
                                                           const std::function<bool(const MissionTarget&)>& fits,
                                                           Vec3 place) const {
    const auto* targets = m_missionTargetDictionary.Find(TargetKey(verb, contextType));
    if (!targets)
        return {};
    Ref<MissionTarget> nearest;
    float nearestDistance = 0;
    for (const Ref<MissionTarget>& target : *targets) {
        if (!target || target->GetObject().IsBeingDestroyed() || !fits(*target))
            continue;
        // Squared lengths sort as the real ones do and need no root: distances of 3 and 4 compare
        // as 9 and 16.
        const float distance = SqrLength(target->GetTransform().Position() - place);
        // The first candidate is taken whatever its distance, so the initial 0 is never compared.
        // The strict comparison keeps the earlier target on a tie.
        if (!nearest || distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Zorvik
