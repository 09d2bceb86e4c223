/*
 * Ties the parts that dress a button to the ZorvikButton beside them. The base class links that
 * button, has it register its addons and subscribes to its click; the classes below override the
 * hooks. Content routes single values and price lists to the currency rows, VFX runs particles and
 * the blink, and BlackVeil switches colours and objects between the plain and the veiled look.
 * State lives mostly in the scene objects themselves: beside the serialized fields, the code here
 * keeps just the blink tween and the veil flag.
 */
#include "ui/buttons/ZorvikButtonAddons.h"

#include "core/settings/GameConfig.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/AnimationSequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/Links.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/BlackVeilables.h"
#include "ui/colors/ColorChangers.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

namespace {

// Switches the parent, so whatever stands beside the counter goes with it. Two displays under one
// parent would switch each other on and off.
void SetRowActive(const CurrencyDisplay& display, bool isActive) {
    display.GetObject().Parent()->SetActive(isActive);
}

// Read from the current config at each call: SetZorvikBtn uses it for the row's visibility,
// ShowValue to decide whether to write that row.
bool ShowsOriginalPrice() {
    return GameConfig::current().ui.displayRVBtnOriginalPriceCounter;
}

} // namespace

void AZorvikButtonAddon::Describe(Fields& fields) {
    fields("m_zorvikBtn", m_zorvikBtn);
}

// Runs once per addon from OnCreate, so a button with three addons gets RegisterAddons three
// times. A failed link is logged and leaves m_zorvikBtn null, which later code has to check.
void AZorvikButtonAddon::SetZorvikBtn() {
    LinkSibling(*this, m_zorvikBtn);
    if (m_zorvikBtn)
        m_zorvikBtn->RegisterAddons();
    else
        Log::Error(this, "{} / ZorvikBtn introuvable", Name());
}

void AZorvikButtonAddon::OnCreate() {
    SetZorvikBtn();
    // The pointer names a virtual method, so the click reaches the override of the derived class,
    // which needs no subscription of its own.
    if (m_zorvikBtn)
        m_zorvikBtn->onClick.Add(this, &AZorvikButtonAddon::OnClick);
}

void ZorvikButtonContent::Describe(Fields& fields) {
    AZorvikButtonAddon::Describe(fields);
    fields("titleTextArray", titleTextArray);
    fields("titleIcons", titleIcons);
    fields("titleIconOutlines", titleIconOutlines);
    fields("currencyDisplayArray", currencyDisplayArray);
    fields("hasACounterUsedToDisplayRvOriginalPrice", hasACounterUsedToDisplayRvOriginalPrice);
    fields("rvOriginalPriceCounterIndex", rvOriginalPriceCounterIndex);
    fields("m_notificationParent", m_notificationParent);
    fields("m_notificationText", m_notificationText);
    fields("m_highlightShadow", m_highlightShadow);
    fields("m_whenHighlightedGOArray", m_whenHighlightedGOArray);
    fields("m_whenNotHighlightedGOArray", m_whenNotHighlightedGOArray);
    fields("m_whenEquippedTickGOArray", m_whenEquippedTickGOArray);
}

// Reached through the virtual call in the base OnCreate. It settles whether the original price row
// shows; ShowValue later writes numbers there without touching its visibility. The `at` throws if
// the index lies outside the array.
void ZorvikButtonContent::SetZorvikBtn() {
    AZorvikButtonAddon::SetZorvikBtn();
    if (hasACounterUsedToDisplayRvOriginalPrice)
        SetRowActive(*currencyDisplayArray.at(rvOriginalPriceCounterIndex), ShowsOriginalPrice());
}

void ZorvikButtonContent::ShowNotification(std::string_view text) {
    m_notificationParent->SetObjectActive(true);
    // The text is optional, for a badge that is a bare mark; m_notificationParent has to be set.
    if (m_notificationText)
        m_notificationText->SetText(text);
}

void ZorvikButtonContent::HideNotification() {
    m_notificationParent->SetObjectActive(false);
}

void ZorvikButtonContent::BounceNotification() {
    m_notificationParent->DoPunchScale();
}

void ZorvikButtonContent::SetHighlighted(bool active) {
    if (m_highlightShadow)
        m_highlightShadow->SetEnabled(active);
    // The two lists are opposites, so an object listed in both would end with the state of the
    // second call, `!active`.
    ObjectsExtensions::SetActive(m_whenHighlightedGOArray, active);
    ObjectsExtensions::SetActive(m_whenNotHighlightedGOArray, !active);
}

