/*
 * Animates scale, position and rotation on three separate channels, each holding one loop and one
 * one-shot. A one-shot goes through `PlayOneShot`, which first interrupts its channel; its
 * completion comes back through `FinishOneShot`, which calls the callback, restores the start pose
 * and brings the loop back. Loops are started in `ResumeLoop`, according to `loopConfig.enable`.
 * The start pose is captured once and later restores go back to it, so it has to be read before a
 * tween has moved the element.
 */
#include "ui/animation/RectTransformAnimation.h"

#include "engine/Essentials.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTween.h"
#include "ui/Links.h"

namespace Zorvik {

namespace {

using Config = RectTransformAnimation::TweenConfig;

// Leaves `isPunchTween` at its default of true. The offset flag makes `Destination` hand the
// offset on as the strength of the punch.
Config Punch(Vec3 offset, float duration, int vibrato, float elasticity) {
    return {.useOffsetForDestination = true,
            .offSetValue = offset,
            .duration = duration,
            .vibrato = vibrato,
            .elasticity = elasticity};
}

Config Plain(Vec3 offset, float duration, Ease ease, int loopCount) {
    return {.isPunchTween = false,
            .useOffsetForDestination = true,
            .offSetValue = offset,
            .duration = duration,
            .ease = ease,
            .loopCount = loopCount};
}

Config AsLoop(Config config) {
    config.isLoopTween = true;
    return config;
}

// An offset is added to `start`, a target ignores it: from a scale of 2, an offset of 0.25 leads
// to 2.25, a target of 1.4 leads to 1.4.
Vec3 Destination(const Config& config, Vec3 start) {
    return config.useOffsetForDestination ? start + config.offSetValue : config.targetValue;
}

} // namespace

Config Config::LoopTween() {
    return AsLoop({});
}

Config Config::OneShotTween() {
    return {};
}

Config Config::PunchScaleLoop() {
    return AsLoop(Punch(Vec3(0.25f), 0.8f, 5, 0.8f));
}

Config Config::PosLoop() {
    return AsLoop(PosOS());
}

Config Config::RotLoop() {
    return AsLoop(PunchRotOS());
}

Config Config::PunchScaleOS() {
    return Punch(Vec3(0.3f), 0.6f, 8, 0.7f);
}

// Uses an absolute target, so the element goes to 1.4 whatever its start scale. The default `Yoyo`
// makes the second pass the way back, 1.4 s in all.
Config Config::ScaleOS() {
    return {.isPunchTween = false, .targetValue = Vec3(1.4f), .duration = 0.7f, .ease = Ease::OutQuint, .loopCount = 2};
}

Config Config::PunchPosOS() {
    return Punch({50, 0, 0}, 0.8f, 9, 0.8f);
}

// An even count under `Yoyo` ends where it began: up 60, down, up, down. An odd count would end at
// the top and snap back when the pose is restored.
Config Config::PosOS() {
    return Plain({0, 60, 0}, 0.18f, Ease::OutQuad, 4);
}

Config Config::PunchRotOS() {
    return Punch({0, 0, 20}, 0.8f, 5, 1);
}

// Depends on the default `LocalAxisAdd`. As a pose, -360 degrees equals no rotation, so `Shortest`
// would show no turn.
Config Config::RotOS() {
    return Plain({0, 0, -360}, 0.8f, Ease::OutQuart, 1);
}

// Copies the whole and then resets three fields, so a field added to the configuration later is
// carried along without a change here.
Config Config::CopyOfMotion() const {
    const Config defaults;
    Config copy = *this;
    copy.enable = defaults.enable;
    copy.rotMode = defaults.rotMode;
    copy.ignoreTimeScale = defaults.ignoreTimeScale;
    return copy;
}

void Config::Describe(Fields& fields) {
    fields("isLoopTween", isLoopTween);
    fields("enable", enable);
    fields("isPunchTween", isPunchTween);
    fields("useOffsetForDestination", useOffsetForDestination);
    fields("offSetValue", offSetValue);
    fields("targetValue", targetValue);
    fields("duration", duration);
    fields("rotMode", rotMode);
    fields("useEaseCurve", useEaseCurve);
    fields("ease", ease);
    fields("curve", curve);
    fields("vibrato", vibrato);
    fields("elasticity", elasticity);
    fields("loopType", loopType);
    fields("loopCount", loopCount);
    fields("loopIntervalDuration", loopIntervalDuration);
    fields("ignoreTimeScale", ignoreTimeScale);
}

// The loop configurations live inside the channels but keep field names of their own. The captured
// start pose is runtime state and is not described.
void RectTransformAnimation::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_animationsDisplayed", m_animationsDisplayed);
    fields("m_rectTfm", m_rectTfm);
    fields("m_preventPosChange", m_preventPosChange);
    fields("m_setPreventPosAtAwake", m_setPreventPosAtAwake);
    fields("m_scaleLoopConfig", m_channels[kScale].loopConfig);
    fields("m_posLoopConfig", m_channels[kPosition].loopConfig);
    fields("m_rotLoopConfig", m_channels[kRotation].loopConfig);
    fields("m_punchScaleOSConfig", m_punchScaleOSConfig);
    fields("m_scaleOSConfig", m_scaleOSConfig);
    fields("m_punchAnchorPosOSConfig", m_punchAnchorPosOSConfig);
    fields("m_anchorPosOSConfig", m_anchorPosOSConfig);
    fields("m_punchRotOSConfig", m_punchRotOSConfig);
    fields("m_rotOSConfig", m_rotOSConfig);
}

