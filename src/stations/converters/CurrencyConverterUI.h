#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class ARectTransformVisibility;
class AutoAnimateGraphicColor;
class CurrencyConverter;
class CurrencyDisplay;
class InteractionCircularFill;
class LayoutMinSizeRTV;

/// A converter's gauge, its stock and recipe bubbles, and the sign that its slots are full.
class CurrencyConverterUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Called at each level.
    void Init(CurrencyConverter& converter);
    /// Writes the recipe. A display whose good is not in it is left as it is.
    void UpdateInfos() const;
    void OnCurrencyInStockerChanged(CurrencyType good);

    void ShowGauge();
    void HideGauge();
    void SetGaugeFillAmount(float fill) const;

private:
    void InitActions();
    void OnPlayerEnterZone(bool entered) const;
    void OnPlayerInteractWithZone() const;
    void OnPlayerCantAddMoreCurrency(const std::vector<CurrencyType>& goods) const;
    void OnCurrencyCountOnSlotChanged() const;
    /// The sign blinks while stock is waiting for a slot.
    void CheckIfProductionIsLockBySlot() const;
    void SetBlinking(bool isBlinking) const;
    float StockOf(CurrencyType good) const;

    bool m_showGauge = false;
    Ref<InteractionCircularFill> m_fillGauge;
    std::vector<Ref<CurrencyDisplay>> m_stockCounters;
    std::vector<Ref<CurrencyDisplay>> m_inputCurrencyDisplays;
    std::vector<Ref<CurrencyDisplay>> m_outputCurrencyDisplays;
    Ref<LayoutMinSizeRTV> m_stockCounterMinRtv;
    Ref<ARectTransformVisibility> m_stockCounterMoveRtv;
    Ref<ARectTransformVisibility> m_slotMaxedRtv;
    Ref<AutoAnimateGraphicColor> m_slotMaxedColorAnimation;
    Ref<CurrencyConverter> m_converter;
    bool m_areActionsSetup = false;
    bool m_isGaugeShown = false;
};

} // namespace Zorvik