// Reads the state back from the scene, as no flag is kept. The first object of the highlighted
// list answers for the whole list; the shadow is asked only when that list is empty. With neither,
// the answer is false.
bool ZorvikButtonContent::IsHighlighted() const {
    if (!m_whenHighlightedGOArray.empty())
        return m_whenHighlightedGOArray.front()->IsActive();
    return m_highlightShadow && m_highlightShadow->IsEnabled();
}

void ZorvikButtonContent::SetEquipped(bool active) {
    ObjectsExtensions::SetActive(m_whenEquippedTickGOArray, active);
}

// Writes one number to the first display and, if the original price is on show, to that display
// too: with index 1, a value of 50 goes to displays 0 and 1. Row visibility and currency icons
// stay as they were, so a row hidden by an empty price list is not brought back here.
void ZorvikButtonContent::ShowValue(float value, const auto& show) const {
    show(*currencyDisplayArray.at(0), value);
    if (hasACounterUsedToDisplayRvOriginalPrice && ShowsOriginalPrice())
        show(*currencyDisplayArray.at(rvOriginalPriceCounterIndex), value);
}

// Walks displays and prices in step. With three displays and two prices, rows 0 and 1 show and row
// 2 is hidden; an empty list hides all rows, and prices beyond the last display are dropped. This
// also overrides what SetZorvikBtn chose for the original price row.
void ZorvikButtonContent::ShowPrices(const ZorvikButton::Prices& prices, const auto& show) const {
    auto price = prices.begin();
    for (const Ref<CurrencyDisplay>& display : currencyDisplayArray) {
        SetRowActive(*display, price != prices.end());
        // Goes on instead of stopping, since the rows that are left must still be hidden.
        if (price == prices.end())
            continue;
        display->SetCurrencyTypeAndUpdateIcons(price->first);
        show(*display, float(price->second));
        ++price;
    }
}

void ZorvikButtonContent::SetValueInstant(float value, bool resetAnim, const CounterStyle& style) {
    ShowValue(value, [&](CurrencyDisplay& display, float shown) { display.SetValueInstant(shown, resetAnim, style); });
}

void ZorvikButtonContent::SetValueInstant(const ZorvikButton::Prices& prices, bool resetAnim,
                                          const CounterStyle& style) {
    ShowPrices(prices,
               [&](CurrencyDisplay& display, float shown) { display.SetValueInstant(shown, resetAnim, style); });
}

void ZorvikButtonContent::UpdateValue(float value, std::optional<float> duration, std::optional<bool> playParticles,
                                      const CounterStyle& style) {
    // The lambda borrows the arguments by reference. That holds because ShowValue calls it before
    // returning and keeps no copy; a deferred call would need its own copies.
    ShowValue(value, [&](CurrencyDisplay& display, float shown) {
        display.UpdateValue(shown, duration, playParticles, style);
    });
}

void ZorvikButtonContent::UpdateValue(const ZorvikButton::Prices& prices, std::optional<float> duration,
                                      std::optional<bool> playParticles, const CounterStyle& style) {
    ShowPrices(prices, [&](CurrencyDisplay& display, float shown) {
        display.UpdateValue(shown, duration, playParticles, style);
    });
}

void ZorvikButtonVFX::Describe(Fields& fields) {
    AZorvikButtonAddon::Describe(fields);
    fields("rectTransformVisibility", rectTransformVisibility);
    fields("rectTransformAnimation", rectTransformAnimation);
    fields("m_playClickParticleOnClick", m_playClickParticleOnClick);
    fields("clickParticleSystem", clickParticleSystem);
    fields("clickUIParticles", clickUIParticles);
    fields("m_useLoopParticleSystem", m_useLoopParticleSystem);
    fields("loopParticleSystem", loopParticleSystem);
    fields("loopUIParticles", loopUIParticles);
    fields("shineGO", shineGO);
    fields("blinkGroup", blinkGroup);
    fields("unlockSequencer", unlockSequencer);
}

void ZorvikButtonVFX::OnLink() {
    LinkSibling(*this, rectTransformVisibility);
}

void ZorvikButtonVFX::OnInteractableChange(bool interactable) {
    // Both conditions must hold: regaining interactability does not start a loop that was turned
    // off through SetActiveLoopParticleSystem.
    RunLoopParticles(interactable && m_useLoopParticleSystem);
}

// Stores the wish for later changes of interactability and applies it at once, without asking
// whether the button is interactable now. With no loop particles linked, the stored flag is left
// alone.
void ZorvikButtonVFX::SetActiveLoopParticleSystem(bool active) {
    if (!loopUIParticles && !loopParticleSystem)
        return;
    m_useLoopParticleSystem = active;
    RunLoopParticles(active);
}

