#pragma once

#include "world/interaction/APassiveInteractable.h"

namespace Zorvik {

class AUpgradeAsset;
class InteractionCircularFill;

/// The place at the till. A counter sells only while somebody stands here.
class CashierPointInteractable : public APassiveInteractable {
public:
    void Describe(Fields& fields) override;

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

    /// A note for designers of who is hired for this till; whoever the zone admits can serve.
    Ref<AUpgradeAsset> m_linkedCashierAsset;
    OrderedSet<Ref<Entity>> m_currentCashiers;
};

} // namespace Zorvik
