#pragma once

#include "core/save/StoredRewardController.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class RectTransformAnimation;
class RewardInteractable;

/// Where a reward spot stands: it shows and hides the offer as the controller with its id says.
class ARewardSpawner : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    virtual void OnRewardSpawned(const std::string& id);
    virtual void OnRewardDisable(const std::string& id);
    /// The video has paid out.
    virtual void CollectReward() = 0;
    /// The buff of the spot with that id has ended.
    virtual void CancelReward(const std::string& id) = 0;
    /// On real time.
    virtual void SetVisible(bool visible, float duration, float delay, const Callback<>& onAnimationFinished = {});
    /// The flourish of a collected reward.
    void Celebrate() const;

    RewardType m_rewardType = RewardType::Soft;

private:
    void OnCollectReward(const std::string& id);

    std::string m_rvId;
    Ref<RewardInteractable> m_premiumRewardInteractable;
    Ref<Collider> m_collider;
    Ref<RectTransformAnimation> m_toolScaleAnim;
    Ref<RectTransformAnimation> m_glowScaleAnim;
    Tween m_scaleTween;
};

/// A spot that pays money, wood or stone.
class CurrencyRewardSpawner final : public ARewardSpawner {
private:
    void CollectReward() override;
    void CancelReward(const std::string&) override {}
};

/// A spot that makes the tools stronger. The buff itself is the manager's.
class ToolDamageRewardSpawner final : public ARewardSpawner {
private:
    void CollectReward() override { Celebrate(); }
    void CancelReward(const std::string&) override {}
};

} // namespace Zorvik
