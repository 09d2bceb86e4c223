/*
 * Writes a styled number into a set of texts and moves it to a new value, either at once with a
 * burst or through a linear tween. UpdateValue picks the way; the tween then writes m_currentValue
 * and the texts step by step until OnCompleteLoopUpdate ends the looping effects. m_finalValue is
 * the target and the base of the next difference, while m_currentValue is where a new count
 * starts. StopAllAnimation snaps the second to the first, so the order of these calls matters.
 */
#include "ui/counters/CounterDisplay.h"

#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/Text.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/counters/CounterDisplayBubble.h"
#include "ui/visibility/ARectTransformVisibility.h"

#include <span>

namespace Zorvik {

namespace {

/// A change that follows another this closely is counted, so that a stream of gains does not strobe.
constexpr double kMinBurstInterval = 0.1;
/// From zero there is no ratio to go by.
constexpr float kBigChangeFromZero = 5;
constexpr float kColorResetDuration = 0.5f;
constexpr int kEngineeringDigits = 3;

/// A balance is unsigned, so it can be more than the signed type holds.
int64_t Truncate(float value) {
    // 2^63 is exact as a float and the largest int64_t is not, hence the strict less-than.
    // Converting a float beyond the range is undefined; 1e19 gives the maximum instead, and so
    // does NaN, whose comparison fails.
    constexpr float kLimit = 0x1p63f;
    return value < kLimit ? int64_t(std::max(value, -kLimit)) : std::numeric_limits<int64_t>::max();
}

void PlayEither(const Ref<ParticleSystem>& preferred, const Ref<ParticleSystem>& other) {
    if (const Ref<ParticleSystem> particles = preferred ? preferred : other)
        particles->Play();
}

template <class T>
std::span<const T> FirstOrAll(const std::vector<T>& list, bool onlyFirst) {
    // The empty check keeps first(1) off an empty list, which would be undefined. The span points
    // into the caller's vector, which must not be resized meanwhile.
    return std::span(list).first(onlyFirst && !list.empty() ? 1 : list.size());
}

} // namespace

void CounterDisplay::Describe(Fields& fields) {
    fields("m_counterTextArray", m_counterTextArray);
    fields("rectTfmAnimationList", rectTfmAnimationList);
    fields("rtv", rtv);
    fields("graphicColorAnimationList", graphicColorAnimationList);
    fields("useParticleSystems", useParticleSystems);
    fields("loopUpdateUIParticles", loopUpdateUIParticles);
    fields("burstUpdateUIParticles", burstUpdateUIParticles);
    fields("loopUpdatePS", loopUpdatePS);
    fields("burstUpdatePS", burstUpdatePS);
    fields("playPSOnlyWhenIncreasing", playPSOnlyWhenIncreasing);
    fields("forceBurstUpdate", forceBurstUpdate);
    fields("maxIncRatioToLoopUpdate", maxIncRatioToLoopUpdate);
    fields("loopUpdateTicIncrementDuration", loopUpdateTicIncrementDuration);
    fields("loopUpdateMinMaxDuration", loopUpdateMinMaxDuration);
    fields("animateOnUpdate", animateOnUpdate);
    fields("animateOnlyWhenIncreasing", animateOnlyWhenIncreasing);
    fields("bounceOnLoopUpdateFinished", bounceOnLoopUpdateFinished);
    fields("animateColorOnUpdate", animateColorOnUpdate);
    fields("onBurstUpdateColorAnimation", onBurstUpdateColorAnimation);
    fields("onLoopUpdateColorAnimation", onLoopUpdateColorAnimation);
    fields("useBlinkCustomColor", useBlinkCustomColor);
    fields("blinkCustomColor", blinkCustomColor);
    fields("onlyBlinkText", onlyBlinkText);
    fields("onlyShakeText", onlyShakeText);
    fields("showCounterBubble", showCounterBubble);
    fields("showChangeBubbleOnlyWhenIncreasing", showChangeBubbleOnlyWhenIncreasing);
    fields("bubbleShowStackedValue", bubbleShowStackedValue);
    fields("m_counterBubble", m_counterBubble);
    fields("defaultPrefix", defaultPrefix);
    fields("defaultSuffix", defaultSuffix);
    fields("useEngineerNotationPerDefault", useEngineerNotationPerDefault);
    fields("defaultStringFormat", defaultStringFormat);
}

void CounterDisplay::OnLink() {
    if (m_counterTextArray.empty())
        m_counterTextArray = GetObject().GetComponents<Text>();
}

// Engineering notation goes before any pattern and drops the fraction, so 2.9 is written from 2.
// Otherwise an empty pattern means defaultStringFormat, and an absent one prints the plain float.
// A prefix or suffix that is present but empty still replaces the default.
void CounterDisplay::ApplyTextToCounterText(float value, const CounterStyle& style) {
    std::string number;
    if (style.useEngineeringNotation.value_or(useEngineerNotationPerDefault))
        number = MathHelper::ConvertToEngineeringNotation(Truncate(value), kEngineeringDigits, kEngineeringDigits);
    else if (style.stringFormat)
        number =
            MathHelper::FormatNumber(value, style.stringFormat->empty() ? defaultStringFormat : *style.stringFormat);
    else
        number = fmt::format("{}", value);
    SetCounterText(style.prefix.value_or(defaultPrefix) + number + style.suffix.value_or(defaultSuffix));
}

void CounterDisplay::SetValueInstant(float value, bool resetAnim, const CounterStyle& style) {
    // Stopping comes first because StopAllAnimation rewrites the texts in the default style, which
    // would otherwise replace the style of this call.
    if (resetAnim)
        StopAllAnimation();
    ApplyTextToCounterText(value, style);
    m_currentValue = value;
    m_finalValue = value;
    m_currentAndFinalValuesInitialized = true;
}

void CounterDisplay::StopAllAnimation() {
    m_textTween.Complete();
    m_currentValue = m_finalValue;
    for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
        animator->UpdateLoopStatus();
    ApplyTextToCounterText(m_currentValue);
}

void CounterDisplay::UpdateValue(float value, std::optional<float> duration, std::optional<bool> playParticles,
                                 const CounterStyle& style, const Callback<>& onUpdateComplete, bool forceBurst) {
    // The time is recorded before any return, so even a call that changes nothing makes the next
    // one hasty if that comes within 0.1 s.
    const bool isHasty = Time::RealNow() - std::exchange(m_lastUpdateCallTime, Time::RealNow()) <= kMinBurstInterval;
    // Measured from the target, not from the number on show: during a count from 100 to 150, an
    // update to 160 is a change of 10.
    const float difference = value - m_finalValue;
    // Until a first value is set, a difference of 0 goes on, so that an initial 0 gets written.
    // Later repeats end here without calling onUpdateComplete.
    if (m_currentAndFinalValuesInitialized && difference == 0)
        return;

    m_isIncreasing = difference > 0;
    const bool wantsParticles =
        playParticles.value_or(animateOnUpdate) && useParticleSystems && (!playPSOnlyWhenIncreasing || m_isIncreasing);
    if (showCounterBubble && (!showChangeBubbleOnlyWhenIncreasing || m_isIncreasing))
        m_counterBubble->ShowBubble(!bubbleShowStackedValue, difference, {.stringFormat = "0"});

    // Without forceBurst, a nonzero duration or a hasty call leads to counting, and so does a big
    // change unless forceBurstUpdate waives the size test. On a burst the callback runs before
    // this method returns.
    if (forceBurst || ((!IsBigChange(difference) || forceBurstUpdate) && duration.value_or(0) == 0 && !isHasty)) {
        Burst(value, wantsParticles, style);
        onUpdateComplete();
        return;
    }

    // A running count is cut off where it stands and the new one goes on from m_currentValue, so
    // the loop effects are not started again.
    if (m_textTween.IsPlaying())
        m_textTween.Kill();
    else
        StartCountingEffects(wantsParticles);
    // With the default 0.01 s per unit and bounds of 0.5 and 1.5, a change of 20 takes 0.5 s, 100
    // takes 1 s and 1000 takes 1.5 s.
    const float seconds = duration.value_or(glm::clamp(std::abs(difference) * loopUpdateTicIncrementDuration,
                                                       loopUpdateMinMaxDuration.x, loopUpdateMinMaxDuration.y));
    // The style is captured by copy because the tween goes on after this call has returned.
    const auto show = [this, style](float shown) {
        m_currentValue = shown;
        ApplyTextToCounterText(shown, style);
    };
    // The loop effects end before the caller is told, so that an update made from the callback
    // does not have its new effects stopped right away.
    const auto finish = [this, onUpdateComplete] {
        OnCompleteLoopUpdate();
        onUpdateComplete();
    };
    // Set only after StartCountingEffects, whose StopAllAnimation copies m_finalValue into
    // m_currentValue: with the new target already there, the count would start at its end.
    m_finalValue = value;
    m_currentAndFinalValuesInitialized = true;
    m_textTween =
        Tween::Value(this, m_currentValue, value, seconds, show).SetEase(Ease::Linear).OnComplete({this, finish});
}

// With a target of 100 and the default ratio of 0.05, a change of 4 is small (0.04) and one of 6
// is big (0.06). From zero or below, 5 is small and 6 is big.
bool CounterDisplay::IsBigChange(float difference) const {
    return m_finalValue > 0 ? std::abs(difference) / m_finalValue > maxIncRatioToLoopUpdate
                            : std::abs(difference) > kBigChangeFromZero;
}

void CounterDisplay::Burst(float value, bool playParticles, const CounterStyle& style) {
    SetValueInstant(value, true, style);
    if (!animateOnUpdate)
        return;
    // Particles come before the direction check because UpdateValue has already applied their own
    // direction rule, so a fall can give particles without a punch.
    if (playParticles)
        PlayEither(burstUpdatePS, burstUpdateUIParticles);
    if (!AnimatesThisChange())
        return;
    DoPunchScale();
    PlayUpdateColor(onBurstUpdateColorAnimation);
}

void CounterDisplay::StartCountingEffects(bool playParticles) {
    StopAllAnimation();
    if (!animateOnUpdate)
        return;
    if (playParticles)
        PlayEither(loopUpdatePS, loopUpdateUIParticles);
    if (!AnimatesThisChange())
        return;
    for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
        animator->SetScaleLoopActive(true, true);
    PlayUpdateColor(onLoopUpdateColorAnimation);
}

void CounterDisplay::PlayUpdateColor(ColorAnimation type) {
    if (animateColorOnUpdate)
        PlayColorAnimation(type, useBlinkCustomColor ? std::optional(blinkCustomColor) : std::nullopt);
}

void CounterDisplay::OnCompleteLoopUpdate() {
    if (animateOnUpdate) {
        if (useParticleSystems && loopUpdatePS)
            loopUpdatePS->Stop();
        if (useParticleSystems && loopUpdateUIParticles)
            loopUpdateUIParticles->Stop();
        for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
            animator->SetScaleLoopActive(false, true);
        if (animateColorOnUpdate)
            ResetColorAnimation(kColorResetDuration);
    }
    // The bounce does not depend on animateOnUpdate. The direction is that of the latest change,
    // which may have redirected the count.
    if (bounceOnLoopUpdateFinished && AnimatesThisChange())
        DoPunchScale();
}

void CounterDisplay::DoPunchScale() {
    for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
        animator->DoPunchScale();
}

void CounterDisplay::DoScale() {
    for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
        animator->DoScale();
}

void CounterDisplay::DoAnchorPos() {
    for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
        animator->DoAnchorPos();
}

void CounterDisplay::DoPunchAnchorPosition() {
    for (const Ref<RectTransformAnimation>& animator : rectTfmAnimationList)
        animator->DoPunchAnchorPosition();
}

void CounterDisplay::PlayColorAnimation(ColorAnimation type, std::optional<Color> color) {
    for (const Ref<GraphicColorAnimation>& animation : FirstOrAll(graphicColorAnimationList, onlyBlinkText))
        animation->PlayAnimation(type, {}, color);
}

void CounterDisplay::ResetColorAnimation(float duration) {
    for (const Ref<GraphicColorAnimation>& animation : FirstOrAll(graphicColorAnimationList, onlyBlinkText))
        animation->ResetColor(duration);
}

// onlyBlinkText and onlyShakeText limit the two halves separately, so the first graphic may blink
// alone while the whole list of transforms shakes.
void CounterDisplay::DoShakeBlink(std::optional<Color> color) {
    PlayColorAnimation(ColorAnimation::RedLimitedCountBlink, color);
    for (const Ref<RectTransformAnimation>& animator : FirstOrAll(rectTfmAnimationList, onlyShakeText))
        animator->DoPunchAnchorPosition();
}

bool CounterDisplay::ColorAnimationIsPlaying() const {
    return std::ranges::any_of(graphicColorAnimationList, &GraphicColorAnimation::IsPlaying);
}

const std::string& CounterDisplay::CounterText() const {
    // The first text stands for the rest, as SetCounterText gives them the same string. With no
    // texts, at() throws std::out_of_range.
    return m_counterTextArray.at(0)->GetText();
}

void CounterDisplay::SetCounterText(std::string_view text) {
    for (const Ref<Text>& label : m_counterTextArray)
        label->SetText(text);
}

Color CounterDisplay::TextColor() const {
    return m_counterTextArray.at(0)->color;
}

void CounterDisplay::SetTextColor(Color color) {
    for (const Ref<Text>& label : m_counterTextArray)
        label->color = color;
}

} // namespace Zorvik
