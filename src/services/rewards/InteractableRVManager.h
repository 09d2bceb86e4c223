#pragma once

#include "core/loading/LoadingElement.h"
#include "engine/base/OrderedMap.h"
#include "services/rewards/RewardConfig.h"
#include "services/rewards/RewardController.h"

#include <memory>

namespace Zorvik {

/// Runs the timers of all reward spots, whichever world they stand in, and knows which buffs are on.
class InteractableRVManager final : public Manager<InteractableRVManager> {
public:
    using Controller = std::shared_ptr<RewardController>;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Null unless the type's settings are a `T`.
    template <class T = RewardConfig>
    const T* GetRewardConfig(RewardType type) const {
        return dynamic_cast<const T*>(FindConfig(type));
    }
    /// What a tool's damage is multiplied by: 1 without the buff.
    float ToolDamageMultiplier() const;

    /// Starts a spot and records it in the save, unless it is recorded already.
    void CreateSpot(const std::string& id, RewardType type, float respawnDelay, bool respawnAuto);
    /// Takes a spot out of play and out of the save.
    void DeleteSpot(const std::string& id);
    /// The spot's video has paid out.
    void OnRvWatched(const std::string& id, RewardType type);
    /// Lets a spot's offer run out, where its type does not by default.
    void ActivateController(const std::string& id, const Callback<>& onClick);

    static inline StaticEvent<const std::string&> onRewardSpawned;
    /// The offer has run out.
    static inline StaticEvent<const std::string&> onRewardDisable;
    static inline StaticEvent<const std::string&> onRewardWatch;
    static inline StaticEvent<const std::string&, RewardType> onRewardBuffStart;
    static inline StaticEvent<const std::string&> onRewardBuffEnd;
    /// With the seconds left.
    static inline StaticEvent<const std::string&, float> onRewardDecayTimeUpdated;
    static inline StaticEvent<const std::string&, const Callback<>&> onRewardActivated;

    CurrencyRewardConfig softRewardConfig;
    CurrencyRewardConfig woodRewardConfig;
    CurrencyRewardConfig rockRewardConfig;
    ToolDamageRewardConfig toolDamageRewardConfig;
    std::vector<Controller> rewardControllers;
    OrderedMap<std::string, Controller> rewardControllerDictionary;
    OrderedMap<RewardType, Controller> currentBuffs;
    /// Stops every timer.
    bool freezeUpdate = false;

private:
    void OnLoad() override;
    void OnUpdate() override;
    const RewardConfig* FindConfig(RewardType type) const;
    void RestoreSpots();
    void StartController(const StoredRewardController& record);
    void TryStartBuff(const Controller& controller);
};

} // namespace Zorvik
