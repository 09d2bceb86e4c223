/*
 * Mirrors the state of a converter on its signs. Init binds the converter, subscribes to its
 * stocker and slot manager and sets the starting values; after that the event handlers pass on
 * each change. Stock and slot events meet in CheckIfProductionIsLockBySlot, because the blinking
 * depends on both. The handlers read through m_converter, so Init has to come first. The gauge
 * stands apart and moves only when its own methods are called.
 */
#include "stations/converters/CurrencyConverterUI.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "stations/converters/CurrencyConverter.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/TwoPoseRTV.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/slots/CurrencySlotManager.h"

namespace Zorvik {
namespace {

void ShowAmount(CurrencyDisplay& display, float amount) {
    display.UpdateAspect();
    display.SetValueInstant(amount, true, {.stringFormat = "0"});
}

} // namespace

void CurrencyConverterUI::Describe(Fields& fields) {
    fields("m_showGauge", m_showGauge);
    fields.Required("m_fillGauge", m_fillGauge);
    fields("m_stockCounters", m_stockCounters);
    fields("m_inputCurrencyDisplays", m_inputCurrencyDisplays);
    fields("m_outputCurrencyDisplays", m_outputCurrencyDisplays);
    fields.Required("m_stockCounterMinRtv", m_stockCounterMinRtv);
    fields.Required("m_stockCounterMoveRtv", m_stockCounterMoveRtv);
    fields.Required("m_slotMaxedRtv", m_slotMaxedRtv);
    fields.Required("m_slotMaxedColorAnimation", m_slotMaxedColorAnimation);
}

void CurrencyConverterUI::Init(CurrencyConverter& converter) {
    m_converter = converter;
    // Init runs again at each level, and a second subscription would run the handlers twice for
    // one event. m_converter is set first because InitActions reaches the stocker and the slots
    // through it.
    if (!std::exchange(m_areActionsSetup, true))
        InitActions();

    // Read anew in each Init, so a level that raises the limit also changes the suffix: with room
    // for 20 and 5 in stock, the suffix is "/20" and the value 5.
    const int capacity = converter.CurrencyStockerInteractable()->MaxStockAmount();
    for (const Ref<CurrencyDisplay>& counter : m_stockCounters) {
        counter->counterDisplay->defaultSuffix = fmt::format("/{}", capacity);
        counter->SetValueInstant(StockOf(counter->currencyType()));
    }
    // With bubbleResizeEnabled this visibility is left alone, here and in OnPlayerEnterZone;
    // without it, it starts off and follows the player into and out of the zone.
    if (!GameConfig::current().ui.bubbleResizeEnabled)
        m_stockCounterMinRtv->SetVisible(false, 0.0f);
    m_stockCounterMoveRtv->SetVisible(false, 0.0f);
    m_slotMaxedRtv->SetVisible(false, 0.0f);
    SetBlinking(false);
    UpdateInfos();
}

void CurrencyConverterUI::InitActions() {
    CurrencyStockerInteractable& hopper = *m_converter->CurrencyStockerInteractable();
    hopper.onCurrencyAdded.Add(this, &CurrencyConverterUI::OnCurrencyInStockerChanged);
    hopper.onCurrencyRemoved.Add(this, &CurrencyConverterUI::OnCurrencyInStockerChanged);
    hopper.onPlayerEnterZone.Add(this, &CurrencyConverterUI::OnPlayerEnterZone);
    hopper.onPlayerInteractWithZone.Add(this, &CurrencyConverterUI::OnPlayerInteractWithZone);
    hopper.onPlayerCantAddMoreCurrency.Add(this, &CurrencyConverterUI::OnPlayerCantAddMoreCurrency);

    CurrencySlotManager& slots = *m_converter->SlotManager();
    slots.onCurrencyAddedToSlot.Add(this, &CurrencyConverterUI::OnCurrencyCountOnSlotChanged);
    slots.onCurrencyTakeFromSlot.Add(this, &CurrencyConverterUI::OnCurrencyCountOnSlotChanged);
}

void CurrencyConverterUI::UpdateInfos() const {
    const StructureUpgrade& row = m_converter->structureUpgrade;
    for (const Ref<CurrencyDisplay>& counter : m_stockCounters) {
        if (row.inputSettings.Contains(counter->currencyType()))
            counter->UpdateAspect();
    }
    for (const Ref<CurrencyDisplay>& display : m_inputCurrencyDisplays) {
        if (const auto* input = row.inputSettings.Find(display->currencyType()))
            ShowAmount(*display, input->amountRequired);
    }
    for (const Ref<CurrencyDisplay>& display : m_outputCurrencyDisplays) {
        if (const auto* output = row.outputSettings.Find(display->currencyType()))
            ShowAmount(*display, float(output->amount));
    }
}

float CurrencyConverterUI::StockOf(CurrencyType good) const {
    return float(m_converter->CurrencyStockerInteractable()->GetAmountOfCurrencyInStock(good));
}

void CurrencyConverterUI::OnCurrencyInStockerChanged(CurrencyType good) {
    for (const Ref<CurrencyDisplay>& counter : m_stockCounters) {
        // A good without a counter changes no number, yet the blink check below still runs, since
        // the stock may just have gained its first item or lost its last.
        if (counter->currencyType() == good)
            counter->UpdateValue(StockOf(good), {}, {}, {.stringFormat = "0"});
    }
    CheckIfProductionIsLockBySlot();
}

void CurrencyConverterUI::OnPlayerEnterZone(bool entered) const {
    if (!GameConfig::current().ui.bubbleResizeEnabled)
        m_stockCounterMinRtv->SetVisible(entered);
    // Entering does not open this one, which waits for OnPlayerInteractWithZone; leaving closes it
    // whatever the config says.
    if (!entered)
        m_stockCounterMoveRtv->SetVisible(false);
}

void CurrencyConverterUI::OnPlayerInteractWithZone() const {
    m_stockCounterMoveRtv->SetVisible(true);
}

void CurrencyConverterUI::OnPlayerCantAddMoreCurrency(const std::vector<CurrencyType>& goods) const {
    for (const Ref<CurrencyDisplay>& counter : m_stockCounters) {
        // A blink that is still playing is left to finish, so repeated refusals do not start it
        // over.
        if (Contains(goods, counter->currencyType()) && !counter->counterDisplay->ColorAnimationIsPlaying())
            counter->counterDisplay->PlayColorAnimation(CounterDisplay::ColorAnimation::RedLimitedCountBlink);
    }
}

void CurrencyConverterUI::OnCurrencyCountOnSlotChanged() const {
    const bool isFull = !m_converter->SlotManager()->HasEmptySlot();
    m_slotMaxedRtv->SetVisible(isFull);
    // The blinking has to be ended here once a slot is free, because the check does nothing while
    // there is an empty slot.
    if (isFull)
        CheckIfProductionIsLockBySlot();
    else
        SetBlinking(false);
}

void CurrencyConverterUI::CheckIfProductionIsLockBySlot() const {
    // With full slots, goods in stock turn the blinking on and an empty stocker turns it off.
    if (!m_converter->SlotManager()->HasEmptySlot())
        SetBlinking(!m_converter->CurrencyStockerInteractable()->StockedCurrencies().empty());
}

void CurrencyConverterUI::SetBlinking(bool isBlinking) const {
    // Disabled before the colour is reset, so that the sign rests on colour 0 and not on the one
    // the animation had reached.
    m_slotMaxedColorAnimation->SetEnabled(isBlinking);
    if (!isBlinking)
        m_slotMaxedColorAnimation->ApplyColorIndex(0);
}

void CurrencyConverterUI::ShowGauge() {
    // The ring pops in from nothing each time it is shown, and the converter asks in every frame.
    if (m_showGauge && !std::exchange(m_isGaugeShown, true))
        m_fillGauge->Show();
}

void CurrencyConverterUI::HideGauge() {
    // Hides only what ShowGauge has shown, and clears the flag so that the next ShowGauge pops the
    // ring in again. m_showGauge needs no test, as the flag is set only when it is true.
    if (std::exchange(m_isGaugeShown, false))
        m_fillGauge->Hide();
}

void CurrencyConverterUI::SetGaugeFillAmount(float fill) const {
    if (m_showGauge)
        m_fillGauge->SetFillAmount(fill);
}

} // namespace Zorvik
