#pragma once

#include "world/interaction/APassiveInteractable.h"

namespace Zorvik {

class InteractionCircularFill;

/// The place at the till. A counter sells only while somebody stands here.
class CashierPointInteractable : public APassiveInteractable {
public:
    bool hasACashier() const { return bool(FirstCashier()); }
    /// Somebody other than the player stands here.
    bool HasHelper() const { return bool(FirstHelper()); }
    /// The first cashier hands something over.
    void Cash();
    /// Fills the ring over the cashier's head; over a helper's rather than the player's.
    void PlayTradeGaugeFillAnimation(float duration);

    void OnActorZoneEnter(Entity& entity) override { m_currentCashiers.Add(entity); }
    void OnActorZoneExit(Entity& entity) override;

private:
    Ref<Entity> FirstCashier() const;
    Ref<Entity> FirstHelper() const;
    static Routine FillGauge(Ref<InteractionCircularFill> gauge, float duration);

    OrderedSet<Ref<Entity>> m_currentCashiers;
};

} // namespace Zorvik
