#pragma once

#include "screens/missions/MissionDisplayController.h"

namespace Zorvik {

class ZorvikButton;

/// Lets the player take the reward himself, where the controller's settings ask for that.
class MissionDisplayClaimButton : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;
    void BounceAndChangeToMissionDoneGOs() override;
    void OnControllerEnded() override { StopOffering(); }

private:
    void OnCreate() override;
    void OnClickClaimBtn();
    void StopOffering() const;

    Ref<ZorvikButton> m_btn;
    Tween m_delayLoopBounce;
};

/// Shows where the mission's target is.
class MissionDisplayHintButton : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;
    void OnControllerNewTargetSelected() override;

    Callback<> onClickHintMissionBtn;

private:
    void OnCreate() override;
    void OnClickHintMissionBtn() const { onClickHintMissionBtn(); }
    void ShowHint() const;
    void ShowTargetInPopup() const;

    Ref<ZorvikButton> m_btn;
};

/// The hint button of the main quest's card.
class MissionHintButton final : public MissionDisplayHintButton {};

} // namespace Zorvik
