/*
 * Ties a mission card to the controller whose display key matches its own, and relays that
 * controller's events to the card's components. The components reach the controller and the
 * mission data back through this display. On completion, particles and sound come first, then
 * after a delay the done look, and last the reward, paid at once or on the claim button's click.
 * The mission data is stored here and shared by all parts.
 */
#include "screens/missions/MissionDisplayController.h"

#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManager.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/flying/UIFlyToTargetManager.h"

namespace Zorvik {

void MissionDisplayComponent::Init(MissionDisplayController& display) {
    // The helpers below go through this reference, so an override of Init has to call this one
    // before using them.
    m_displayController = display;
}

bool MissionDisplayComponent::UpdateFrozen() const {
    return m_displayController->UpdateFrozen();
}

const MissionData& MissionDisplayComponent::CurrentMissionData() const {
    return m_displayController->CurrentMissionData();
}

MissionController& MissionDisplayComponent::Controller() const {
    return *m_displayController->controller();
}

void MissionDisplayController::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_displayComponents", m_displayComponents);
    fields("m_onlyActiveWhenMissionInProgressGOArray", m_onlyActiveWhenMissionInProgressGOArray);
    fields("m_onlyActiveWhenMissionDoneGOArray", m_onlyActiveWhenMissionDoneGOArray);
    fields.Required("rectTfmAnim", rectTfmAnim);
    fields("m_bounceWhenDone", m_bounceWhenDone);
    fields("m_whenDonePS", m_whenDonePS);
    fields("m_whenDoneSound", m_whenDoneSound);
    fields.Required("m_controllerKey", m_controllerKey);
}

void MissionDisplayController::OnLink() {
    // A list that was filled in beforehand is kept; the search is for cards that have none.
    if (m_displayComponents.empty())
        FillDisplayComponents();
}

void MissionDisplayController::FillDisplayComponents() {
    // Inactive children are included, since a part may be hidden at the time of linking and still
    // need its Init later.
    m_displayComponents = GetComponentsInChildren<MissionDisplayComponent>(Inactive::Include);
}

void MissionDisplayController::OnCreate() {
    UIElementBehaviour::OnCreate();
    MissionController::onMissionControllerStart.Add(this, &MissionDisplayController::InitController);
}

void MissionDisplayController::InitController(MissionController& started) {
    // The start event is shared by all controllers, so each display hears every start and picks
    // its own by key.
    if (started.settings.displayKey != m_controllerKey)
        return;
    m_controller = started;
    started.onMissionInit.Add(this, &MissionDisplayController::InitMission);
    started.onNewTargetSelected.Add(this, &MissionDisplayController::OnNewTargetSelected);
    started.onMissionProgress.Add(this, &MissionDisplayController::OnUpdateMissionProgression);
    started.onMissionCompleted.Add(this, &MissionDisplayController::OnMissionCompleted);
    started.onMissionCurrencyNeedChange.Add(this, &MissionDisplayController::OnMissionCurrencyNeedChanged);
    started.onAllMissionCompleted.Add(this, &MissionDisplayController::OnControllerEnded);
    // Comes last, when m_controller is set and the subscriptions are in place, so that whoever is
    // told can rely on both.
    onDisplayControllerInit(started);
}

void MissionDisplayController::InitMission(const MissionData& data) {
    // Stored before the parts are initialised, as they read the mission through this display.
    m_currentMissionData = data;
    InitMissionComponents();
}

void MissionDisplayController::InitMissionComponents() {
    // Undoes the done look of the mission before.
    ObjectsExtensions::SetActive(m_onlyActiveWhenMissionInProgressGOArray, true);
    ObjectsExtensions::SetActive(m_onlyActiveWhenMissionDoneGOArray, false);
    for (const Ref<MissionDisplayComponent>& part : m_displayComponents)
        part->Init(*this);
}