void RectTransformAnimation::OnLink() {
    LinkSibling(*this, m_rectTfm);
}

void RectTransformAnimation::OnCreate() {
    UIElementBehaviour::OnCreate();
    const SceneObject* parent = GetObject().Parent();
    // Only an element placed by a layout group, with the automatic switch left on, goes past this
    // point. `RestorePose` then leaves the position alone, so a start position captured before the
    // group moved the element is not written back.
    if (m_preventPosChange || !m_setPreventPosAtAwake || !parent || !parent->GetComponent<LayoutGroup>())
        return;
    Log::Warning(this,
                 "{} rectAnim have 'preventPosChange' set to TRUE because its parent is a layoutGroup, you should set "
                 "it to true manually to hide this warning log",
                 Name());
    m_preventPosChange = true;
}

void RectTransformAnimation::OnCanvasParentEnabled() {
    // An element that is switched off still hears its window.
    if (!IsActiveAndEnabled())
        return;
    // Channels whose loop is switched off stay idle, since `ResumeLoop` checks each configuration.
    for (const Property property : {kScale, kPosition, kRotation})
        ResumeLoop(property);
}

// One-shots cut off here still call their callbacks. The loops are killed, not paused, and built
// anew when the canvas comes back.
void RectTransformAnimation::OnCanvasParentDisabled() {
    for (const Property property : {kScale, kPosition, kRotation})
        Interrupt(property);
}

// Scale and rotation go through this fallback. Position is handled apart, because an anchored
// position exists only on a `RectTransform`.
Ref<Transform> RectTransformAnimation::AnimatedTfm() const {
    return m_rectTfm ? Ref<Transform>(m_rectTfm) : Ref<Transform>(GetTransform());
}

void RectTransformAnimation::Init() {
    // The exchange sets the flag and returns its old value, so only the first call captures. A
    // second capture could take a pose in mid-tween for the start pose.
    if (std::exchange(m_isInit, true))
        return;
    m_startScale = AnimatedTfm()->LocalScale();
    m_startRot = AnimatedTfm()->LocalRotation();
    m_startPos = GetTransform().LocalPosition();
    if (m_rectTfm)
        m_startAnchorPos = m_rectTfm->AnchoredPosition();
}

Vec3 RectTransformAnimation::StartScale() {
    Init();
    return m_startScale;
}

Quat RectTransformAnimation::StartRot() {
    Init();
    return m_startRot;
}

Vec2 RectTransformAnimation::StartAnchorPos() {
    Init();
    return m_startAnchorPos;
}

Vec3 RectTransformAnimation::StartPos() {
    Init();
    return m_startPos;
}

// Without `forceUpdateInstant`, switching off kills the loop and leaves the element in the pose
// that it had reached. With it, all three channels are finished and restored, not just this one.
void RectTransformAnimation::SetLoopActive(Property property, bool active, bool forceUpdateInstant) {
    m_channels[property].loopConfig.enable = active;
    ResumeLoop(property);
    if (forceUpdateInstant)
        UpdateLoopStatus();
}

