/*
 * Splits a row's work between two parts: amounts go to the currency display, showing and hiding to
 * the visibility animator. Neither waits for the other, so a hidden row still takes new amounts.
 * CreateHidden copies the template, hands over the currency and hides the copy; the owner then
 * sets an amount and shows it.
 */
#include "ui/currency/CurrencyDisplayHandler.h"

#include "engine/Essentials.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

Ref<CurrencyDisplayHandler> CurrencyDisplayHandler::CreateHidden(const Ref<CurrencyDisplayHandler>& prefab,
                                                                 const Ref<Transform>& parent, CurrencyType type) {
    const Ref<CurrencyDisplayHandler> row = Instantiate(prefab, parent);
    // Set before UpdateType, which reads the field. Changing the field alone leaves the display on
    // its former currency.
    row->currencytype = type;
    row->UpdateType();
    // Duration 0, so that a new row is not seen animating out.
    row->SetVisible(false, 0.0f);
    return row;
}

void CurrencyDisplayHandler::Describe(Fields& fields) {
    fields("currencytype", currencytype);
    fields.Required("m_rtv", m_rtv);
    fields.Required("m_currencyDisplay", m_currencyDisplay);
}

// Null when the display is only an icon.
Ref<CounterDisplay> CurrencyDisplayHandler::Counter() const {
    return m_currencyDisplay->counterDisplay;
}

// With `AnyMoney` the display settles on the money of the current world, while `currencytype` here
// stays `AnyMoney`.
void CurrencyDisplayHandler::UpdateType() {
    m_currencyDisplay->SetCurrencyTypeAndUpdateIcons(currencytype);
}

bool CurrencyDisplayHandler::IsVisible() const {
    return m_rtv->IsVisible();
}

void CurrencyDisplayHandler::SetVisible(bool visible, std::optional<float> duration, float delay,
                                        const Callback<>& onFinishedAction) {
    m_rtv->SetVisible(visible, duration, delay, onFinishedAction);
}

void CurrencyDisplayHandler::SetValueInstant(float value, bool resetAnim, const CounterStyle& style) {
    m_currencyDisplay->SetValueInstant(value, resetAnim, style);
}

void CurrencyDisplayHandler::UpdateValue(float value, std::optional<float> duration, std::optional<bool> playParticles,
                                         const CounterStyle& style, const Callback<>& onUpdateComplete) {
    m_currencyDisplay->UpdateValue(value, duration, playParticles, style, onUpdateComplete);
}

void CurrencyDisplayHandler::SetValueInstantFromData(bool resetAnim, const CounterStyle& style) {
    m_currencyDisplay->SetValueInstantFromData(resetAnim, style);
}

void CurrencyDisplayHandler::UpdateValueFromData(std::optional<float> duration, std::optional<bool> playParticles,
                                                 const CounterStyle& style, const Callback<>& onUpdateComplete) {
    m_currencyDisplay->UpdateValueFromData(duration, playParticles, style, onUpdateComplete);
}

} // namespace Zorvik
