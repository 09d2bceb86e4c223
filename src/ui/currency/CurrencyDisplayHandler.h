#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"
#include "ui/counters/CounterStyle.h"

namespace Zorvik {

class ARectTransformVisibility;
class CounterDisplay;
class CurrencyDisplay;

/// One row of a bar or a bubble: a currency display that shows and hides on its own.
class CurrencyDisplayHandler : public Component {
public:
    /// How rows write their amounts, whatever their counter's default.
    static inline const CounterStyle kWholeNumber{.stringFormat = "0"};

    /// A copy of the template for that currency, with its icons set, and hidden.
    static Ref<CurrencyDisplayHandler> CreateHidden(const Ref<CurrencyDisplayHandler>& prefab,
                                                    const Ref<Transform>& parent, CurrencyType type);

    void Describe(Fields& fields) override;

    Ref<CurrencyDisplay> Display() const { return m_currencyDisplay; }
    Ref<CounterDisplay> Counter() const;
    /// Hands `currencytype` to the display.
    void UpdateType();
    bool IsVisible() const;
    /// With no duration the animator takes its own; 0 is at once.
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinishedAction = {});

    void SetValueInstant(float value, bool resetAnim = true, const CounterStyle& style = {});
    void UpdateValue(float value, std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                     const CounterStyle& style = {}, const Callback<>& onUpdateComplete = {});
    void SetValueInstantFromData(bool resetAnim = true, const CounterStyle& style = {});
    void UpdateValueFromData(std::optional<float> duration = {}, std::optional<bool> playParticles = {},
                             const CounterStyle& style = {}, const Callback<>& onUpdateComplete = {});

    CurrencyType currencytype = CurrencyType::Unknown;

private:
    Ref<ARectTransformVisibility> m_rtv;
    Ref<CurrencyDisplay> m_currencyDisplay;
};

} // namespace Zorvik
