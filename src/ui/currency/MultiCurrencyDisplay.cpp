/*
 * Shows amounts of several currencies in one bubble, with amounts given by the caller or, through
 * a row's handler, read from the save. Calls that name a currency go through GetHandler, which
 * finds its row or makes a hidden one. The bubble and its rows are shown separately, so a row is
 * seen only when both are visible. Rows stay in the dictionary after hiding and are used again.
 */
#include "ui/currency/MultiCurrencyDisplay.h"

#include "engine/Essentials.h"
#include "engine/ui/RectTransform.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void MultiCurrencyDisplay::Describe(Fields& fields) {
    fields.Required("m_currencyDisplayHandlerParent", m_currencyDisplayHandlerParent);
    fields.Required("m_bubbleRtv", m_bubbleRtv);
    fields.Required("m_currencyHandlerPrefab", m_currencyHandlerPrefab);
    fields("m_currencyDisplayDictionary", m_currencyDisplayDictionary);
}

void MultiCurrencyDisplay::SetVisible(bool visible, std::optional<float> duration, float delay,
                                      const Callback<>& onFinishedAction) {
    m_bubbleRtv->SetVisible(visible, duration, delay, onFinishedAction);
}

bool MultiCurrencyDisplay::IsVisible() const {
    return m_bubbleRtv->IsVisible();
}

Ref<CurrencyDisplayHandler> MultiCurrencyDisplay::GetHandler(CurrencyType type) {
    if (const Ref<CurrencyDisplayHandler> row = m_currencyDisplayDictionary.ValueOr(type))
        return row;
    // The new row has no amount set here, so callers give it one before showing it.
    return m_currencyDisplayDictionary[type] =
               CurrencyDisplayHandler::CreateHidden(m_currencyHandlerPrefab, m_currencyDisplayHandlerParent, type);
}

void MultiCurrencyDisplay::SetCurrencyVisible(CurrencyType currencyType, bool visible, std::optional<float> duration,
                                              float delay, const Callback<>& onFinishedAction) {
    // Hiding a currency that was never used still makes its row.
    GetHandler(currencyType)->SetVisible(visible, duration, delay, onFinishedAction);
}

void MultiCurrencyDisplay::SetCurrencyValueInstant(CurrencyType currencyType, float value, bool resetAnim,
                                                   const CounterStyle& style) {
    GetHandler(currencyType)->SetValueInstant(value, resetAnim, style);
}

void MultiCurrencyDisplay::UpdateCurrencyValue(CurrencyType currencyType, float value, std::optional<float> duration,
                                               std::optional<bool> playParticles, const CounterStyle& style,
                                               const Callback<>& onUpdateComplete) {
    GetHandler(currencyType)->UpdateValue(value, duration, playParticles, style, onUpdateComplete);
}

// The amount goes in first, so a reused row does not appear with its previous number.
void MultiCurrencyDisplay::ShowCurrency(CurrencyType currencyType, float value) {
    SetCurrencyValueInstant(currencyType, value, true, CurrencyDisplayHandler::kWholeNumber);
    SetCurrencyVisible(currencyType, true, 0.0f);
}

// Clears the rows for the next use without removing them; the bubble's own visibility is
// untouched.
void MultiCurrencyDisplay::ResetAllCurrencies() {
    for (const auto& [type, row] : m_currencyDisplayDictionary) {
        row->SetValueInstant(0, true, CurrencyDisplayHandler::kWholeNumber);
        row->SetVisible(false, 0.0f);
    }
}

void MultiCurrencyDisplay::HideCurrenciesAt0Amount(std::optional<float> duration) {
    for (const auto& [type, row] : m_currencyDisplayDictionary) {
        // FinalValue is where the count ends, not the number on screen: a row counting from 0 to
        // 40 stays, though it may still read 0. The counter is used without a null check, so the
        // row template needs a display that has one.
        if (row->Counter()->FinalValue() == 0)
            row->SetVisible(false, duration);
    }
}

} // namespace Zorvik
