/*
 * Drives the colour of one graphic through a single tween, chosen either by a named type or by a
 * full configuration. `MakeTween` is const and only builds, so its caller has to store the result
 * in `m_tween`, the handle that the playing queries read and that is completed when the window's
 * canvas goes off. The configuration sits beside it as an optional, which starts out empty.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "ui/windows/UICanvasParent.h"

#include <optional>

namespace Zorvik {

class Graphic;

/// Plays named blinks, flashes and fades on one graphic.
class GraphicColorAnimation : public UIElementBehaviour {
public:
    enum class AnimationType {
        RedLimitedCountBlink,
        RedInfiniteBlink,
        CustomColorInfiniteBlink,
        RedOpaqueFadeToOriginalColor,
        GreenOpaqueFadeToOriginalColor,
        BlueOpaqueFadeToOriginalColor,
        YellowOpaqueFadeToOriginalColor,
        CustomColorOpaqueFadeToOriginalColor,
        RainbowColorsInfiniteLoop,
        OriginalColorOpaqueToFadeOut,
        AlphaSinLoop,
        FadeOut,
        FadeIn,
        FadeToCustomColor0,
        FadeToCustomColor1,
        CustomTween,
    };

    struct TweenConfig {
        /// What a type plays unless content says otherwise.
        static TweenConfig Default(AnimationType type);
        void Describe(Fields& fields);

        AnimationType animationType = AnimationType::RedLimitedCountBlink;
        /// -1 is endless.
        int loopCount = 1;
        LoopType loopType = LoopType::Yoyo;
        float duration = 0.5f;
        bool ignoreTimeScale = true;
        bool resetColorToOriginalAtStart = true;
        bool animateAlphaOnly = false;
        bool useGradient = false;
        Gradient colorOverTimeGradient{};
        Color targetColor{1, 0, 0, 1};
        bool useAlphaCurve = false;
        float targetAlpha = 0;
        Curve alphaOverTimeCurve{};
        bool useCustomEaseCurve = false;
        Curve customEaseCurve{};
        Ease ease = Ease::Linear;
    };

    void Describe(Fields& fields) override;

    /// `color` takes the place of the configuration's target. An endless animation never calls back.
    void PlayAnimation(AnimationType type, const Callback<>& onComplete = {}, std::optional<Color> color = {});
    // The configuration comes by value, so the one held by `CurrentConfig()` can be passed back in
    // even if that member is replaced during the call.
    void PlayAnimation(TweenConfig config, const Callback<>& onComplete = {}, std::optional<Color> color = {});
    // For callers that need a colour but no callback; the null callback selects the overload
    // above.
    void PlayAnimation(const TweenConfig& config, Color color) { PlayAnimation(config, nullptr, color); }
    /// Goes back to `originalColor`.
    void ResetColor(float duration);
    void ResetColorFade() { ResetColor(0.5f); }

    bool IsPlaying() const { return m_tween.IsPlaying(); }
    bool IsPlayingAnimation(AnimationType type) const;
    Ref<Graphic> Gfx() const { return m_gfx; }
    Tween CurrentTween() const { return m_tween; }
    // Refers to the member itself, so its content can change with a later animation. Test it for a
    // value before reading, and copy it to keep it.
    const std::optional<TweenConfig>& CurrentConfig() const { return m_currentConfig; }

    Color originalColor = kWhite;
    bool autoPlayOnEnable = false;
    AnimationType onEnableAnimationType = AnimationType::AlphaSinLoop;
    bool tryToRestartPreviousAnimationOnEnable = false;

protected:
    void OnLink() override;
    void OnCanvasParentEnabled() override;
    // Completes the tween where a kill would drop it halfway, so a fade cut short by its window
    // does not leave the graphic between two colours.
    void OnCanvasParentDisabled() override { m_tween.Complete(); }

private:
    Tween MakeTween(const TweenConfig& config, std::optional<Color> color) const;

    Ref<Graphic> m_gfx;
    /// Only the types that differ from their default.
    OrderedMap<AnimationType, TweenConfig> m_animDictionary;
    Tween m_tween;
    std::optional<TweenConfig> m_currentConfig;
};

} // namespace Zorvik
