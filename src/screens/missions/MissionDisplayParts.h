#pragma once

#include "screens/missions/MissionDisplayController.h"

namespace Zorvik {

class CounterDisplay;
class CurrencyDisplay;
class Graphic;
class Image;
class Text;

/// The mission's title.
class MissionDisplayTitle : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;

private:
    Ref<Text> m_txt;
};

/// The picture of what the mission is about.
class MissionDisplayIcon : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;

private:
    /// Left as it is authored.
    Ref<Graphic> m_background;
    Ref<Image> m_contextIconImg;
    Ref<Image> m_contextIconOutlineImg;
};

/// What the mission pays, as far as there are counters for it.
class MissionDisplayRewards : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;

private:
    std::vector<Ref<CurrencyDisplay>> m_currencyDisplaysArray;
    std::vector<Ref<SceneObject>> m_activeGOsWhenRewardsAvailable;
};

/// The gauge and its count. Once it is full, the mission looks complete and the card freezes.
class MisisonDisplayProgression : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;
    void OnUpdateMissionProgression(const MissionData& data) override;
    void OnControllerEnded() override { m_progressTween.Kill(); }

private:
    void ShowProgress(float share) const;
    void OnFilled() const;

    Ref<CounterDisplay> m_completiontxt;
    bool m_textBounceOnUpdate = true;
    Ref<SceneObject> m_gaugeGO;
    Ref<RectTransformAnimation> m_gaugeRectAnimation;
    Ref<Image> m_fillImage;
    std::vector<Ref<SceneObject>> m_onlyActiveWhenFullGOArray;

    Tween m_progressTween;
    bool m_missionAlreadyCompleted = false;
};

} // namespace Zorvik
