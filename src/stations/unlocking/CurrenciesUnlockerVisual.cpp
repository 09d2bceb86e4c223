/*
 * Builds and refreshes the plate of a pay zone, with one counter row per priced currency and a
 * fill that grows as the price is paid. Init comes first: it makes the rows and stores the summed
 * price, and UpdateLockedVisual then matches later costs to those rows by currency and sets the
 * fill against that sum. Two scale animations run beside this: Open and Close swell scaler, while
 * ToggleVisibility scales the object's own transform.
 */
#include "stations/unlocking/CurrenciesUnlockerVisual.h"

#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "world/interaction/GroundMarking.h"

namespace Zorvik {
namespace {

constexpr float kOpenScale = 1.15f;
constexpr float kOpenDuration = 0.2f;
constexpr float kToggleDuration = 0.33f;

// Brings one row to the amount still owed. A positive amount jumps into place, while zero counts
// down and hides the row once that has finished. An amount that is already the counter's final
// value is left alone, so repeated updates do not start the countdown again.
void ShowAmount(CurrencyDisplayHandler& row, uint64_t owed) {
    if (owed == 0)
        row.Display()->SetObjectActive(false);
    if (row.Counter()->FinalValue() == float(owed))
        return;
    const CounterStyle& style = CurrencyDisplayHandler::kWholeNumber;
    if (owed > 0)
        row.SetValueInstant(float(owed), true, style);
    else
        row.UpdateValue(0, {}, {}, style, {row, [&row] { row.SetVisible(false); }});
}

} // namespace

void CurrenciesUnlockerVisual::Describe(Fields& fields) {
    fields.Required("m_currencyCounterDisplayTemplate", m_currencyCounterDisplayTemplate);
    fields.Required("m_currenciesVerticalContainer", m_currenciesVerticalContainer);
    fields.Required("m_strokeCornerAnimation", m_strokeCornerAnimation);
    fields.Required("m_fillImg", m_fillImg);
    fields.Required("m_lockedVisualsHolder", m_lockedVisualsHolder);
    fields.Required("m_ShowedVisualsHolder", m_ShowedVisualsHolder);
    fields("title", title);
    fields.Required("scaler", scaler);
    fields("amountText", amountText);
    fields.Required("m_unlockIconGO", m_unlockIconGO);
    fields.Required("m_upgradeIconGO", m_upgradeIconGO);
    fields.Required("m_lockLevelText", m_lockLevelText);
}

void CurrenciesUnlockerVisual::Init(std::string_view titleText, const SharedCosts& costs) {
    if (title)
        title->SetText(titleText);
    // Without costs only the title changes; the rows, the total and the fill stay as they were.
    if (!costs)
        return;
    // A price shown again replaces the rows of the last one.
    for (const Ref<CurrencyDisplayHandler>& row : m_currencyDisplays) {
        if (row)
            row->DestroyObject();
    }
    m_currencyDisplays.clear();
    m_totalPrice = 0;
    m_fillImg->fillAmount = 0;
    for (const auto& [type, amount] : *costs) {
        if (amount == 0)
            continue;
        const auto row = Instantiate(m_currencyCounterDisplayTemplate, m_currenciesVerticalContainer);
        row->currencytype = type;
        row->UpdateType();
        row->SetValueInstant(float(amount), true, CurrencyDisplayHandler::kWholeNumber);
        m_totalPrice += amount;
        m_currencyDisplays.push_back(row);
    }
}

void CurrenciesUnlockerVisual::UpdateLockedVisual(const CurrencyTable& costs) {
    uint64_t sum = 0;
    for (const Ref<CurrencyDisplayHandler>& row : m_currencyDisplays) {
        // Currencies without a row are left out of the sum, and a row whose currency is missing
        // from the costs adds nothing to it.
        if (const uint64_t* owed = costs.Find(row->currencytype)) {
            ShowAmount(*row, *owed);
            sum += *owed;
        }
    }
    // With prices of 30 and 20 the total is 50; once 10 and 20 are owed, the fill is 1 - 30 / 50 =
    // 0.4. A total of 0 gives a full plate and avoids a division by zero.
    m_fillImg->fillAmount = m_totalPrice > 0 ? 1 - float(sum) / float(m_totalPrice) : 1;
}

// NONE matches neither test, so it hides both holders and the rows.
void CurrenciesUnlockerVisual::UpdateVisualType(VisualType type) {
    m_lockedVisualsHolder->SetActive(type == VisualType::LOCKED);
    m_ShowedVisualsHolder->SetActive(type == VisualType::SHOWED);
    m_currenciesVerticalContainer->SetObjectActive(type == VisualType::LOCKED);
}

void CurrenciesUnlockerVisual::Open() {
    ScaleTo(kOpenScale);
}

void CurrenciesUnlockerVisual::Close() {
    ScaleTo(1);
}

void CurrenciesUnlockerVisual::ScaleTo(float scale) {
    // Stops a swell still running, so that Open and Close in quick succession do not pull scaler
    // two ways.
    m_openTweener.Kill();
    m_openTweener = Tween::Scale(scaler, scale, kOpenDuration).SetEase(Ease::OutSine);
}

void CurrenciesUnlockerVisual::SetupTopIcon(bool isUpgrade) {
    m_unlockIconGO->SetActive(!isUpgrade);
    m_upgradeIconGO->SetActive(isUpgrade);
}

void CurrenciesUnlockerVisual::SetupLockDisplay(uint64_t level) {
    m_lockLevelText->SetText(std::to_string(level));
}

void CurrenciesUnlockerVisual::SetCornerBounceLoopAnimation(bool active) {
    m_strokeCornerAnimation->SetScaleLoopActive(active, !active);
}

// Measured in the swelling's own space, so that neither the swell nor the plate's coming and going counts.
std::optional<Rect> CurrenciesUnlockerVisual::RestingArea() const {
    return GroundMarkingArea(GetObject(), *scaler);
}

void CurrenciesUnlockerVisual::ToggleVisibility(bool visible) {
    Tween::KillAll(GetTransform());
    Tween::Scale(GetTransform(), visible ? 1.0f : 0.0f, kToggleDuration);
}

} // namespace Zorvik
