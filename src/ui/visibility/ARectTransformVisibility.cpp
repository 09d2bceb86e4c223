/*
 * Carries an element from one pose to another, for subclasses that define what the poses are.
 * ChangePose records the index, stops what was pending, and then either applies the pose directly
 * or builds a tween sequence. Both ways go through the subclass's ApplyPose, which works from
 * m_currentIndex, so the index has to be stored first. OnStartTween updates the visible state and
 * the canvas group once the change really begins.
 */
#include "ui/visibility/ARectTransformVisibility.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "ui/Links.h"
#include "ui/visibility/PoseChange.h"

namespace Zorvik {

void ARectTransformVisibility::TweenConfig::Describe(Fields& fields) {
    fields("showDelay", showDelay);
    fields("showDuration", showDuration);
    fields("showEase", showEase);
    fields("showEaseCurve", showEaseCurve);
    fields("hideDelay", hideDelay);
    fields("hideDuration", hideDuration);
    fields("hideEase", hideEase);
    fields("hideEaseCurve", hideEaseCurve);
    fields("useCustomEaseCurve", useCustomEaseCurve);
}

void ARectTransformVisibility::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_canvasGroup", m_canvasGroup);
    fields("m_rectTfm", m_rectTfm);
    fields("m_tweenConfig", m_tweenConfig);
    fields("m_ignoreTimeScale", m_ignoreTimeScale);
    fields("m_setCanvasInteractibilityOnVisible", m_setCanvasInteractibilityOnVisible);
    fields("m_autoShowFromHiddenOnCanvasEnable", m_autoShowFromHiddenOnCanvasEnable);
}

void ARectTransformVisibility::GetRefs() {
    LinkSibling(*this, m_canvasGroup);
    LinkSibling(*this, m_rectTfm);
}

void ARectTransformVisibility::AddCanvasGroup() {
    m_canvasGroup = GetOrAddComponent<CanvasGroup>(*this);
}

Ref<Transform> ARectTransformVisibility::Element() const {
    return m_rectTfm ? Ref<Transform>(m_rectTfm) : Ref<Transform>(GetTransform());
}

void ARectTransformVisibility::ChangePose(int index, std::optional<float> duration, float delay,
                                          const Callback<>& onFinished) {
    m_currentIndex = index;
    // A delayed call left alive would still run ApplyValueInstant at its old time, and with the
    // new index.
    m_sequence.Kill();
    m_delayTweener.Kill();
    const bool isShow = IsPoseVisible(index);
    // The caller's delay adds to the configured one: 0.5 with a showDelay of 0.2 waits 0.7
    // seconds.
    delay += PoseChange::Delay(m_tweenConfig, isShow);

    // An empty duration does not equal 0, so it takes the animated way below.
    if (duration == 0.0f) {
        if (delay == 0)
            ApplyValueInstant();
        else
            m_delayTweener = Tween::DelayedCall(this, delay, [this] { ApplyValueInstant(); }).SetRealTime();
        return;
    }

    const TweenSequence sequence = Tween::Sequence(this);
    ApplyPose(PoseChange(sequence, m_tweenConfig, isShow, duration));
    const auto start = [this] {
        for (int i = 0; i < StartNoticeCount(); ++i)
            OnStartTween();
    };
    // onFinished is captured by copy, because the reference may be gone when the sequence ends. It
    // runs before OnTweenComplete.
    const auto finish = [this, onFinished] {
        onFinished();
        OnTweenComplete();
    };
    m_sequence =
        sequence.SetDelay(delay).SetRealTime(m_ignoreTimeScale).OnStart({this, start}).OnComplete({this, finish});
}

void ARectTransformVisibility::ApplyValueInstant() {
    OnStartTween();
    ApplyPose(PoseChange());
}

void ARectTransformVisibility::OnStartTween() {
    m_isVisible = IsPoseVisible(m_currentIndex);
    // Input is cut when hiding starts, not when the fade has ended.
    if (m_setCanvasInteractibilityOnVisible && m_canvasGroup) {
        m_canvasGroup->interactable = m_isVisible;
        m_canvasGroup->blocksRaycasts = m_isVisible;
    }
    onTweenStartAction();
}

} // namespace Zorvik
