/*
 * Moves the mission card between its poses as missions start and end. It listens for display
 * controllers being set up and subscribes to those whose key matches its card. A mission differing
 * from the last one starts the Present routine, which hides the old card, unfreezes it out of
 * sight, shows it large and then settles it. When all missions are completed, the routine is
 * stopped and the card hidden.
 */
#include "screens/missions/MissionTopCanvas.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "screens/missions/MissionDisplayController.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void MissionTopCanvas::Describe(Fields& fields) {
    AUITopCanvas::Describe(fields);
    fields.Required("m_missionDisplay", m_missionDisplay);
}

void MissionTopCanvas::OnCreate() {
    MissionDisplayController::onDisplayControllerInit.Add(this, &MissionTopCanvas::InitController);
}

void MissionTopCanvas::InitController(MissionController& controller) {
    if (controller.settings.displayKey != m_missionDisplay->controllerKey())
        return;
    controller.onMissionInit.Add(this, &MissionTopCanvas::ShowNewObjective);
    controller.onAllMissionCompleted.Add(this, &MissionTopCanvas::OnAllMissionCompleted);
}

void MissionTopCanvas::ShowNewObjective(const MissionData& data) {
    SetObjectActive(true);
    SetCanvasEnable(true);
    // The exchange stores the new mission while comparing it with the old one, so a repeated
    // report of the same mission does not restart the presentation.
    if (data.mission != std::exchange(m_currentMission, data.mission)) {
        m_presentation.Stop();
        m_presentation = StartRoutine(Present());
    } else if (!m_visible) {
        GoToPose(kShown);
    }
}

Routine MissionTopCanvas::Present() {
    // The settings are copied because the routine uses them again after several waits.
    const MissionControllerSettings settings = m_missionDisplay->controller()->settings;
    if (m_visible) {
        GoToPose(kGone, settings.topCanvasHideDuration());
        co_await RealSeconds(settings.topCanvasDelayAfterHidingPreviousMission());
    }
    ResetToHiddenState();
    // Unfreezing rewrites the card with the running mission, so it has to wait until the old card
    // has gone.
    m_missionDisplay->FreezeUpdate(false);
    co_await NextFrame();

    GoToPose(kFocus, settings.topCanvasShowDuration());
    m_missionDisplay->rectTfmAnim->DoPunchScale();
    // GoToPose does not wait for its move, so this time includes the zoom itself as well as the
    // rest in the middle.
    co_await RealSeconds(settings.topCanvasZoomFocusTotalDuration());
    GoToPose(kShown, settings.topCanvasShowDuration());
}

void MissionTopCanvas::GoToPose(CardPose pose, std::optional<float> duration) {
    m_lastIndex = pose;
    m_visible = pose == kFocus || pose == kShown;
    AnnounceOverTheWorld();
    m_rectVisbility->SetPosIndex(pose, duration);
}

void MissionTopCanvas::AnnounceOverTheWorld() const {
    // Presented in the middle, the card lies over the world for its moment, and the bubbles there stay where they are
    // rather than being pushed off the screen; in its corner, they keep clear of it.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->covers = m_lastIndex == kFocus;
}

void MissionTopCanvas::SetVisible(bool visible, std::optional<float> duration, float delay,
                                  const Callback<>& onFinish) {
    // The order of the poses matters here. Before the card has settled, it switches between
    // kHidden and kFocus; afterwards between kShown and kGone. Hiding from kShown thus gives
    // kGone, and showing again returns to kShown.
    if (m_lastIndex < kShown)
        m_lastIndex = visible ? kFocus : kHidden;
    else
        m_lastIndex = visible ? kShown : kGone;
    AnnounceOverTheWorld();
    PrepareVisibility(visible);
    m_rectVisbility->SetPosIndex(m_lastIndex, duration, delay, onFinish);
}

void MissionTopCanvas::OnAllMissionCompleted() {
    // A presentation left running would bring the card back after it was hidden.
    m_presentation.Stop();
    SetVisible(false);
    // With nothing remembered, the next mission counts as new, even if it is the same one.
    m_currentMission = nullptr;
}

} // namespace Zorvik
