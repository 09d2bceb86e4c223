#include "screens/missions/MissionDisplayButtons.h"

#include "engine/Essentials.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/ZorvikButton.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

/// Real seconds after which an unclaimed card starts to bounce.
constexpr float kReminderDelay = 2;

} // namespace

void MissionDisplayClaimButton::Describe(Fields& fields) {
    fields.Required("m_btn", m_btn);
}

void MissionDisplayClaimButton::OnCreate() {
    m_btn->onClick.Add(this, &MissionDisplayClaimButton::OnClickClaimBtn);
}

void MissionDisplayClaimButton::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    if (UpdateFrozen())
        return;
    StopOffering();
    m_btn->SetObjectActive(false);
}

void MissionDisplayClaimButton::BounceAndChangeToMissionDoneGOs() {
    m_btn->SetObjectActive(Controller().settings.useClaimRewardBtn && !Info().rewards.currencyRewards.empty());
    if (!GetObject().IsActive())
        return;
    m_btn->SetIsInteractable(true);
    m_delayLoopBounce.Kill();
    const auto remind = [this] { m_displayController->rectTfmAnim->SetScaleLoopActive(true, true); };
    m_delayLoopBounce = Tween::DelayedCall(this, kReminderDelay, remind).SetRealTime();
}

void MissionDisplayClaimButton::OnClickClaimBtn() {
    StopOffering();
    m_displayController->GiveRewardToPlayerAndInvokeFinishAction();
}

void MissionDisplayClaimButton::StopOffering() const {
    m_btn->SetIsInteractable(false);
    m_delayLoopBounce.Kill();
    // A controller can end before it has had a mission to show.
    if (m_displayController)
        m_displayController->rectTfmAnim->SetScaleLoopActive(false, true);
}

void MissionDisplayHintButton::Describe(Fields& fields) {
    fields.Required("m_btn", m_btn);
}

void MissionDisplayHintButton::OnCreate() {
    m_btn->onClick.Add(this, &MissionDisplayHintButton::OnClickHintMissionBtn);
}

void MissionDisplayHintButton::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    onClickHintMissionBtn = {this, &MissionDisplayHintButton::ShowHint};
    OnControllerNewTargetSelected();
}

void MissionDisplayHintButton::OnControllerNewTargetSelected() {
    m_btn->SetObjectActive(bool(Controller().CurrentTarget()));
}

void MissionDisplayHintButton::ShowHint() const {
    const MissionAttributes inUpgradePopup = MissionAttributes::ShowUpgradeHelper | MissionAttributes::ShowUpgradePlayer;
    if (!HasAnyFlag(Info().onValidateCurrencyNeed, inUpgradePopup))
        Controller().FocusCamera();
}

} // namespace Zorvik
