#pragma once

#include "ui/visibility/ARectTransformVisibility.h"

#include <array>

namespace Zorvik {

class SpriteRenderer;

/// Shows and hides world sprites together, with a move and a fade.
class SpriteRendererGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// With no duration the configured one is used; 0 is at once.
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0);
    void ApplyValueInstant();
    /// Lists the sprites below, each with its present alpha as the visible one.
    void FillSpriteArray();

    bool IsVisible() const { return m_currentIndex == 1; }
    bool IsPlaying() const { return m_seq.IsPlaying(); }
    float ShowDuration() const { return m_tweenConfig.showDuration; }
    float HideDuration() const { return m_tweenConfig.hideDuration; }
    Ease ShowEase() const { return m_tweenConfig.showEase; }
    Ease HideEase() const { return m_tweenConfig.hideEase; }
    void SetShowDuration(float seconds) { m_tweenConfig.showDuration = seconds; }
    void SetHideDuration(float seconds) { m_tweenConfig.hideDuration = seconds; }
    void SetShowEase(Ease ease) { m_tweenConfig.showEase = ease; }
    void SetHideEase(Ease ease) { m_tweenConfig.hideEase = ease; }
    /// The hidden and the visible local position.
    const std::array<Vec3, 2>& PosesArray();

    Vec3 hideOffset;

protected:
    void OnLink() override;

private:
    void ApplyPose(const PoseChange& change);

    std::vector<Ref<SpriteRenderer>> m_spriteRdrList;
    std::vector<float> m_spriteRdrAlphaList;
    ARectTransformVisibility::TweenConfig m_tweenConfig;
    bool m_ignoreTimeScale = true;
    bool m_specifyPoses = false;
    Vec3 m_hiddenPos;
    Vec3 m_visiblePos;

    std::optional<std::array<Vec3, 2>> m_posesArray;
    int m_currentIndex = 1;
    Tween m_seq;
    Tween m_delayTweener;
};

} // namespace Zorvik
