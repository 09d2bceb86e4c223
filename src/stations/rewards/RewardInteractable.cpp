/*
 * Runs a reward offer from an entity standing still in the zone to the closing of the video popup.
 * InitReward stores what the popup will need, Interact stops the entity's movement and hands those
 * values over, and OnPopupClosed lets it move again.
 */
#include "stations/rewards/RewardInteractable.h"

#include "engine/Essentials.h"
#include "screens/rewards/RewardedVideoPopup.h"
#include "ui/windows/UIManager.h"
#include "world/entities/Entity.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {
namespace {

constexpr float kVisitedScale = 1.25f;
constexpr float kScaleDuration = 0.3f;

} // namespace

void RewardInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_scaleOnEnterZoneTfm", m_scaleOnEnterZoneTfm);
}

void RewardInteractable::InitReward(const Callback<>& onRewardCollected, const std::string& rvId, RewardType type) {
    Init();
    m_onRewardCollected = onRewardCollected;
    m_rvId = rvId;
    m_rewardType = type;
}

bool RewardInteractable::InteractPredicate(Entity& entity) {
    return !m_isOpen && !entity.movement()->IsMoving();
}

void RewardInteractable::Interact(InteractData& data) {
    m_isOpen = true;
    m_currentEntity = data.entity;
    m_currentEntity->movement()->AllowMovement(false);
    const Ref<RewardedVideoPopup> popup = UIManager::Instance()->OpenPopup<RewardedVideoPopup>();
    if (!popup)
        return;
    popup->Init(m_onRewardCollected, m_rvId, m_rewardType);
    popup->onWindowClosed.Add(this, &RewardInteractable::OnPopupClosed);
}

void RewardInteractable::OnPopupClosed() {
    // Empties m_currentEntity as it frees it, so a second call would not touch the movement again.
    if (const Ref<Entity> entity = std::exchange(m_currentEntity, nullptr))
        entity->movement()->AllowMovement(true);
    // Interact subscribes at each opening, so without this the handlers would pile up on a popup
    // that is used again.
    UIManager::Instance()->GetPopup<RewardedVideoPopup>()->onWindowClosed.RemoveAll(this);
}

void RewardInteractable::OnActorZoneEnter(Entity&) {
    ScaleTo(kVisitedScale);
}

void RewardInteractable::OnActorZoneExit(Entity&) {
    ScaleTo(1);
    // Cleared here and not when the popup closes, or a player still standing in the zone could
    // open it again at once.
    m_isOpen = false;
}

void RewardInteractable::ScaleTo(float scale) {
    m_scaleTween.Kill();
    m_scaleTween = Tween::Scale(m_scaleOnEnterZoneTfm, scale, kScaleDuration);
}

} // namespace Zorvik
