#pragma once

#include "engine/base/Enum.h"
#include "engine/tween/Tween.h"
#include "ui/windows/UICanvasParent.h"

#include <array>

namespace Zorvik {

class RectTransform;

/// Gives an element life. Its scale, position and rotation each have a loop, which runs while the window's canvas is
/// on, and two one-shots, which suspend that loop until they end.
class RectTransformAnimation : public UIElementBehaviour {
public:
    /// Which of the configurations a designer has in use.
    enum class AnimationType {
        None = 0,
        LoopScale = 1,
        LoopPos = 2,
        LoopRot = 4,
        OneShotPunchScale = 8,
        OneShotScale = 16,
        OneShotPunchPos = 32,
        OneShotPos = 64,
        OneShotPunchRot = 128,
        OneShotRot = 256,
        AllLoop = 7,
        AllOneShot = 504,
        Everything = -1,
    };

    /// What the angles of a plain rotation mean: a pose reached the shorter way, or a turn about the element's axes.
    enum class RotateMode { Shortest, LocalAxisAdd };

    struct TweenConfig {
        static TweenConfig LoopTween();
        static TweenConfig OneShotTween();
        static TweenConfig PunchScaleLoop();
        static TweenConfig PosLoop();
        static TweenConfig RotLoop();
        static TweenConfig PunchScaleOS();
        static TweenConfig ScaleOS();
        static TweenConfig PunchPosOS();
        static TweenConfig PosOS();
        static TweenConfig PunchRotOS();
        static TweenConfig RotOS();

        void Describe(Fields& fields);
        /// The same motion, with `enable`, `rotMode` and `ignoreTimeScale` at their defaults.
        TweenConfig CopyOfMotion() const;

        bool isLoopTween = false;
        bool enable = false;
        bool isPunchTween = true;
        /// Chooses `offSetValue`, from the start pose, over `targetValue`.
        bool useOffsetForDestination = false;
        Vec3 offSetValue{1};
        Vec3 targetValue{1};
        float duration = 0.8f;
        RotateMode rotMode = RotateMode::LocalAxisAdd;
        bool useEaseCurve = false;
        Ease ease = Ease::InOutQuad;
        Curve curve{};
        int vibrato = 5;
        float elasticity = 0.8f;
        LoopType loopType = LoopType::Yoyo;
        int loopCount = 1;
        /// The pause after each pass of a loop.
        float loopIntervalDuration = 1.5f;
        bool ignoreTimeScale = true;
    };

    void Describe(Fields& fields) override;

    Ref<Transform> AnimatedTfm() const;
    bool AnyLoopSelected() const { return (int(m_animationsDisplayed) & int(AnimationType::AllLoop)) != 0; }
    bool AnyOneShotSelected() const { return (int(m_animationsDisplayed) & int(AnimationType::AllOneShot)) != 0; }
    /// The start pose is the one that the element has when this is first needed.
    Vec3 StartScale();
    Quat StartRot();
    Vec2 StartAnchorPos();
    Vec3 StartPos();

    /// `forceUpdateInstant` also ends the one-shots and goes back to the start pose.
    void SetScaleLoopActive(bool active, bool forceUpdateInstant = false) {
        SetLoopActive(kScale, active, forceUpdateInstant);
    }
    void SetPosLoopActive(bool active, bool forceUpdateInstant = false) {
        SetLoopActive(kPosition, active, forceUpdateInstant);
    }
    void SetRotLoopActive(bool active, bool forceUpdateInstant = false) {
        SetLoopActive(kRotation, active, forceUpdateInstant);
    }
    void ToggleScaleLoop() { ToggleLoop(kScale); }
    void TogglePosLoop() { ToggleLoop(kPosition); }
    void ToggleRotLoop() { ToggleLoop(kRotation); }
    void KillScaleLoop() { m_channels[kScale].loop.Kill(); }
    void KillPosLoop() { m_channels[kPosition].loop.Kill(); }
    void KillRotLoop() { m_channels[kRotation].loop.Kill(); }
    bool IsScaleLoopSeqPlaying() const { return m_channels[kScale].loop.IsPlaying(); }
    bool IsPosLoopSeqPlaying() const { return m_channels[kPosition].loop.IsPlaying(); }
    bool IsRotLoopSeqPlaying() const { return m_channels[kRotation].loop.IsPlaying(); }

    /// `onFinished` is called once, also when the one-shot is cut short.
    void DoPunchScale(const Callback<>& onFinished = {});
    void DoScale(const Callback<>& onFinished = {});
    void DoPunchAnchorPosition(const Callback<>& onFinished = {});
    void DoAnchorPos(const Callback<>& onFinished = {});
    void DoPunchRotation(const Callback<>& onFinished = {});
    void DoRotation(const Callback<>& onFinished = {});

    /// Each ends its one-shot and goes back to the start pose.
    void ResetOneShotScale() { ResetOneShot(kScale); }
    void ResetOneShotPos() { ResetOneShot(kPosition); }
    void ResetOneShotRot() { ResetOneShot(kRotation); }
    void ResetAllOneShotAnimation();
    /// Ends the one-shots, goes back to the start pose and runs the loops that are switched on.
    void UpdateLoopStatus();

protected:
    void OnLink() override;
    void OnCreate() override;
    void OnCanvasParentEnabled() override;
    void OnCanvasParentDisabled() override;

private:
    enum Property { kScale, kPosition, kRotation };

    struct Channel {
        TweenConfig loopConfig;
        Tween loop{};
        Tween oneShot{};
        Callback<> onOneShotFinished{};
    };

    void Init();
    void SetLoopActive(Property property, bool active, bool forceUpdateInstant);
    /// Runs the loop or stops it, as its configuration says.
    void ResumeLoop(Property property);
    void ToggleLoop(Property property);
    void PlayOneShot(Property property, Tween (RectTransformAnimation::*make)(Property, const TweenConfig&),
                     const TweenConfig& config, const Callback<>& onFinished);
    void EndOneShot(Property property);
    void FinishOneShot(Property property);
    void ResetOneShot(Property property);
    /// Leaves the channel idle at its start pose.
    void Interrupt(Property property);
    void RestorePose(Property property);
    Tween MakePunch(Property property, const TweenConfig& config);
    Tween MakePlain(Property property, const TweenConfig& config);
    Tween MakeMove(Property property, const TweenConfig& config);

    AnimationType m_animationsDisplayed = AnimationType::Everything;
    Ref<RectTransform> m_rectTfm;
    bool m_preventPosChange = false;
    bool m_setPreventPosAtAwake = true;
    std::array<Channel, 3> m_channels{
        {{TweenConfig::PunchScaleLoop()}, {TweenConfig::PosLoop()}, {TweenConfig::RotLoop()}}};
    TweenConfig m_punchScaleOSConfig = TweenConfig::PunchScaleOS();
    TweenConfig m_scaleOSConfig = TweenConfig::ScaleOS();
    TweenConfig m_punchAnchorPosOSConfig = TweenConfig::PunchPosOS();
    TweenConfig m_anchorPosOSConfig = TweenConfig::PosOS();
    TweenConfig m_punchRotOSConfig = TweenConfig::PunchRotOS();
    TweenConfig m_rotOSConfig = TweenConfig::RotOS();

    bool m_isInit = false;
    Vec3 m_startScale;
    Quat m_startRot;
    Vec2 m_startAnchorPos;
    Vec3 m_startPos;
};

template <>
inline constexpr bool kIsFlags<RectTransformAnimation::AnimationType> = true;

} // namespace Zorvik
