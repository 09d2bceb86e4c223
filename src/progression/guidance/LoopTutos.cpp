/*
 * Runs a hint on one routine, NoInputCR, which counts idle real time, shows the hint, waits until
 * the player acts or something interrupts, hides it and begins again. A window that opens or
 * closes stops that routine and hides the hint at once, and SetActive starts it afresh. Subclasses
 * decide what counts as acting, interrupting and idling. When a hide tween finishes, its callback
 * stops the animations and switches the hint's object off.
 */
#include "progression/guidance/LoopTutos.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/input/Input.h"
#include "engine/ui/AnimationSequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "progression/guidance/TaskManager.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/input/DragInput.h"
#include "world/input/InputManager.h"
#include "world/input/TouchInput.h"

namespace Zorvik {

void ALoopTuto::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_active", m_active);
    fields("startVisible", startVisible);
    fields("m_sequencerList", m_sequencerList);
    fields.Required("m_rectVisibility", m_rectVisibility);
}

// With startVisible the hint appears without the idle wait. Switching off while the hint is hidden
// leaves the routine alone, as its own test of m_active ends it.
void ALoopTuto::SetActive(bool isActive) {
    m_active = isActive;
    if (isActive) {
        if (!m_inputCR.IsRunning())
            m_inputCR = StartRoutine(NoInputCR());
        if (startVisible && !m_rectVisibility->IsVisible())
            SetAnimationVisible(true);
    } else if (m_rectVisibility->IsVisible()) {
        m_inputCR.Stop();
        SetAnimationVisible(false);
    }
}

void ALoopTuto::OnCanvasParentEnabled() {
    // With the routine stopped, SetActive starts a new one, so idle time from an earlier opening
    // is not carried over.
    HideAtOnce();
    SetActive(m_active);
}

void ALoopTuto::OnCanvasParentDisabled() {
    HideAtOnce();
    StopSequencerAnimations();
}

void ALoopTuto::HideAtOnce() const {
    m_inputCR.Stop();
    m_rectVisibility->SetVisible(false, 0.0f);
}

void ALoopTuto::SetAnimationVisible(bool visible) {
    // A hide still in progress has StopSequencerAnimations waiting for its end; left there, it
    // would switch off a hint that is being shown again.
    m_rectVisibility->onTweenFinishAction.Clear();
    if (!visible) {
        m_rectVisibility->onTweenFinishAction.Add(this, &ALoopTuto::StopSequencerAnimations);
        m_rectVisibility->SetVisible(false);
        return;
    }
    m_rectVisibility->SetObjectActive(true);
    m_rectVisibility->SetVisible(true);
    StartSequencerAnimations();
}

void ALoopTuto::StartSequencerAnimations() {
    for (const Ref<AnimationSequence>& sequence : m_sequencerList)
        sequence->Play();
}

void ALoopTuto::StopSequencerAnimations() {
    m_rectVisibility->onTweenFinishAction.Clear();
    for (const Ref<AnimationSequence>& sequence : m_sequencerList)
        sequence->Complete();
    m_rectVisibility->SetObjectActive(false);
}

// A lesson that points somewhere has the player's eye, and often the input too: a second hand would contradict it.
bool ALoopTuto::IsInterrupted() const {
    const Ref<TaskManager> lessons = TaskManager::Instance();
    return UIManager::Instance()->HaveAnActivePopup() || (lessons && lessons->IsUsingHand());
}

Routine ALoopTuto::NoInputCR() {
    do {
        OnWatchStarted();
        m_currentNoInputTime = 0;
        // Windows are created before start-up is over.
        co_await NextFrame();
        // Acting sets the count back to zero, while an interruption only holds it. With a limit of
        // 3 s, 2 s of idling and then a 5 s popup leave 1 s to wait.
        while (m_active && !m_rectVisibility->IsVisible() &&
               m_currentNoInputTime < GameConfig::current().ui.noInputDurationBeforeTuto) {
            if (IsPlayerActing())
                m_currentNoInputTime = 0;
            else if (CountsIdleTime())
                m_currentNoInputTime += Time::RealDelta();
            co_await NextFrame();
        }
        if (!m_active)
            co_return;

        SetAnimationVisible(true);
        co_await Until([this] { return !m_active || IsPlayerActing() || IsInterrupted(); });
        SetAnimationVisible(false);
        // The next round skips its count while the hint is visible, so without this wait the hint
        // would come straight back.
        co_await Until([this] { return !m_rectVisibility->IsVisible(); });
    } while (m_active && CanvasParent()->CanvasEnabled());
}

void SwerveLoopTuto::Describe(Fields& fields) {
    ALoopTuto::Describe(fields);
    fields.Required("m_fingerRectTfm", m_fingerRectTfm);
    fields("m_maxRightAnchorPos", m_maxRightAnchorPos);
    fields("m_maxTopAnchorPos", m_maxTopAnchorPos);
    fields.Required("m_xCurve", m_xCurve);
    fields.Required("m_yCurve", m_yCurve);
    fields("m_duration", m_duration);
}

void SwerveLoopTuto::StartSequencerAnimations() {
    // SetActive and then NoInputCR can both show the hint with no hide between, and endless tweens
    // left running would compete for the finger.
    xTween.Kill();
    yTween.Kill();
    ALoopTuto::StartSequencerAnimations();
    m_fingerRectTfm->SetAnchoredPosition({});
    xTween = Swipe(0, m_maxRightAnchorPos, m_xCurve);
    yTween = Swipe(1, m_maxTopAnchorPos, m_yCurve);
}

Tween SwerveLoopTuto::Swipe(int axis, float end, const Curve& ease) const {
    return UiTween::AnchoredAxis(m_fingerRectTfm, axis, end, m_duration)
        .SetEase(ease)
        .SetLoops(Tween::kEndless)
        .SetRealTime();
}

void SwerveLoopTuto::StopSequencerAnimations() {
    xTween.Kill();
    yTween.Kill();
    ALoopTuto::StopSequencerAnimations();
}

bool SwerveLoopTuto::IsPlayerActing() const {
    const Ref<DragInput> drag = InputManager::drag();
    // A finger held still has no delta and does not count as acting.
    return (drag && drag->isDragging() && drag->delta() != Vec2()) || Input::Horizontal() != 0 ||
           Input::Vertical() != 0;
}

bool SwerveLoopTuto::IsInterrupted() const {
    return ALoopTuto::IsInterrupted() || UIManager::Instance()->HasMultiplePanelsOpen();
}

// A camera on its way to a target holds the count but does not hide a hint already shown, since
// IsInterrupted leaves it out.
bool SwerveLoopTuto::CountsIdleTime() const {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return !IsInterrupted() && cameras && !cameras->isMovingToTarget();
}

bool TapLoopTuto::IsPlayerActing() const {
    return InputManager::touch() && InputManager::touch()->down();
}

// Without a GameManager both sides of the comparison in IsInterrupted are None, so no change of
// state is seen.
GameManager::GameState TapLoopTuto::CurrentState() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->State() : GameManager::GameState::None;
}

} // namespace Zorvik
