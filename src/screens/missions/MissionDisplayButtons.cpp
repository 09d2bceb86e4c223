/*
 * Holds two parts of a mission card, one to claim the reward and one to lead the player to the
 * target. Both are driven by the calls that MissionDisplayController passes to its components. The
 * claim button is offered when the mission is done and hands the payout back to the display. The
 * hint either moves the camera or opens the UpgradePopup, depending on the mission's attributes.
 */
#include "screens/missions/MissionDisplayButtons.h"

#include "engine/Essentials.h"
#include "engine/ui/RectTransform.h"
#include "screens/upgrades/UpgradePopup.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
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
    // A frozen card keeps its button as it is. Unfreezing calls Init again, and the reset below
    // happens then. The base Init has to run first, because UpdateFrozen asks the display it
    // stores.
    if (UpdateFrozen())
        return;
    StopOffering();
    m_btn->SetObjectActive(false);
}

void MissionDisplayClaimButton::BounceAndChangeToMissionDoneGOs() {
    // Matches the display's own test: where there is no claim button or no reward, the display
    // finishes the mission by itself and nothing is left to click.
    m_btn->SetObjectActive(Controller().settings.useClaimRewardBtn && !Info().rewards.currencyRewards.empty());
    if (!GetObject().IsActive())
        return;
    m_btn->SetIsInteractable(true);
    // Drops an earlier reminder, so that a repeated call leaves one timer running.
    m_delayLoopBounce.Kill();
    const auto remind = [this] { m_displayController->rectTfmAnim->SetScaleLoopActive(true, true); };
    m_delayLoopBounce = Tween::DelayedCall(this, kReminderDelay, remind).SetRealTime();
}

void MissionDisplayClaimButton::OnClickClaimBtn() {
    // Comes before the payout so that the button takes no second click while the reward is being
    // given.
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
    // Set again at every Init, so a callback assigned from elsewhere lasts until the next mission
    // is shown.
    onClickHintMissionBtn = {this, &MissionDisplayHintButton::ShowHint};
    // The mission may already have a target, so the button is matched to it without waiting for
    // the next selection.
    OnControllerNewTargetSelected();
}

void MissionDisplayHintButton::OnControllerNewTargetSelected() {
    m_btn->SetObjectActive(bool(Controller().CurrentTarget()));
}

void MissionDisplayHintButton::ShowHint() const {
    const MissionAttributes guidance = Info().onValidateCurrencyNeed;
    // Without either upgrade flag the target is in the world, and moving the camera is the whole
    // hint.
    if (!HasAnyFlag(guidance, MissionAttributes::ShowUpgradeHelper | MissionAttributes::ShowUpgradePlayer))
        return Controller().FocusCamera();

    UIManager& windows = *UIManager::Instance();
    const Ref<UpgradePopup> popup = windows.GetPopup<UpgradePopup>();
    // The popup is already in front of the player, so it is neither opened again nor given a new
    // target.
    if (windows.HaveAnActivePopup() && windows.activePopup() == popup)
        return;
    const bool leadsToPlayerTab = HasAnyFlag(guidance, MissionAttributes::ShowUpgradePlayer);
    // Taken before the popup opens, because its list of new helpers may change once it is showing.
    const bool revealsHelpers = !leadsToPlayerTab && !popup->newHelperIndexList.empty();
    popup->SetNextOpeningOnPlayerTab(leadsToPlayerTab);
    // The tab has to be chosen before opening. If the popup does not open, the choice is taken
    // back, or a later opening by the player would land on the player tab.
    if (!windows.OpenPopup<UpgradePopup>())
        return popup->SetNextOpeningOnPlayerTab(false);
    // With new helpers to present, pointing at the target waits until their reveal is over; with
    // none, or on the player tab, it happens at once.
    if (revealsHelpers)
        popup->OnWorkerRevealCompleted.Add(this, &MissionDisplayHintButton::ShowTargetInPopup);
    else
        ShowTargetInPopup();
}

void MissionDisplayHintButton::ShowTargetInPopup() const {
    // Asked for again here because this can run after the reveal, when the mission may no longer
    // have a target.
    if (const Ref<MissionTarget> target = Controller().CurrentTarget()) {
        UIManager::Instance()->GetPopup<UpgradePopup>()->Init(
            HasAnyFlag(Info().onValidateCurrencyNeed, MissionAttributes::ShowUpgradePlayer),
            target->GetComponent<RectTransform>(), Controller().CurrencyNeedValidated());
    }
}

} // namespace Zorvik
