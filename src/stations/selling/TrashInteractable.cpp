/*
 * Destroys what an actor carries, one item per interaction. TakeRubbish picks the item, and the
 * object then hops to the receiving transform and is destroyed there.
 */
#include "stations/selling/TrashInteractable.h"

#include "engine/Essentials.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

std::optional<CurrencyInstance> TakeRubbish(StackEM& stack) {
    if (stack.CarriedCurrency())
        return stack.TakeCarriedCurrency();
    if (stack.size() == 0)
        return {};
    // The last item only names the type; HandOver then removes one of that type as Lost.
    return stack.HandOver(stack.Items().back().currencyType, CurrencyRemoveMode::Lost);
}

} // namespace

void TrashInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_receiveTransform", m_receiveTransform);
}

bool TrashInteractable::EntityInteractPrediction(Entity& entity) {
    const Ref<StackEM>& stack = entity.Stack();
    return stack && (stack->size() > 0 || stack->CarriedCurrency());
}

// The actor must stand still as well as have something to throw away.
bool TrashInteractable::InteractPredicate(Entity& entity) {
    return !entity.movement()->IsMoving() && EntityInteractPrediction(entity);
}

void TrashInteractable::Interact(InteractData& data) {
    if (const std::optional<CurrencyInstance> item = TakeRubbish(*data.entity->Stack()))
        ZKExchange::Hop(item->currencyModel->GetObject(), m_receiveTransform->Position()).DestroyOnArrival().Start();
}

// The ring is hidden only on a cancel, not after a completed cycle.
void TrashInteractable::OnActorInteractEnd(InteractData& data) {
    if (data.cancel)
        HideRing(*data.entity);
}

} // namespace Zorvik
