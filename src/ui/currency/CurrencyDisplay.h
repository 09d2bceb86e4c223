#pragma once

#include "core/economy/CurrencyType.h"
#include "ui/animation/GraphicColorAnimation.h"
#include "ui/counters/CounterStyle.h"

namespace Zorvik {

class CanvasParticles;
class CounterDisplay;
class Image;
class ParticleSystem;
class RectTransform;
class RectTransformAnimation;
class Sprite;

/// A currency's icon beside an animated number.
class CurrencyDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// A display left on `AnyMoney` follows the money of the current world.
    CurrencyType currencyType() const;
    /// `AnyMoney` becomes the money of the current world, for good.
    void SetCurrencyTypeAndUpdateIcons(CurrencyType newType);
    void SetSprites(CurrencyType type);
    void UpdateAspect() { SetSprites(currencyType()); }
    Ref<Sprite> IconSprite() const;
    Ref<Sprite> IconOutlineSprite() const;
    void SetIconSprite(const Ref<Sprite>& sprite);
    void SetIconOutlineSprite(const Ref<Sprite>& sprite);

    void SetValueInstant(float value, bool resetAnim = true, const CounterStyle& style = {});
    void UpdateValue(float value, std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                     const CounterStyle& style = {}, const Callback<>& onUpdateComplete = {});
    /// The same two, with the amount that the player has.
    void SetValueInstantFromData(bool resetAnim = true, const CounterStyle& style = {});
    void UpdateValueFromData(std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                             const CounterStyle& style = {}, const Callback<>& onUpdateComplete = {});

    void PlayColorAnimation(GraphicColorAnimation::AnimationType animationType,
                            std::optional<Color> customTargetColor = {});
    bool ColorAnimationIsPlaying() const;
    void ResetColorAnimation(float duration);

    /// Absent on a display that is only an icon.
    Ref<CounterDisplay> counterDisplay;
    /// Where flying icons land.
    Ref<RectTransform> iconRectTfm;
    /// These and the particles are handed to the counter.
    Ref<RectTransformAnimation> rectTfmAnimation;
    std::vector<Ref<GraphicColorAnimation>> graphicColorAnimationArray;

protected:
    void OnCreate() override;

private:
    float SavedAmount() const;

    CurrencyType m_currencyType = CurrencyType::AnyMoney;
    Ref<Image> m_iconImg;
    Ref<Image> m_iconOutlineImg;
    Ref<CanvasParticles> m_loopUIParticles;
    Ref<CanvasParticles> m_burstUIParticles;
    Ref<ParticleSystem> m_loopPS;
    Ref<ParticleSystem> m_burstPS;
};

} // namespace Zorvik
