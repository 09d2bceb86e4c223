#pragma once

#include "core/save/StoredRewardController.h"
#include "engine/tween/Tween.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

/// The offer of a reward spot: it opens the video popup for a player who stops in it, once per visit.
class RewardInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void InitReward(const Callback<>& onRewardCollected, const std::string& rvId, RewardType type);

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity&) override { return true; }
    void OnActorZoneEnter(Entity& entity) override;
    void OnActorZoneExit(Entity& entity) override;

private:
    void ScaleTo(float scale);
    void OnPopupClosed();

    Ref<Transform> m_scaleOnEnterZoneTfm;

    std::string m_rvId;
    RewardType m_rewardType = RewardType::Soft;
    Callback<> m_onRewardCollected;
    bool m_isOpen = false;
    Ref<Entity> m_currentEntity;
    Tween m_scaleTween;
};

} // namespace Zorvik
