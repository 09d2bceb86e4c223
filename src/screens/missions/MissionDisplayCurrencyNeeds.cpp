/*
 * Shows what the current target still costs, one row for each currency, with a check mark instead
 * of a number once nothing is lacking. A new target lays the rows out again: first which rows are
 * on, then their currency and amount, written at once. A later change of need only rewrites the
 * amounts, so it builds on the rows laid out before. RowCount bounds both loops, which keeps the
 * needs and the rows in step by index.
 */
#include "screens/missions/MissionDisplayCurrencyNeeds.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

constexpr float kCheckPopDuration = 0.33f;

} // namespace

void MissionDisplaySingleCurrencyNeed::Describe(Fields& fields) {
    fields.Required("currencyDisplay", currencyDisplay);
    fields.Required("m_checkMark", m_checkMark);
}

void MissionDisplaySingleCurrencyNeed::ShowLack(uint64_t amount, bool isCounted) {
    currencyDisplay->counterDisplay->SetObjectActive(amount > 0);
    Check(amount == 0);
    if (amount == 0)
        return;
    // A changed need goes through UpdateValue, while a new target sets its number directly.
    if (isCounted)
        currencyDisplay->UpdateValue(float(amount), {}, {}, CurrencyDisplayHandler::kWholeNumber);
    else
        currencyDisplay->SetValueInstant(float(amount), true, CurrencyDisplayHandler::kWholeNumber);
}

void MissionDisplaySingleCurrencyNeed::Check(bool isChecked) {
    // A mark already in the wanted state is left alone, so repeated updates at zero do not replay
    // the pop.
    if (m_checkMark->IsActive() == isChecked)
        return;
    m_checkMark->SetActive(isChecked);
    if (!isChecked)
        return;
    // A mark hidden and shown again within the pop's duration would otherwise have two tweens
    // driving its scale.
    m_checkMarckTween.Kill();
    m_checkMarckTween =
        Tween::Scale(m_checkMark->GetTransform(), 1, kCheckPopDuration).From(0.0f).SetEase(Ease::OutBack).SetRealTime();
}

void MissionDisplayCurrencyNeedHandler::Describe(Fields& fields) {
    fields.Required("m_canvas", m_canvas);
    fields("singleCurrencyNeedDisplayPool", singleCurrencyNeedDisplayPool);
}

void MissionDisplayCurrencyNeedHandler::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    OnControllerNewTargetSelected();
}

void MissionDisplayCurrencyNeedHandler::OnControllerNewTargetSelected() {
    if (UpdateFrozen())
        return;
    ShowRows(RowCount());
    for (size_t i = 0; i < RowCount(); ++i) {
        const SingleCurrenyNeededForMission& need = *Controller().currentCurrencyNeeds[i];
        singleCurrencyNeedDisplayPool[i]->currencyDisplay->SetCurrencyTypeAndUpdateIcons(need.currencyType);
        singleCurrencyNeedDisplayPool[i]->ShowLack(need.amountNeeded(), false);
    }
}

void MissionDisplayCurrencyNeedHandler::OnCurrencyNeedUpdated() {
    for (size_t i = 0; i < RowCount(); ++i)
        singleCurrencyNeedDisplayPool[i]->ShowLack(Controller().currentCurrencyNeeds[i]->amountNeeded(), true);
}

size_t MissionDisplayCurrencyNeedHandler::RowCount() const {
    // Without a target the list of needs is not read at all. Otherwise the shorter list decides:
    // three needs and two rows give 2, and the third need goes unshown.
    if (!Controller().CurrentTarget())
        return 0;
    return std::min(Controller().currentCurrencyNeeds.size(), singleCurrencyNeedDisplayPool.size());
}

void MissionDisplayCurrencyNeedHandler::ShowRows(size_t count) const {
    m_canvas->SetEnabled(count > 0);
    for (size_t i = 0; i < singleCurrencyNeedDisplayPool.size(); ++i)
        singleCurrencyNeedDisplayPool[i]->SetObjectActive(i < count);
}

} // namespace Zorvik
