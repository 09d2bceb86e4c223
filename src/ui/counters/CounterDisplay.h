#pragma once

#include "ui/animation/GraphicColorAnimation.h"
#include "ui/counters/CounterStyle.h"

namespace Zorvik {

class ARectTransformVisibility;
class CanvasParticles;
class CounterDisplayBubble;
class ParticleSystem;
class RectTransformAnimation;
class Text;

/// A number in one or more texts. A small change lands at once with a burst; a large or hasty one is counted.
class CounterDisplay : public Component {
public:
    using ColorAnimation = GraphicColorAnimation::AnimationType;

    void Describe(Fields& fields) override;

    void SetValueInstant(float value, bool resetAnim = true, const CounterStyle& style = {});
    /// With no duration the size of the change decides. A change to the value it is heading for does nothing.
    void UpdateValue(float value, std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                     const CounterStyle& style = {}, const Callback<>& onUpdateComplete = {}, bool forceBurst = false);
    /// Writes the texts, and changes nothing else.
    void ApplyTextToCounterText(float value, const CounterStyle& style = {});
    /// Completes a count, and rewrites the text in the default style.
    void StopAllAnimation();
    void OnCompleteLoopUpdate();

    void DoPunchScale();
    void DoScale();
    void DoAnchorPos();
    void DoPunchAnchorPosition();
    void PlayColorAnimation(ColorAnimation type, std::optional<Color> color = {});
    void ResetColorAnimation(float duration);
    /// Says "not enough": a blink, red by default, and a shake.
    void DoShakeBlink(std::optional<Color> color = {});
    bool ColorAnimationIsPlaying() const;

    const std::vector<Ref<Text>>& CounterTextArray() const { return m_counterTextArray; }
    const std::string& CounterText() const;
    void SetCounterText(std::string_view text);
    Color TextColor() const;
    void SetTextColor(Color color);
    /// The number shown now, and the one that it is heading for.
    float CurrentValue() const { return m_currentValue; }
    float FinalValue() const { return m_finalValue; }
    bool TextTweenIsPlaying() const { return m_textTween.IsPlaying(); }

    std::vector<Ref<RectTransformAnimation>> rectTfmAnimationList;
    /// For the counter's owner to drive.
    Ref<ARectTransformVisibility> rtv;
    /// The first is that of the text.
    std::vector<Ref<GraphicColorAnimation>> graphicColorAnimationList;
    bool useParticleSystems = true;
    Ref<CanvasParticles> loopUpdateUIParticles;
    Ref<CanvasParticles> burstUpdateUIParticles;
    Ref<ParticleSystem> loopUpdatePS;
    Ref<ParticleSystem> burstUpdatePS;
    bool playPSOnlyWhenIncreasing = true;
    /// Lets big changes burst too.
    bool forceBurstUpdate = false;
    /// The share of the value above which a change is big.
    float maxIncRatioToLoopUpdate = 0.05f;
    /// Seconds of counting per unit, kept within the bounds below.
    float loopUpdateTicIncrementDuration = 0.01f;
    Vec2 loopUpdateMinMaxDuration{0.5f, 1.5f};
    bool animateOnUpdate = true;
    bool animateOnlyWhenIncreasing = true;
    bool bounceOnLoopUpdateFinished = true;
    bool animateColorOnUpdate = false;
    ColorAnimation onBurstUpdateColorAnimation = ColorAnimation::CustomColorOpaqueFadeToOriginalColor;
    ColorAnimation onLoopUpdateColorAnimation = ColorAnimation::CustomColorInfiniteBlink;
    bool useBlinkCustomColor = true;
    Color blinkCustomColor = Color::FromRgb(0x8ED854);
    bool onlyBlinkText = true;
    bool onlyShakeText = true;
    bool showCounterBubble = false;
    bool showChangeBubbleOnlyWhenIncreasing = true;
    bool bubbleShowStackedValue = true;
    std::string defaultPrefix;
    std::string defaultSuffix;
    bool useEngineerNotationPerDefault = false;
    std::string defaultStringFormat = "0";

protected:
    void OnLink() override;

private:
    bool IsBigChange(float difference) const;
    bool AnimatesThisChange() const { return !animateOnlyWhenIncreasing || m_isIncreasing; }
    void Burst(float value, bool playParticles, const CounterStyle& style);
    void StartCountingEffects(bool playParticles);
    void PlayUpdateColor(ColorAnimation type);

    std::vector<Ref<Text>> m_counterTextArray;
    Ref<CounterDisplayBubble> m_counterBubble;

    bool m_isIncreasing = false;
    double m_lastUpdateCallTime = 0;
    bool m_currentAndFinalValuesInitialized = false;
    Tween m_textTween;
    float m_currentValue = 0;
    float m_finalValue = 0;
};

} // namespace Zorvik
