#pragma once

#include "progression/missions/MissionController.h"
#include "ui/windows/AUITopCanvas.h"

namespace Zorvik {

class MissionDisplayController;

/// Holds the mission card, and presents each new mission large before it settles in its corner.
class MissionTopCanvas : public AUITopCanvas {
public:
    void Describe(Fields& fields) override;
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinish = {}) override;
    void ResetToHiddenState() override { GoToPose(kHidden, 0.0f); }

    void ShowNewObjective(const MissionData& data);
    /// Plays the presentation for `m_debugMissionData`, to try the poses out. The card keeps what it shows.
    void ShowMissionDebug() { ShowNewObjective(m_debugMissionData); }
    /// The card's own hint button does the work.
    void OnMissionHintButtonClicked() const {}

    MissionData m_debugMissionData;

private:
    /// The poses of the animator.
    enum CardPose { kHidden, kFocus, kShown, kGone };

    void OnCreate() override;
    void InitController(MissionController& controller);
    void OnAllMissionCompleted();
    Routine Present();
    void GoToPose(CardPose pose, std::optional<float> duration = {});
    /// Whether the card is meant to lie over the world, as it is while presented in the middle.
    void AnnounceOverTheWorld() const;

    Ref<MissionDisplayController> m_missionDisplay;

    CardPose m_lastIndex = kHidden;
    RoutineHandle m_presentation;
    /// The one presented last.
    const MissionLibrairy::Mission* m_currentMission = nullptr;
};

} // namespace Zorvik
