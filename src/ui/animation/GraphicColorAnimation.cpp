/*
 * Plays colour and alpha animations on one graphic, one at a time. A request by type is resolved
 * to the config authored in m_animDictionary or else to a built-in default, and both end in the
 * PlayAnimation overload that takes a config. That one stops the running tween, builds the next
 * through MakeTween and remembers the config, so that the animation can be started again when the
 * parent canvas is enabled.
 */
#include "ui/animation/GraphicColorAnimation.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"
#include "ui/Links.h"

namespace Zorvik {

namespace {

using Config = GraphicColorAnimation::TweenConfig;
using Type = GraphicColorAnimation::AnimationType;

constexpr Color kBlinkRed{1, 0, 0, 1};
constexpr Color kBlinkYellow = Color::FromRgb(0xFFDF00);

/// Jumps to the colour and eases back.
Config Flash(Color color) {
    // The ease runs from 1 down to 0 within the second, so the tint begins at the given colour and
    // ends at the one the graphic had when the tween started.
    return {.duration = 1,
            .targetColor = color,
            .useCustomEaseCurve = true,
            .customEaseCurve = Curve::EaseInOut(0, 1, 1, 0)};
}

// Gives only what differs from the defaults of TweenConfig; whatever a case leaves out, such as
// the colour of the red blinks, comes from there.
Config MotionOf(Type type) {
    switch (type) {
    case Type::RedLimitedCountBlink:
        // Six loops of 0.2 s make 1.2 s in all.
        return {.loopCount = 6, .duration = 0.2f};
    case Type::RedInfiniteBlink:
        return {.loopCount = Tween::kEndless};
    case Type::CustomColorInfiniteBlink:
        return {.loopCount = Tween::kEndless, .duration = 0.3f, .targetColor = kBlinkYellow};
    case Type::RedOpaqueFadeToOriginalColor:
        return Flash(kBlinkRed);
    case Type::GreenOpaqueFadeToOriginalColor:
        return Flash(Color::FromRgb(0x00E900));
    case Type::BlueOpaqueFadeToOriginalColor:
        return Flash(Color::FromRgb(0x009CFF));
    case Type::YellowOpaqueFadeToOriginalColor:
    // Yellow is only the fallback for the custom colour: a colour passed to PlayAnimation takes
    // its place.
    case Type::CustomColorOpaqueFadeToOriginalColor:
        return Flash(kBlinkYellow);
    case Type::RainbowColorsInfiniteLoop:
        return {.loopCount = Tween::kEndless,
                .duration = 1,
                .useGradient = true,
                .colorOverTimeGradient = GameConfig::current().ui.defaultRainbowGradient};
    case Type::OriginalColorOpaqueToFadeOut:
        return {.duration = 1, .animateAlphaOnly = true};
    case Type::AlphaSinLoop:
        // The alpha follows a curve between 0.2 and 1, so the graphic does not vanish entirely.
        return {.loopCount = Tween::kEndless,
                .duration = 1,
                .animateAlphaOnly = true,
                .useAlphaCurve = true,
                .alphaOverTimeCurve = Curve::EaseInOut(0, 0.2f, 1, 1)};
    case Type::FadeOut:
        // Without the reset, this and the next three cases start from whatever colour is showing,
        // so they can follow one another without a jump.
        return {.resetColorToOriginalAtStart = false, .animateAlphaOnly = true};
    case Type::FadeIn:
        return {.resetColorToOriginalAtStart = false, .animateAlphaOnly = true, .targetAlpha = 1};
    case Type::FadeToCustomColor0:
        return {.resetColorToOriginalAtStart = false, .targetColor = kWhite};
    case Type::FadeToCustomColor1:
        return {.resetColorToOriginalAtStart = false, .targetColor = {0.5f, 0.5f, 0.5f, 1}};
    case Type::CustomTween:
        break;
    }
    return {};
}

} // namespace

Config Config::Default(AnimationType type) {
    Config config = MotionOf(type);
    // Stamped afterwards, so that each default carries its type for IsPlayingAnimation to compare.
    config.animationType = type;
    return config;
}

void Config::Describe(Fields& fields) {
    fields("animationType", animationType);
    fields("loopCount", loopCount);
    fields("loopType", loopType);
    fields("duration", duration);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("resetColorToOriginalAtStart", resetColorToOriginalAtStart);
    fields("animateAlphaOnly", animateAlphaOnly);
    fields("useGradient", useGradient);
    fields("colorOverTimeGradient", colorOverTimeGradient);
    fields("targetColor", targetColor);
    fields("useAlphaCurve", useAlphaCurve);
    fields("targetAlpha", targetAlpha);
    fields("alphaOverTimeCurve", alphaOverTimeCurve);
    fields("useCustomEaseCurve", useCustomEaseCurve);
    fields("customEaseCurve", customEaseCurve);
    fields("ease", ease);
}

void GraphicColorAnimation::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_gfx", m_gfx);
    fields("originalColor", originalColor);
    fields("m_animDictionary", m_animDictionary);
    fields("autoPlayOnEnable", autoPlayOnEnable);
    fields("onEnableAnimationType", onEnableAnimationType);
    fields("tryToRestartPreviousAnimationOnEnable", tryToRestartPreviousAnimationOnEnable);
}