void RectTransformAnimation::ResumeLoop(Property property) {
    Channel& channel = m_channels[property];
    const TweenConfig& config = channel.loopConfig;
    if (!config.enable) {
        channel.loop.Kill();
        return;
    }
    // A running loop is left alone, so calling this again is harmless, but a changed configuration
    // takes effect only after the loop has been killed.
    if (channel.loop.IsPlaying())
        return;
    // Must come before the tween is built: a punch does not ask for the start pose itself.
    Init();
    // One pass and its pause form the unit that repeats. A punch of 0.8 s with a pause of 1.5 s
    // comes round every 2.3 s.
    channel.loop = Tween::Sequence(this)
                       .Append(config.isPunchTween ? MakePunch(property, config) : MakePlain(property, config))
                       .AppendInterval(config.loopIntervalDuration)
                       .SetLoops(Tween::kEndless)
                       .SetRealTime(config.ignoreTimeScale);
}

// Only flips the flag; the loop itself starts or stops when `UpdateLoopStatus` reaches
// `ResumeLoop`.
void RectTransformAnimation::ToggleLoop(Property property) {
    bool& isOn = m_channels[property].loopConfig.enable;
    isOn = !isOn;
    UpdateLoopStatus();
}

// Channels without a one-shot go the same way: their handle and callback are empty, which leaves
// the restore and the loop check.
void RectTransformAnimation::UpdateLoopStatus() {
    for (const Property property : {kScale, kRotation, kPosition})
        FinishOneShot(property);
}

void RectTransformAnimation::DoPunchScale(const Callback<>& onFinished) {
    PlayOneShot(kScale, &RectTransformAnimation::MakePunch, m_punchScaleOSConfig, onFinished);
}

void RectTransformAnimation::DoScale(const Callback<>& onFinished) {
    PlayOneShot(kScale, &RectTransformAnimation::MakePlain, m_scaleOSConfig, onFinished);
}

void RectTransformAnimation::DoPunchAnchorPosition(const Callback<>& onFinished) {
    PlayOneShot(kPosition, &RectTransformAnimation::MakePunch, m_punchAnchorPosOSConfig, onFinished);
}

void RectTransformAnimation::DoAnchorPos(const Callback<>& onFinished) {
    PlayOneShot(kPosition, &RectTransformAnimation::MakePlain, m_anchorPosOSConfig, onFinished);
}

void RectTransformAnimation::DoPunchRotation(const Callback<>& onFinished) {
    PlayOneShot(kRotation, &RectTransformAnimation::MakePunch, m_punchRotOSConfig, onFinished);
}

void RectTransformAnimation::DoRotation(const Callback<>& onFinished) {
    PlayOneShot(kRotation, &RectTransformAnimation::MakePlain, m_rotOSConfig, onFinished);
}

// `make` decides between punch and plain, so `isPunchTween` and `enable` of a one-shot's
// configuration have no say here; they count for loops.
void RectTransformAnimation::PlayOneShot(Property property,
                                         Tween (RectTransformAnimation::*make)(Property, const TweenConfig&),
                                         const TweenConfig& config, const Callback<>& onFinished) {
    // Has to precede the new callback and tween, which it would otherwise clear. A second call
    // during a one-shot thus finishes the first, callback included, and starts from the start
    // pose.
    Interrupt(property);
    Channel& channel = m_channels[property];
    channel.onOneShotFinished = onFinished;
    channel.oneShot = (this->*make)(property, config)
                          .SetLoops(config.loopCount, config.loopType)
                          .SetRealTime(config.ignoreTimeScale)
                          .OnComplete({this, [this, property] { FinishOneShot(property); }});
}

void RectTransformAnimation::EndOneShot(Property property) {
    Channel& channel = m_channels[property];
    // Handle and callback are both emptied before the call. The callback may start another
    // one-shot on this channel, and clearing afterwards would wipe out what it had just stored.
    std::exchange(channel.oneShot, {}).Kill();
    std::exchange(channel.onOneShotFinished, {})();
}

