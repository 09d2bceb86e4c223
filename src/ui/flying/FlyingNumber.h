/*
 * Declares a floating number for the world and its variant for a canvas. The base class owns the
 * state, the value and the routines, and reaches the visuals through virtual hooks that the
 * variant overrides. A user sets config, then the icon or merge key, then calls DoAnimation, and
 * learns from onFinished that the number is free again. The number is meant to be reused:
 * finishing clears its state and does not destroy it.
 */
#pragma once

#include "ui/counters/CounterStyle.h"
#include "ui/flying/FlyingNumberConfig.h"

namespace Zorvik {

class CanvasGroup;
class CounterDisplay;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
enum class CurrencyType;

/// One "+5" in the world: it rises, rests and fades, and can take further gains meanwhile.
class FlyingNumber : public Component {
public:
    // A full run goes through these in order. A merge during Hiding leads back to Idle, and
    // SkipAndHide jumps to Hiding.
    enum class NumberState { Hidden, Showing, Idle, Hiding };

    /// The key under which numbers with this icon merge.
    static int MergeIndexOf(const Ref<Sprite>& icon);

    void Describe(Fields& fields) override;

    /// Shows the value, or adds it to the one that is showing.
    void DoAnimation(float newValue, float yOffset, bool blink, bool playPS);
    // Fades out from the current state without waiting for the rest; onFinished still follows.
    void SkipAndHide();
    void SetIconAndMergeIndex(CurrencyType currency);
    void SetIconAndMergeIndex(const Ref<Sprite>& outline, const Ref<Sprite>& icon);
    void DisableIconAndSetMergeIndex(int mergeIndex);

    NumberState CurrentState() const { return m_currentState; }
    /// -1 when free.
    int MergeIndex() const { return m_mergeIndex; }
    Ref<Transform> MovedTfm() const;
    std::string Prefix() const;

    // Raised at the end of Release, when the state is already Hidden and the flags are false.
    Event<> onFinished;
    // Stays true through the fade-out, so a number that is hiding is not handed out as free.
    bool isPlaying = false;
    // Turns false before isPlaying does, once the text has grown too faint.
    bool isMergable = false;
    // Read throughout the animation, so a replacement made mid-flight affects the steps still to
    // come.
    FlyingNumberConfig config;

protected:
    /// A number that is switched off in mid-air is free again.
    void OnDisable() override;

    virtual void SetIconVisible(bool visible);
    virtual void SetSprites(const Ref<Sprite>& outline, const Ref<Sprite>& icon);
    virtual void MoveToNewPos(Vec3 position);
    virtual void MovePSToIdlePos();
    virtual void FadeAllAlphas(float alpha, float duration);
    /// How visible the text is.
    virtual float TextAlpha() const;
    // An override must make the number visible and hidden again; DoAnimation and Release both rely
    // on it.
    virtual void SetObjectEnable(bool enable) { SetObjectActive(enable); }
    virtual void DOMoveToIdlePos(float duration, Ease ease);
    virtual void PlayBurstParticle();

    Ref<RectTransform> m_rectTfm;
    Ref<CounterDisplay> m_counterDisplay;
    // Where the number rests, fixed when it starts. Merges and the fade-out come back to it.
    Vec3 m_idlePosition;
    Tween m_fadeTween;
    Tween m_moveTween;

private:
    CounterStyle Style() const;
    void ResetAtHiddenState(float yOverlapOffset, bool playPS);
    void Tilt() const;
    void SetBlink(bool active) const;
    void DoMergeAnimation(float newValue, bool blink, bool playPS);
    void Release();
    Routine PlayingCR(float value, float yOffset, bool blink, bool playPS);
    Routine IdleCR(float additionalTime);
    Routine HideCR();

    Ref<Transform> m_movedTfm;
    Ref<SpriteRenderer> m_outlineSpriteRdr;
    Ref<SpriteRenderer> m_iconSpriteRdr;
    Ref<Text> m_counterText;

    NumberState m_currentState = NumberState::Hidden;
    int m_mergeIndex = -1;
    // The running total of merged gains, not the figure the counter shows while it is still
    // counting.
    float m_currentValue = 0;
    // The chain now running; it is stopped before another is started on a playing number.
    RoutineHandle m_playingCR;
};

/// The same on a canvas.
class UIFlyingNumber : public FlyingNumber {
public:
    void Describe(Fields& fields) override;

private:
    void SetIconVisible(bool visible) override;
    void SetSprites(const Ref<Sprite>& outline, const Ref<Sprite>& icon) override;
    void MoveToNewPos(Vec3 position) override;
    void MovePSToIdlePos() override;
    void FadeAllAlphas(float alpha, float duration) override;
    float TextAlpha() const override;
    void SetObjectEnable(bool enable) override;
    void DOMoveToIdlePos(float duration, Ease ease) override;
    void PlayBurstParticle() override;

    Ref<CanvasGroup> m_canvasGroup;
    Ref<Canvas> m_canvas;
    Ref<Image> m_outlineImg;
    Ref<Image> m_iconImg;
};

} // namespace Zorvik
