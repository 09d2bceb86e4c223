/*
 * Draws a shared cost out of an actor's inventory step by step. OnUpdate first sits out any rest,
 * then the base class drives EntityProgress, which runs the warm-up and the time between steps
 * before SpendCurrency pays one step. The cost table is shared with its owner, so each payment
 * shows there at once; the zone completes when the table's total reaches zero.
 */
#include "world/interaction/CurrencyInteractionZone.h"

#include "engine/time/Progress.h"
#include "world/entities/Inventories.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

void CurrencyInteractionZone::Describe(Fields& fields) {
    TimeInteractionZone::Describe(fields);
    fields("m_spendCurencyDelay", m_spendCurencyDelay);
    fields("m_percentageOfCurrencyToTake", m_percentageOfCurrencyToTake);
    fields("m_useCustomCurve", m_useCustomCurve);
    fields("m_spendAmountOverTime", m_spendAmountOverTime);
}

void CurrencyInteractionZone::SetupCost(SharedCosts cost, float useDelay) {
    // An absent cost becomes an empty table, so the pointer can be followed everywhere without a
    // test.
    m_currentCostDictionary = cost ? std::move(cost) : std::make_shared<CurrencyTable>();
    m_useDelayFromEnable = useDelay;
    m_restCountedAt = Time::Now();
}

void CurrencyInteractionZone::OnZoneEnter(Entity& entity) {
    if (!entity.inventory())
        return;
    TimeInteractionZone::OnZoneEnter(entity);
    // Kept for the whole stay: steps are a share of this total and do not shrink as the debt
    // falls.
    m_totalAmountOfCurrencyWhenEnteringZone = RemainingTotal();
}

void CurrencyInteractionZone::OnZoneExit(Entity& entity) {
    if (!entity.inventory())
        return;
    TimeInteractionZone::OnZoneExit(entity);
    m_useDelayFromEnable = 0;
}

// The rest runs on the game's clock, also while the zone is off: a level that goes on sale long after the one below
// was bought takes money from the first step on it. A frame that begins within the rest is part of it.
void CurrencyInteractionZone::OnUpdate() {
    const double frameBegan = Time::Now() - Time::Delta();
    // Takes off only the time between the last count and the start of this frame; the frame itself
    // is taken off below. With a rest of 2 s set at 100 and a first update at 101.5 with a delta
    // of 0.02, 1.48 goes here and 0.02 below, which leaves 0.5.
    if (m_useDelayFromEnable > 0 && frameBegan > m_restCountedAt)
        m_useDelayFromEnable -= float(frameBegan - m_restCountedAt);
    m_restCountedAt = Time::Now();
    if (m_useDelayFromEnable > 0) {
        m_useDelayFromEnable -= Time::Delta();
        return;
    }
    TimeInteractionZone::OnUpdate();
}

void CurrencyInteractionZone::UpdateEntityInteraction(Entity& entity) {
    if (entity.inventory())
        TimeInteractionZone::UpdateEntityInteraction(entity);
}

void CurrencyInteractionZone::EntityProgress(Entity& entity, InteractData& record) {
    record.totalInteractDuration += Time::Delta();
    const float warmUp = AdvanceProgress(0, record.totalInteractDuration, baseInteractionDuration);
    if (warmUp < 1) {
        record.progress = warmUp;
        m_interactable->OnActorInteractProgress(record);
        return;
    }

    // The ring stays full while the record counts from one step to the next.
    const float stepProgress = std::exchange(record.progress, 1.0f);
    m_interactable->OnActorInteractProgress(record);
    record.progress = AdvanceProgress(stepProgress, Time::Delta(), m_spendCurencyDelay);
    if (record.progress >= 1)
        SpendCurrency(entity, record);
}

void CurrencyInteractionZone::SpendCurrency(Entity& entity, InteractData& record) {
    record.progress = 0;
    // Held here, because a listener may give the zone another table.
    const SharedCosts cost = m_currentCostDictionary;
    AEntityInventoryEM& inventory = *entity.inventory();

    CurrencyInteractData payment;
    payment.entity = entity;
    // Only goods that are both owed and held share the step, so a good that the actor lacks does
    // not hold up the others.
    for (const auto& [type, owed] : *cost) {
        if (type != CurrencyType::Unknown && owed > 0 && inventory.GetCurrencyAmountOfType(type) > 0)
            payment.selectedCurrencies.push_back(type);
    }
    // With nothing to pay, the step ends before the events and the test for completion.
    if (payment.selectedCurrencies.empty())
        return;

    const uint64_t step = StepAmount(record, payment.selectedCurrencies.size());
    // Only the custom curve can give 0. The events are still raised then, with no currency listed.
    if (step == 0)
        payment.selectedCurrencies.clear();
    for (const CurrencyType type : payment.selectedCurrencies) {
        // Capped at what is still owed, and lowered by what the inventory reports as paid, not by
        // what was asked.
        const uint64_t paid = inventory.SpendCurrency(type, std::min(step, cost->At(type)), CurrencyRemoveMode::Spent);
        cost->At(type) -= paid;
    }
    onCurrencyCostChanged(*cost);
    onCurrencySpent(payment);

    // Reads the table that the zone holds now: if a listener has set up a new cost above zero, the
    // zone does not complete here.
    if (RemainingTotal() > 0)
        return;
    m_currentCostDictionary->clear();
    CompleteInteraction(payment);
}

uint64_t CurrencyInteractionZone::StepAmount(const InteractData& record, size_t payableCount) const {
    // The curve is read at whole seconds, the warm-up included: after 2.7 s it is evaluated at 2.
    // Negative values count as 0, because the result is unsigned.
    if (m_useCustomCurve)
        return uint64_t(std::max(0.0f, m_spendAmountOverTime.Evaluate(std::floor(record.totalInteractDuration))));
    const double share = m_percentageOfCurrencyToTake * double(m_totalAmountOfCurrencyWhenEnteringZone) / 100;
    // The share is rounded up, divided among the payable goods and cut to a whole number, but is
    // at least 1. At 5 percent of 250 that is 12.5, then 13, and for two goods 6 each.
    return uint64_t(std::max(1.0, std::ceil(share) / double(payableCount)));
}

uint64_t CurrencyInteractionZone::RemainingTotal() const {
    uint64_t total = 0;
    for (const auto& [type, owed] : *m_currentCostDictionary)
        total += owed;
    return total;
}

} // namespace Zorvik
