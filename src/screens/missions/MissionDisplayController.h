#pragma once

#include "engine/tween/Tween.h"
#include "progression/missions/MissionController.h"
#include "ui/windows/UICanvasParent.h"

namespace Zorvik {

class MissionDisplayController;
class ParticleSystem;
class RectTransformAnimation;
class SoundInfo;

/// One part of the mission card.
class MissionDisplayComponent : public Component {
public:
    /// At the start of each mission, and again when the card is unfrozen. An override calls its base first.
    virtual void Init(MissionDisplayController& display);
    virtual void OnUpdateMissionProgression(const MissionData&) {}
    virtual void BounceAndChangeToMissionDoneGOs() {}
    virtual void OnControllerNewTargetSelected() {}
    virtual void OnCurrencyNeedUpdated() {}
    /// The controller has no mission left, or was stopped: nothing that is under way may go on.
    virtual void OnControllerEnded() {}

protected:
    bool UpdateFrozen() const;
    const MissionData& CurrentMissionData() const;
    const MissionInfo& Info() const { return *CurrentMissionData().mission->missionInfo; }
    MissionController& Controller() const;

    Ref<MissionDisplayController> m_displayController;
};

/// The card of the running mission. It passes the controller's events on to its parts, pays the rewards and claims.
class MissionDisplayController : public UIElementBehaviour {
public:
    /// `m_displayComponents` may be left out: it is then every part on this object and below.
    void Describe(Fields& fields) override;

    const std::string& controllerKey() const { return m_controllerKey; }
    Ref<MissionController> controller() const { return m_controller; }
    const MissionData& CurrentMissionData() const { return m_currentMissionData; }
    /// A frozen card keeps showing the mission that it has finished.
    bool UpdateFrozen() const { return m_updateFrozen; }
    /// Unfreezing shows the running mission, and fills its gauge from empty.
    void FreezeUpdate(bool isFrozen);

    void FillDisplayComponents();
    /// Celebrates, and after a moment takes on the done look.
    void OnMissionProgressCompleted();
    void GiveRewardToPlayerAndInvokeFinishAction() const;

    static inline StaticEvent<MissionController&> onDisplayControllerInit;
    /// Set by a gauge, which then decides when the mission looks complete.
    Callback<> onMissionProgressCompleted;
    Ref<RectTransformAnimation> rectTfmAnim;

private:
    void OnLink() override;
    void OnCreate() override;
    void InitController(MissionController& started);
    void InitMission(const MissionData& data);
    void InitMissionComponents();
    void OnUpdateMissionProgression(const MissionData& data);
    void OnNewTargetSelected() const { TellParts(&MissionDisplayComponent::OnControllerNewTargetSelected); }
    void OnMissionCurrencyNeedChanged() const { TellParts(&MissionDisplayComponent::OnCurrencyNeedUpdated); }
    void OnMissionCompleted();
    void OnControllerEnded() const;
    void TryPlayDonePS() const;
    void BounceAndChangeToMissionDoneGOs() const;
    void TellParts(void (MissionDisplayComponent::*news)()) const;
    const CurrencyTable& Rewards() const { return m_currentMissionData.mission->missionInfo->rewards.currencyRewards; }

    std::vector<Ref<MissionDisplayComponent>> m_displayComponents;
    std::vector<Ref<SceneObject>> m_onlyActiveWhenMissionInProgressGOArray;
    std::vector<Ref<SceneObject>> m_onlyActiveWhenMissionDoneGOArray;
    bool m_bounceWhenDone = true;
    Ref<ParticleSystem> m_whenDonePS;
    Ref<SoundInfo> m_whenDoneSound;
    /// The `displayKey` of the controllers that it shows.
    std::string m_controllerKey;

    MissionData m_currentMissionData;
    Ref<MissionController> m_controller;
    bool m_updateFrozen = false;
    Tween m_pendingDoneLook;
};

} // namespace Zorvik
