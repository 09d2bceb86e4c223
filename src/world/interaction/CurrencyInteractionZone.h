#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/base/Curve.h"
#include "world/interaction/TimeInteractionZone.h"

namespace Zorvik {

/// Takes a cost from whoever stands in it, in small steps after a warm-up of `baseInteractionDuration`. It completes,
/// with the CurrencyInteractData of the last step, when all is paid.
class CurrencyInteractionZone : public TimeInteractionZone {
public:
    void Describe(Fields& fields) override;

    /// The zone lowers the owner's own table, and empties it at the end. It rests for `useDelay` seconds first, or
    /// until somebody leaves.
    void SetupCost(SharedCosts cost, float useDelay = 0);

    /// Both are raised after each step.
    Event<const CurrencyTable&> onCurrencyCostChanged;
    Event<const CurrencyInteractData&> onCurrencySpent;

protected:
    void OnUpdate() override;
    void OnZoneEnter(Entity& entity) override;
    void OnZoneExit(Entity& entity) override;
    void UpdateEntityInteraction(Entity& entity) override;
    void EntityProgress(Entity& entity, InteractData& record) override;

private:
    void SpendCurrency(Entity& entity, InteractData& record);
    uint64_t StepAmount(const InteractData& record, size_t payableCount) const;
    uint64_t RemainingTotal() const;

    /// Seconds between steps.
    float m_spendCurencyDelay = 0.05f;
    /// Of what was left to pay when the actor entered.
    float m_percentageOfCurrencyToTake = 5;
    bool m_useCustomCurve = false;
    /// The amount of a step, by whole seconds in the zone.
    Curve m_spendAmountOverTime;
    SharedCosts m_currentCostDictionary = std::make_shared<CurrencyTable>();
    uint64_t m_totalAmountOfCurrencyWhenEnteringZone = 0;
    /// Seconds after a purchase in which it takes nothing, and the game time up to which they are counted down.
    float m_useDelayFromEnable = 0;
    double m_restCountedAt = 0;
};

} // namespace Zorvik
