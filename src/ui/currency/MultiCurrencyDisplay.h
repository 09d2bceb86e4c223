#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/currency/CurrencyDisplayHandler.h"

namespace Zorvik {

class RectTransform;

/// A bubble of several currency rows: an order, or a price. Rows are made on first use, hidden, and then kept.
class MultiCurrencyDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// The whole bubble; its rows stay as they are. With no duration the animator takes its own; 0 is at once.
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinishedAction = {});
    bool IsVisible() const;
    Ref<CurrencyDisplayHandler> GetHandler(CurrencyType type);

    void SetCurrencyVisible(CurrencyType currencyType, bool visible, std::optional<float> duration = {},
                            float delay = 0, const Callback<>& onFinishedAction = {});
    void SetCurrencyValueInstant(CurrencyType currencyType, float value, bool resetAnim = true,
                                 const CounterStyle& style = {});
    void UpdateCurrencyValue(CurrencyType currencyType, float value, std::optional<float> duration = {},
                             std::optional<bool> playParticles = {}, const CounterStyle& style = {},
                             const Callback<>& onUpdateComplete = {});
    /// Sets the row and shows it, both at once.
    void ShowCurrency(CurrencyType currencyType, float value);

    /// Sets every row to 0 and hides it, at once.
    void ResetAllCurrencies();
    /// Also hides a row that is still counting down to 0.
    void HideCurrenciesAt0Amount(std::optional<float> duration = {});

private:
    Ref<RectTransform> m_currencyDisplayHandlerParent;
    Ref<ARectTransformVisibility> m_bubbleRtv;
    Ref<CurrencyDisplayHandler> m_currencyHandlerPrefab;
    OrderedMap<CurrencyType, Ref<CurrencyDisplayHandler>> m_currencyDisplayDictionary;
};

} // namespace Zorvik
