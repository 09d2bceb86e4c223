/*
 * Shows and hides the offer of one reward spot as InteractableRVManager announces events for its
 * id. A spawn scales the offer up and gives its RewardInteractable CollectReward as the callback,
 * which goes on to the popup. The subclass decides in CollectReward what the reward does, while
 * the watch event separately hides the offer through SetVisible.
 */
#include "stations/rewards/RewardSpawners.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "engine/physics/Collider.h"
#include "services/rewards/InteractableRVManager.h"
#include "stations/rewards/RewardInteractable.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "world/entities/Entity.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

constexpr float kScaleDuration = 0.5f;
/// How long a collected reward stays for its flourish.
constexpr float kCollectedDelay = 0.4f;

CurrencyType CurrencyOf(RewardType type) {
    if (type == RewardType::Soft)
        return Currency::CurrentWorldMoney();
    // Whatever is neither Soft nor Wood counts as Stone, so a new reward type that pays something
    // else needs its own case.
    return type == RewardType::Wood ? CurrencyType::Wood : CurrencyType::Stone;
}

} // namespace

void ARewardSpawner::Describe(Fields& fields) {
    fields.Required("m_rvId", m_rvId);
    fields("m_rewardType", m_rewardType);
    fields.Required("m_premiumRewardInteractable", m_premiumRewardInteractable);
    fields.Required("m_collider", m_collider);
    fields.Required("m_toolScaleAnim", m_toolScaleAnim);
    fields.Required("m_glowScaleAnim", m_glowScaleAnim);
}

void ARewardSpawner::OnCreate() {
    // Starts at scale 0, so the first show has something to grow from.
    m_premiumRewardInteractable->GetTransform().SetLocalScale(0);
    m_premiumRewardInteractable->SetObjectActive(false);
    m_collider->SetEnabled(true);
    InteractableRVManager::onRewardSpawned.Add(this, &ARewardSpawner::OnRewardSpawned);
    InteractableRVManager::onRewardDisable.Add(this, &ARewardSpawner::OnRewardDisable);
    InteractableRVManager::onRewardWatch.Add(this, &ARewardSpawner::OnCollectReward);
    InteractableRVManager::onRewardBuffEnd.Add(this, &ARewardSpawner::CancelReward);
}

void ARewardSpawner::OnRewardSpawned(const std::string& id) {
    // The events are shared by all spawners, so each one picks out its own id.
    if (id != m_rvId)
        return;
    SetVisible(true, kScaleDuration, 0);
    m_premiumRewardInteractable->InitReward({this, &ARewardSpawner::CollectReward}, m_rvId, m_rewardType);
}

void ARewardSpawner::OnRewardDisable(const std::string& id) {
    if (id == m_rvId)
        SetVisible(false, kScaleDuration, 0);
}

void ARewardSpawner::OnCollectReward(const std::string& id) {
    if (id == m_rvId)
        SetVisible(false, kScaleDuration, kCollectedDelay);
}

// The object has to be active before it grows and may go inactive only after it has shrunk, so the
// two switches sit at opposite ends of the tween. The collider doesn't wait for the delay or the
// animation.
void ARewardSpawner::SetVisible(bool visible, float duration, float delay, const Callback<>& onAnimationFinished) {
    m_collider->SetEnabled(visible);
    if (visible)
        m_premiumRewardInteractable->SetObjectActive(true);
    const auto finish = [this, visible, onAnimationFinished] {
        // Runs while the object is still active, even after a hide.
        onAnimationFinished();
        if (!visible)
            m_premiumRewardInteractable->SetObjectActive(false);
    };
    // Show and hide share one tween, so the later call takes over from one still running.
    m_scaleTween.Kill();
    m_scaleTween = Tween::Scale(m_premiumRewardInteractable->GetTransform(), visible ? 1.0f : 0.0f, duration)
                       .SetDelay(delay)
                       .SetRealTime()
                       .OnComplete({this, finish});
}

void ARewardSpawner::Celebrate() const {
    m_glowScaleAnim->DoPunchScale();
    m_toolScaleAnim->DoScale();
}

void CurrencyRewardSpawner::CollectReward() {
    Celebrate();
    const auto* config = InteractableRVManager::Instance()->GetRewardConfig<CurrencyRewardConfig>(m_rewardType);
    const CurrencyType currency = CurrencyOf(m_rewardType);
    // Comes after the flourish, which therefore plays even when there is no config or no definite
    // currency to send.
    if (!config || currency == CurrencyType::AnyMoney)
        return;
    UIFlyToTargetManager::Instance()->Spawn(Map::Current()->playerEntity->GetTransform(), currency,
                                            config->GetReward());
}

} // namespace Zorvik
