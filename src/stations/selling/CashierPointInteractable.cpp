/*
 * Keeps the set of entities standing in the till's zone and picks from it who acts out a sale.
 * Zone entry and exit maintain m_currentCashiers; Cash animates the first live entry, while the
 * gauge prefers one that is not the player. With nobody there, both do nothing.
 */
#include "stations/selling/CashierPointInteractable.h"

#include "core/economy/AUpgradeAsset.h"
#include "engine/content/Fields.h"
#include "engine/time/Progress.h"
#include "world/interaction/ActorEM.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/visuals/CharacterAnimationEM.h"

namespace Zorvik {
namespace {

constexpr std::string_view kDropTrigger = "Drop";

Ref<Animator> AnimatorOf(const Ref<Entity>& entity) {
    return entity && entity->CharacterAnimation() ? entity->CharacterAnimation()->animator() : nullptr;
}

} // namespace

void CashierPointInteractable::Describe(Fields& fields) {
    APassiveInteractable::Describe(fields);
    fields("m_linkedCashierAsset", m_linkedCashierAsset);
}

Ref<Entity> CashierPointInteractable::FirstCashier() const {
    for (const Ref<Entity>& cashier : m_currentCashiers) {
        if (cashier)
            return cashier;
    }
    return {};
}

Ref<Entity> CashierPointInteractable::FirstHelper() const {
    for (const Ref<Entity>& cashier : m_currentCashiers) {
        if (cashier && !cashier->IsPlayer())
            return cashier;
    }
    return {};
}

void CashierPointInteractable::OnActorZoneExit(Entity& entity) {
    m_currentCashiers.Remove(entity);
    // Clears a Drop that Cash has set but the animator has not used yet, so it is not left pending
    // once the entity has gone.
    if (const Ref<Animator> animator = AnimatorOf(entity))
        animator->ResetTrigger(kDropTrigger);
}

void CashierPointInteractable::Cash() {
    if (const Ref<Animator> animator = AnimatorOf(FirstCashier()))
        animator->SetTrigger(kDropTrigger);
}

void CashierPointInteractable::PlayTradeGaugeFillAnimation(float duration) {
    const Ref<Entity> owner = HasHelper() ? FirstHelper() : FirstCashier();
    if (owner && owner->actor()->interactionCircularFill)
        StartRoutine(FillGauge(owner->actor()->interactionCircularFill, duration));
}

// Both parameters are taken by value, since the routine outlives the call that starts it.
Routine CashierPointInteractable::FillGauge(Ref<InteractionCircularFill> gauge, float duration) {
    gauge->Show();
    // The gauge can vanish during a wait, so it is tested again after each co_await, here and
    // before Hide.
    for (float progress = 0; gauge && progress < 1;) {
        progress = AdvanceProgress(progress, Time::Delta(), duration);
        gauge->SetFillAmount(Clamp01(progress));
        co_await NextFrame();
    }
    if (gauge)
        gauge->Hide();
}

} // namespace Zorvik
