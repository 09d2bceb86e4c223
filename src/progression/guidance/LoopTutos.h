#pragma once

#include "engine/tween/Tween.h"
#include "progression/worlds/GameManager.h"
#include "ui/windows/UICanvasParent.h"

namespace Zorvik {

class AnimationSequence;
class ARectTransformVisibility;
class RectTransform;

/// A looping hint in a window, which shows when the player has done nothing for a while and goes when he acts.
class ALoopTuto : public UIElementBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Whether the hint may show.
    bool Active() const { return m_active; }
    void SetActive(bool isActive);
    void SetAnimationVisible(bool visible);

protected:
    void OnCanvasParentEnabled() override;
    void OnCanvasParentDisabled() override;
    virtual void StartSequencerAnimations();
    virtual void StopSequencerAnimations();

    /// A wait for the player begins.
    virtual void OnWatchStarted() {}
    /// In this frame.
    virtual bool IsPlayerActing() const = 0;
    /// The hint is out of place now: it hides, and the wait does not count.
    virtual bool IsInterrupted() const;
    virtual bool CountsIdleTime() const { return !IsInterrupted(); }

private:
    Routine NoInputCR();
    void HideAtOnce() const;

    bool m_active = true;
    bool startVisible = true;
    std::vector<Ref<AnimationSequence>> m_sequencerList;
    Ref<ARectTransformVisibility> m_rectVisibility;

    RoutineHandle m_inputCR;
    /// Real seconds.
    float m_currentNoInputTime = 0;
};

/// A finger that swipes, until the player drags or steers with the keys.
class SwerveLoopTuto final : public ALoopTuto {
public:
    void Describe(Fields& fields) override;

private:
    void StartSequencerAnimations() override;
    void StopSequencerAnimations() override;
    bool IsPlayerActing() const override;
    bool IsInterrupted() const override;
    bool CountsIdleTime() const override;
    Tween Swipe(int axis, float end, const Curve& ease) const;

    Ref<RectTransform> m_fingerRectTfm;
    /// The finger's position on each axis is this times the curve.
    float m_maxRightAnchorPos = 0;
    float m_maxTopAnchorPos = 0;
    Curve m_xCurve;
    Curve m_yCurve;
    float m_duration = 2;

    Tween xTween;
    Tween yTween;
};

/// A finger that taps, until the player does or the game moves on to another state.
class TapLoopTuto final : public ALoopTuto {
private:
    void OnWatchStarted() override { m_watchedState = CurrentState(); }
    bool IsPlayerActing() const override;
    bool IsInterrupted() const override { return ALoopTuto::IsInterrupted() || CurrentState() != m_watchedState; }
    static GameManager::GameState CurrentState();

    GameManager::GameState m_watchedState = GameManager::GameState::None;
};

} // namespace Zorvik
