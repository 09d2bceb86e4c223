/*
 * Shows the balance of one currency beside its icon and leaves the number to an optional
 * CounterDisplay. OnCreate shares this object's particles and animations with that counter, and
 * the value methods then forward to it. The FromData forms first read the saved amount for the
 * resolved currency type. Without a counter the value methods do nothing, while the icon and
 * colour methods still work.
 */
#include "ui/currency/CurrencyDisplay.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/counters/CounterDisplay.h"

namespace Zorvik {

namespace {

template <class T>
void Offer(Ref<T>& slot, const Ref<T>& candidate) {
    // What the counter already has wins; the candidate only fills a gap.
    if (!slot)
        slot = candidate;
}

template <class T>
void Offer(std::vector<Ref<T>>& list, const Ref<T>& candidate) {
    // The duplicate check matters because the counter walks its lists and would start a repeated
    // animation twice in one pass.
    if (candidate && !Contains(list, candidate))
        list.push_back(candidate);
}

} // namespace

void CurrencyDisplay::Describe(Fields& fields) {
    fields("m_currencyType", m_currencyType);
    fields("counterDisplay", counterDisplay);
    fields("iconRectTfm", iconRectTfm);
    fields("rectTfmAnimation", rectTfmAnimation);
    fields.Required("m_iconImg", m_iconImg);
    fields("m_iconOutlineImg", m_iconOutlineImg);
    fields("graphicColorAnimationArray", graphicColorAnimationArray);
    fields("m_loopUIParticles", m_loopUIParticles);
    fields("m_burstUIParticles", m_burstUIParticles);
    fields("m_loopPS", m_loopPS);
    fields("m_burstPS", m_burstPS);
}

void CurrencyDisplay::OnCreate() {
    if (!counterDisplay)
        return;
    // The effects must reach the counter before its first update, since it plays only what is in
    // its own slots and lists.
    Offer(counterDisplay->burstUpdatePS, m_burstPS);
    Offer(counterDisplay->loopUpdatePS, m_loopPS);
    Offer(counterDisplay->burstUpdateUIParticles, m_burstUIParticles);
    Offer(counterDisplay->loopUpdateUIParticles, m_loopUIParticles);
    Offer(counterDisplay->rectTfmAnimationList, rectTfmAnimation);
    for (const Ref<GraphicColorAnimation>& animation : graphicColorAnimationArray)
        Offer(counterDisplay->graphicColorAnimationList, animation);
}

CurrencyType CurrencyDisplay::currencyType() const {
    // Resolved on reading as well as in SetCurrencyTypeAndUpdateIcons, because a type that came
    // from content has not passed through that setter.
    return Currency::Resolve(m_currencyType);
}

void CurrencyDisplay::SetCurrencyTypeAndUpdateIcons(CurrencyType newType) {
    m_currencyType = Currency::Resolve(newType);
    SetSprites(m_currencyType);
}

void CurrencyDisplay::SetSprites(CurrencyType type) {
    const Currency& currency = Currency::Of(type);
    SetIconSprite(currency.icon);
    // A currency without an outline leaves the outline image as it was.
    if (currency.outline)
        SetIconOutlineSprite(currency.outline);
}

Ref<Sprite> CurrencyDisplay::IconSprite() const {
    return m_iconImg->sprite;
}

Ref<Sprite> CurrencyDisplay::IconOutlineSprite() const {
    // Null means either that there is no outline image or that it has no sprite. The main icon is
    // a required field and goes unchecked.
    return m_iconOutlineImg ? m_iconOutlineImg->sprite : nullptr;
}

void CurrencyDisplay::SetIconSprite(const Ref<Sprite>& sprite) {
    m_iconImg->sprite = sprite;
}

void CurrencyDisplay::SetIconOutlineSprite(const Ref<Sprite>& sprite) {
    if (m_iconOutlineImg)
        m_iconOutlineImg->sprite = sprite;
}

void CurrencyDisplay::SetValueInstant(float value, bool resetAnim, const CounterStyle& style) {
    if (counterDisplay)
        counterDisplay->SetValueInstant(value, resetAnim, style);
}

void CurrencyDisplay::UpdateValue(float value, std::optional<float> duration, std::optional<bool> playParticles,
                                  const CounterStyle& style, const Callback<>& onUpdateComplete) {
    // forceBurst is not passed on, so the counter decides between bursting and counting. With no
    // counter, onUpdateComplete is not called.
    if (counterDisplay)
        counterDisplay->UpdateValue(value, duration, playParticles, style, onUpdateComplete);
}

void CurrencyDisplay::SetValueInstantFromData(bool resetAnim, const CounterStyle& style) {
    SetValueInstant(SavedAmount(), resetAnim, style);
}

void CurrencyDisplay::UpdateValueFromData(std::optional<float> duration, std::optional<bool> playParticles,
                                          const CounterStyle& style, const Callback<>& onUpdateComplete) {
    UpdateValue(SavedAmount(), duration, playParticles, style, onUpdateComplete);
}

float CurrencyDisplay::SavedAmount() const {
    return float(GameDatas::current().currencies.ValueOr(currencyType()));
}

void CurrencyDisplay::PlayColorAnimation(GraphicColorAnimation::AnimationType animationType,
                                         std::optional<Color> customTargetColor) {
    // Going through the counter makes its onlyBlinkText rule apply, so perhaps only its first
    // graphic plays. Without a counter, everything in graphicColorAnimationArray plays.
    if (counterDisplay) {
        counterDisplay->PlayColorAnimation(animationType, customTargetColor);
        return;
    }
    for (const Ref<GraphicColorAnimation>& animation : graphicColorAnimationArray)
        animation->PlayAnimation(animationType, {}, customTargetColor);
}

bool CurrencyDisplay::ColorAnimationIsPlaying() const {
    // Asks this object's own array, not the counter's list; an empty array gives false.
    return std::ranges::any_of(graphicColorAnimationArray, &GraphicColorAnimation::IsPlaying);
}

void CurrencyDisplay::ResetColorAnimation(float duration) {
    for (const Ref<GraphicColorAnimation>& animation : graphicColorAnimationArray)
        animation->ResetColor(duration);
}

} // namespace Zorvik
