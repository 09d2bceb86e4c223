#pragma once

#include "engine/tween/Tween.h"
#include "ui/windows/UICanvasParent.h"

#include <optional>

namespace Zorvik {

class CanvasGroup;
class PoseChange;
class RectTransform;

/// Moves one element between a hidden and a visible pose, or between numbered poses, and fades its canvas group.
/// The last call wins, and starts from wherever the element has got to.
class ARectTransformVisibility : public UIElementBehaviour {
public:
    /// The timings of the way in and of the way out, in seconds.
    struct TweenConfig {
        void Describe(Fields& fields);

        float showDelay = 0;
        float showDuration = 0.3f;
        Ease showEase = Ease::OutQuad;
        Curve showEaseCurve;
        float hideDelay = 0;
        float hideDuration = 0.2f;
        Ease hideEase = Ease::InQuad;
        Curve hideEaseCurve;
        bool useCustomEaseCurve = false;
    };

    void Describe(Fields& fields) override;

    /// With no duration the configured one is used. A duration of 0 sets the pose at once, and then neither
    /// `onFinishedAction` nor `onTweenFinishAction` is called.
    virtual void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                            const Callback<>& onFinishedAction = {}) = 0;
    virtual void SetPosIndex(int posIndex, std::optional<float> duration = {}, float delay = 0,
                             const Callback<>& onFinishedAction = {}) = 0;
    /// Templates only so that a number is never taken for `instant`.
    void SetVisible(bool visible, std::same_as<bool> auto instant, float delay = 0,
                    const Callback<>& onFinishedAction = {}) {
        SetVisible(visible, DurationFor(instant), delay, onFinishedAction);
    }
    void SetPosIndex(int posIndex, std::same_as<bool> auto instant, float delay = 0,
                     const Callback<>& onFinishedAction = {}) {
        SetPosIndex(posIndex, DurationFor(instant), delay, onFinishedAction);
    }

    /// Changes when a change starts, not when it ends.
    bool IsVisible() const { return m_isVisible; }
    bool IsPlaying() const { return m_sequence.IsPlaying(); }
    bool UseFadeTween() const { return bool(m_canvasGroup); }
    float ShowDuration() const { return m_tweenConfig.showDuration; }
    float HideDuration() const { return m_tweenConfig.hideDuration; }
    Ease ShowEase() const { return m_tweenConfig.showEase; }
    Ease HideEase() const { return m_tweenConfig.hideEase; }
    void SetShowDuration(float seconds) { m_tweenConfig.showDuration = seconds; }
    void SetHideDuration(float seconds) { m_tweenConfig.hideDuration = seconds; }
    void SetShowEase(Ease ease) { m_tweenConfig.showEase = ease; }
    void SetHideEase(Ease ease) { m_tweenConfig.hideEase = ease; }

    void ApplyValueInstant();
    /// Takes the rectangle and the canvas group of its own object, where none is set.
    virtual void GetRefs();
    void AddCanvasGroup();

    Event<> onTweenStartAction;
    Event<> onTweenFinishAction;

protected:
    void OnLink() override { GetRefs(); }
    void ChangePose(int index, std::optional<float> duration, float delay, const Callback<>& onFinished);
    virtual bool IsPoseVisible(int index) const = 0;
    /// Hands `change` each value of the current pose.
    virtual void ApplyPose(const PoseChange& change) = 0;
    /// How many times an animated change announces its start.
    virtual int StartNoticeCount() const { return 1; }
    virtual void OnStartTween();
    virtual void OnTweenComplete() { onTweenFinishAction(); }
    /// `m_rectTfm`, or the plain transform of a world object.
    Ref<Transform> Element() const;

    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_rectTfm;
    bool m_autoShowFromHiddenOnCanvasEnable = false;
    int m_currentIndex = 0;

private:
    static std::optional<float> DurationFor(bool instant) { return instant ? std::optional(0.0f) : std::nullopt; }

    TweenConfig m_tweenConfig;
    bool m_ignoreTimeScale = true;
    bool m_setCanvasInteractibilityOnVisible = true;
    bool m_isVisible = false;
    Tween m_sequence;
    Tween m_delayTweener;
};

} // namespace Zorvik