void RectTransformAnimation::FinishOneShot(Property property) {
    EndOneShot(property);
    // The newer one-shot has already restored the pose and stopped the loop through `Interrupt`,
    // and its own end will resume the loop. Going on would disturb it.
    const bool callbackStartedAnother = m_channels[property].oneShot.IsPlaying();
    if (callbackStartedAnother)
        return;
    // Comes before the loop so that a loop built next starts from the start pose.
    RestorePose(property);
    ResumeLoop(property);
}

void RectTransformAnimation::Interrupt(Property property) {
    EndOneShot(property);
    // Whatever the callback started on this channel gives way too.
    Channel& channel = m_channels[property];
    channel.oneShot.Kill();
    // Dropped without being called, since it could start yet another one-shot on a channel that
    // has to end up idle.
    channel.onOneShotFinished = {};
    channel.loop.Kill();
    RestorePose(property);
}

// Only a playing one-shot has a callback to call and a loop to resume; otherwise the pose alone is
// restored and the loop is not touched.
void RectTransformAnimation::ResetOneShot(Property property) {
    if (m_channels[property].oneShot.IsPlaying())
        FinishOneShot(property);
    else
        RestorePose(property);
}

void RectTransformAnimation::ResetAllOneShotAnimation() {
    for (const Property property : {kScale, kPosition, kRotation})
        ResetOneShot(property);
}

// The `Start...` getters capture on first use, so a restore before any animation writes back the
// current pose.
void RectTransformAnimation::RestorePose(Property property) {
    if (property == kScale)
        AnimatedTfm()->SetLocalScale(StartScale());
    else if (property == kRotation)
        AnimatedTfm()->SetLocalRotation(StartRot());
    else if (!m_preventPosChange && m_rectTfm)
        m_rectTfm->SetAnchoredPosition(StartAnchorPos());
    else if (!m_preventPosChange)
        GetTransform().SetLocalPosition(StartPos());
}

Tween RectTransformAnimation::MakePunch(Property property, const TweenConfig& config) {
    // A punch is a displacement that swings back, so it is measured from zero and not from the
    // start pose.
    const Vec3 punch = Destination(config, Vec3(0));
    if (property == kScale)
        return Tween::PunchScale(AnimatedTfm(), punch, config.duration, config.vibrato, config.elasticity);
    if (property == kRotation)
        return Tween::PunchRotation(AnimatedTfm(), punch, config.duration, config.vibrato, config.elasticity);
    if (m_rectTfm)
        return UiTween::PunchAnchoredPosition(m_rectTfm, punch, config.duration, config.vibrato, config.elasticity);
    return Tween::PunchPosition(GetTransform(), punch, config.duration, config.vibrato, config.elasticity);
}

Tween RectTransformAnimation::MakePlain(Property property, const TweenConfig& config) {
    // Loops need the count set here, because `ResumeLoop` nests this tween in a sequence with its
    // own endless count. `PlayOneShot` sets the same count again.
    const Tween tween = MakeMove(property, config).SetLoops(config.loopCount, config.loopType);
    return config.useEaseCurve ? tween.SetEase(config.curve) : tween.SetEase(config.ease);
}

Tween RectTransformAnimation::MakeMove(Property property, const TweenConfig& config) {
    if (property == kScale)
        return Tween::Scale(AnimatedTfm(), Destination(config, StartScale()), config.duration);
    if (property == kRotation) {
        const Vec3 angles = Destination(config, ToEuler(StartRot()));
        // `LocalRotateBy` receives plain angles because a quaternion cannot hold a full turn.
        return config.rotMode == RotateMode::LocalAxisAdd
                   ? Tween::LocalRotateBy(AnimatedTfm(), angles, config.duration)
                   : Tween::LocalRotate(AnimatedTfm(), FromEuler(angles), config.duration);
    }
    // The 2D start gets a z of 0 to fit `Destination`: from (10, 20), an offset of (0, 60, 0)
    // leads to (10, 80, 0).
    if (m_rectTfm)
        return UiTween::AnchoredPosition(m_rectTfm, Destination(config, Vec3(StartAnchorPos(), 0)), config.duration);
    return Tween::LocalMove(GetTransform(), Destination(config, StartPos()), config.duration);
}

} // namespace Zorvik
