/*
 * Shows how far the incubator has come towards its next product, as a count with the required
 * number behind it. `Init` sets the currency, the suffix and the product's pictures; after that,
 * values, completion and the full state are passed on to the child components, and the bubble
 * keeps no count of its own.
 */
#include "ui/bubbles/IncubatorBubble.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void IncubatorBubble::Describe(Fields& fields) {
    fields.Required("m_requiredCurrencyDisplay", m_requiredCurrencyDisplay);
    fields("m_transformedOutline", m_transformedOutline);
    fields("m_transformedIcon", m_transformedIcon);
    fields.Required("m_transformedAnim", m_transformedAnim);
    fields.Required("m_DonePS", m_DonePS);
    fields("m_arrowBlink", m_arrowBlink);
    fields.Required("m_rtv", m_rtv);
    fields.Required("m_maxedRtv", m_maxedRtv);
    fields.Required("m_fullBlink", m_fullBlink);
}

void IncubatorBubble::Init(CurrencyType requiredtype, int required, CurrencyType targetType) {
    m_requiredCurrencyDisplay->SetCurrencyTypeAndUpdateIcons(requiredtype);
    CounterDisplay& counter = *m_requiredCurrencyDisplay->counterDisplay;
    // With 5 required, a count of 3 reads "3/5".
    counter.defaultSuffix = fmt::format("/{}", required);
    // A count to the number that it already shows would leave the suffix out.
    counter.ApplyTextToCounterText(counter.CurrentValue());

    const Currency& product = Currency::Of(targetType);
    // Every listed image gets the same product sprite; an empty list is simply skipped.
    for (const Ref<Image>& outline : m_transformedOutline)
        outline->sprite = product.outline;
    for (const Ref<Image>& icon : m_transformedIcon)
        icon->sprite = product.icon;
}

void IncubatorBubble::UpdateValue(float value) {
    m_requiredCurrencyDisplay->UpdateValue(value);
}

void IncubatorBubble::OnChickenCreated() {
    // The count goes back to zero together with the burst and the punch, so the next round starts
    // from "0/5".
    UpdateValue(0);
    m_DonePS->Restart();
    m_transformedAnim->DoPunchScale();
}

void IncubatorBubble::SetFull(bool isFulled) {
    m_fullBlink->SetEnabled(isFulled);
    // Done after the blink is disabled, so that the first colour is the one that stays.
    if (!isFulled)
        m_fullBlink->ApplyColorIndex(0);
    m_maxedRtv->SetVisible(isFulled);
}

void IncubatorBubble::SetVisible(bool visible, std::optional<float> duration) {
    m_rtv->SetVisible(visible, duration);
}

} // namespace Zorvik