// Canvas particles take precedence: when they are linked, the scene particle system is not
// touched, even on a stop. The first kind is played and stopped, the second has its whole object
// switched.
void ZorvikButtonVFX::RunLoopParticles(bool active) const {
    if (loopUIParticles && active)
        loopUIParticles->Play();
    else if (loopUIParticles)
        loopUIParticles->Stop();
    else if (loopParticleSystem)
        loopParticleSystem->SetObjectActive(active);
}

void ZorvikButtonVFX::OnClick() {
    if (m_playClickParticleOnClick)
        PlayClickParticles();
}

// Public, so other code can fire the burst whatever m_playClickParticleOnClick says. Canvas
// particles again come first.
void ZorvikButtonVFX::PlayClickParticles() {
    if (clickUIParticles)
        clickUIParticles->Play();
    else if (clickParticleSystem)
        clickParticleSystem->Play();
}

void ZorvikButtonVFX::SetVisible(bool visible, std::optional<float> duration, float delay,
                                 const Callback<>& onFinished) {
    rectTransformVisibility->SetVisible(visible, duration, delay, onFinished);
}

void ZorvikButtonVFX::SetPosIndex(int index, std::optional<float> duration, float delay, const Callback<>& onFinished) {
    rectTransformVisibility->SetPosIndex(index, duration, delay, onFinished);
}

void ZorvikButtonVFX::SetBlink(float loopDuration) {
    // Ends a blink already running, which would otherwise write the same alpha as the new one, and
    // starts from 0. A loopDuration of 1 then rises to 1 in 0.5 and falls back in 0.5, so each
    // round begins where the last ended.
    StopBlink(0);
    m_blinkTween = Tween::Sequence(this)
                       .Append(UiTween::Fade(blinkGroup, 1, loopDuration / 2).SetEase(Ease::OutQuad))
                       .Append(UiTween::Fade(blinkGroup, 0, loopDuration / 2).SetEase(Ease::InQuad))
                       .SetLoops(Tween::kEndless)
                       .SetRealTime();
}

void ZorvikButtonVFX::StopBlink(float alphaIdle) {
    // Killed before the alpha is set, or the tween's next step would overwrite the idle value.
    m_blinkTween.Kill();
    blinkGroup->alpha = alphaIdle;
}

void ZorvikButtonBlackVeil::Describe(Fields& fields) {
    AZorvikButtonAddon::Describe(fields);
    fields("forceBlackVeilInvisible", forceBlackVeilInvisible);
    fields("m_colorChangerManager", m_colorChangerManager);
    fields("m_blackVeilableArray", m_blackVeilableArray);
    fields("m_blackVeilGOArray", m_blackVeilGOArray);
    fields("m_activeGOArray", m_activeGOArray);
    fields("m_disableActiveGOArrayWhenBV", m_disableActiveGOArrayWhenBV);
}

// Links made by hand win: the children are searched, inactive ones included, only where nothing
// was set. A partly filled list is therefore not completed, and the object arrays are not searched
// for at all.
void ZorvikButtonBlackVeil::OnLink() {
    if (!m_colorChangerManager)
        m_colorChangerManager = GetComponentInChildren<ColorChangerManager>(Inactive::Include);
    if (m_blackVeilableArray.empty())
        m_blackVeilableArray = GetComponentsInChildren<ABlackVeilableComponent>(Inactive::Include);
}

void ZorvikButtonBlackVeil::OnCreate() {
    AZorvikButtonAddon::OnCreate();
    // An interactable button keeps its saved look, which m_isVeiled matches by starting false.
    if (m_zorvikBtn && !m_zorvikBtn->isInteractable())
        ChangeBlackVeil(false);
}

void ZorvikButtonBlackVeil::ChangeBlackVeil(bool interactable) {
    // The forced case counts as shown: a button that is not interactable with
    // forceBlackVeilInvisible set gives isShown true and m_isVeiled false, so colours, parts and
    // objects all take the plain look.
    const bool isShown = interactable || forceBlackVeilInvisible;
    m_isVeiled = !isShown;
    // The manager's parameter is named for interactability but receives isShown, so the forced
    // case reaches the colours as well.
    if (m_colorChangerManager)
        m_colorChangerManager->UpdateColors(isShown);
    for (const Ref<ABlackVeilableComponent>& part : m_blackVeilableArray)
        part->SetBlackVeilMode(m_isVeiled);
    ObjectsExtensions::SetActive(m_blackVeilGOArray, m_isVeiled);
    if (m_disableActiveGOArrayWhenBV)
        ObjectsExtensions::SetActive(m_activeGOArray, isShown);
}

} // namespace Zorvik
