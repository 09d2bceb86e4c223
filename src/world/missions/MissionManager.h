#pragma once

#include "core/loading/LoadingElement.h"
#include "world/missions/MissionEvent.h"
#include "world/missions/VerbType.h"

namespace Zorvik {

class MissionTarget;

/// Turns the player's gains and losses into mission events, and knows every place that a mission can point at.
class MissionManager : public Manager<MissionManager> {
public:
    /// Absent, with an error logged, when there is no world.
    static Ref<Transform> PlayerTransform();
    Ref<Transform> SetupPlayerTransform();

    /// False if it was there already.
    bool AddMissionTarget(MissionTarget& target);
    /// False if it was not there.
    bool RemoveMissionTarget(MissionTarget& target);
    /// Of the targets whose context `fits` the mission, the nearest to the player; the older of two as near.
    Ref<MissionTarget> GetNearestMissionTarget(VerbType verb, ContextType contextType,
                                               const MissionEvent::Predicate& fits) const;
    /// Of the targets that pass `fits`, the nearest to a place; the older of two as near.
    Ref<MissionTarget> GetNearestMissionTarget(VerbType verb, ContextType contextType,
                                               const std::function<bool(const MissionTarget&)>& fits, Vec3 place) const;

    static inline MissionEvent onCurrencyGot{ContextType::Currency};
    static inline MissionEvent onCurrencySpent{ContextType::Currency};

protected:
    void OnLoad() override;

private:
    using TargetKey = std::pair<VerbType, ContextType>;

    void OnCurrencyGot(CurrencyType type, uint64_t amount);
    void OnCurrencySpent(CurrencyType type, uint64_t amount, CurrencyRemoveMode mode);

    OrderedMap<TargetKey, OrderedSet<Ref<MissionTarget>>> m_missionTargetDictionary;
    Ref<Transform> playerTransform;
};

} // namespace Zorvik