void MissionDisplayController::OnUpdateMissionProgression(const MissionData& data) {
    for (const Ref<MissionDisplayComponent>& part : m_displayComponents)
        part->OnUpdateMissionProgression(data);
    // Stored after the parts have been told, so a part that compares the new data with the
    // display's has to do it inside its handler. On the way from FreezeUpdate both are the same
    // object.
    m_currentMissionData = data;
}

void MissionDisplayController::FreezeUpdate(bool isFrozen) {
    // Freezing does not hold back events: the data goes on being stored and the parts are still
    // called, and each part checks UpdateFrozen for itself. On release they are set up again and
    // given the latest data, which catches up on what they skipped.
    m_updateFrozen = isFrozen;
    if (isFrozen)
        return;
    InitMissionComponents();
    OnUpdateMissionProgression(m_currentMissionData);
}

void MissionDisplayController::TellParts(void (MissionDisplayComponent::*news)()) const {
    // Calling through a pointer to a virtual method still reaches each part's own override.
    for (const Ref<MissionDisplayComponent>& part : m_displayComponents)
        (*part.*news)();
}

void MissionDisplayController::OnMissionCompleted() {
    // With something bound to onMissionProgressCompleted, this method does nothing, and the done
    // sequence has to be started from elsewhere.
    if (!onMissionProgressCompleted)
        OnMissionProgressCompleted();
}

void MissionDisplayController::OnControllerEnded() const {
    // A done look still waiting would otherwise change the card, and perhaps pay out, after the
    // controller had ended.
    m_pendingDoneLook.Kill();
    TellParts(&MissionDisplayComponent::OnControllerEnded);
}

void MissionDisplayController::OnMissionProgressCompleted() {
    TryPlayDonePS();
    if (m_whenDoneSound)
        SoundManager::Instance()->PlaySound(m_whenDoneSound);
    // Particles and sound have started already; only the change of look waits. It runs on real
    // time, so a slowed or paused game does not stretch the delay.
    m_pendingDoneLook = Tween::DelayedCall(this, m_controller->settings.delayBeforeShowingRewards(),
                                           &MissionDisplayController::BounceAndChangeToMissionDoneGOs)
                            .SetRealTime();
}

void MissionDisplayController::TryPlayDonePS() const {
    if (m_whenDonePS)
        m_whenDonePS->Restart();
}

void MissionDisplayController::BounceAndChangeToMissionDoneGOs() const {
    const bool usesButton = m_controller->settings.useClaimRewardBtn;
    // With a claim button the done objects replace the progress ones; without it both stay on
    // together.
    ObjectsExtensions::SetActive(m_onlyActiveWhenMissionInProgressGOArray, !usesButton);
    ObjectsExtensions::SetActive(m_onlyActiveWhenMissionDoneGOArray, true);
    TellParts(&MissionDisplayComponent::BounceAndChangeToMissionDoneGOs);
    if (m_bounceWhenDone)
        rectTfmAnim->DoPunchScale();
    // A reward of 50 coins waits for the click if the claim button is in use and is paid here if
    // it is not. A mission without rewards also finishes here, since the claim button stays hidden
    // for it.
    if (Rewards().empty() || !usesButton)
        GiveRewardToPlayerAndInvokeFinishAction();
}

void MissionDisplayController::GiveRewardToPlayerAndInvokeFinishAction() const {
    const MissionControllerSettings& settings = m_controller->settings;
    const CurrencyFlight flight{.minLifeTime = settings.flyingParticleRewardLifeTimeX(),
                                .maxLifeTime = settings.flyingParticleRewardLifeTimeY()};
    // One flight is spawned for each currency, starting from this card.
    for (const auto& [currency, amount] : Rewards())
        UIFlyToTargetManager::Instance()->Spawn(GetTransform(), currency, amount, flight);
    // Raised after the flights have been spawned. With no rewards the loop does nothing and the
    // controller is still told, so the mission can be finished.
    m_controller->onMissionRewardClaimed.Invoke();
}

} // namespace Zorvik