void GraphicColorAnimation::OnLink() {
    LinkSibling(*this, m_gfx);
    // The dictionary key decides the type, whatever the authored config says, because
    // IsPlayingAnimation compares the type inside the config.
    for (auto& [type, config] : m_animDictionary)
        config.animationType = type;
}

void GraphicColorAnimation::OnCanvasParentEnabled() {
    if (!GetObject().IsActiveInHierarchy())
        return;
    // Autoplay takes precedence over a restart. The restart passes only the config, without the
    // callback or colour override of the earlier call.
    if (autoPlayOnEnable)
        PlayAnimation(onEnableAnimationType);
    else if (tryToRestartPreviousAnimationOnEnable && m_currentConfig)
        PlayAnimation(*m_currentConfig);
}

void GraphicColorAnimation::PlayAnimation(AnimationType type, const Callback<>& onComplete,
                                          std::optional<Color> color) {
    const TweenConfig* authored = m_animDictionary.Find(type);
    // Find gives null for a type that content did not author.
    PlayAnimation(authored ? *authored : TweenConfig::Default(type), onComplete, color);
}

void GraphicColorAnimation::PlayAnimation(TweenConfig config, const Callback<>& onComplete,
                                          std::optional<Color> color) {
    // The old tween has to stop before the colour is reset, and the reset has to come before the
    // new tween is made, so that it starts from the original colour.
    m_tween.Kill();
    if (config.resetColorToOriginalAtStart)
        m_gfx->color = originalColor;

    m_tween = MakeTween(config, color).SetLoops(config.loopCount, config.loopType).SetRealTime(config.ignoreTimeScale);
    if (config.useCustomEaseCurve)
        m_tween.SetEase(config.customEaseCurve);
    else
        m_tween.SetEase(config.ease);
    const auto finish = [this, onComplete] {
        // Cleared before the callback runs: if the callback starts another animation, the config
        // of that one must survive.
        m_currentConfig.reset();
        onComplete();
    };
    // Without a callback the config stays behind when the tween ends, so m_currentConfig alone
    // does not tell that something is playing.
    if (config.loopCount > 0 && onComplete)
        m_tween.OnComplete({this, finish});
    m_currentConfig = std::move(config);
}

// The first matching mode wins: gradient, then full colour, then a fade to one alpha, then the
// alpha curve. The colour override counts only for the full colour tint. The lambdas hold copies
// of their gradient or curve, because the caller moves the config away afterwards.
Tween GraphicColorAnimation::MakeTween(const TweenConfig& config, std::optional<Color> color) const {
    if (config.useGradient) {
        const auto show = [gfx = m_gfx, colors = config.colorOverTimeGradient](float t) {
            gfx->color = colors.Evaluate(t);
        };
        return Tween::Value(m_gfx, 0.0f, 1.0f, config.duration, show);
    }
    if (!config.animateAlphaOnly)
        return UiTween::Tint(m_gfx, color.value_or(config.targetColor), config.duration);
    if (!config.useAlphaCurve)
        return UiTween::Fade(m_gfx, config.targetAlpha, config.duration);
    const auto show = [gfx = m_gfx, alphas = config.alphaOverTimeCurve](float t) { gfx->color.a = alphas.Evaluate(t); };
    return Tween::Value(m_gfx, 0.0f, 1.0f, config.duration, show);
}

void GraphicColorAnimation::ResetColor(float duration) {
    m_tween.Kill();
    // Forgetting the config keeps the parent canvas from restarting the animation that was just
    // reset.
    m_currentConfig.reset();
    // Zero sets the colour at once; any other duration eases to it linearly on real time.
    if (duration == 0)
        m_gfx->color = originalColor;
    else
        m_tween = UiTween::Tint(m_gfx, originalColor, duration).SetEase(Ease::Linear).SetRealTime();
}

bool GraphicColorAnimation::IsPlayingAnimation(AnimationType type) const {
    // Both tests are needed, since a remembered config can outlast its tween.
    return IsPlaying() && m_currentConfig && m_currentConfig->animationType == type;
}

} // namespace Zorvik
