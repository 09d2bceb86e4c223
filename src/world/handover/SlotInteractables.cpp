/*
 * Passes items between an actor's stack and a CurrencySlotManager, in one class for each
 * direction. The predicates decide whether a cycle may run, and Interact then moves the goods. The
 * order of m_wantedType sets which type goes first.
 */
#include "world/handover/SlotInteractables.h"

#include "engine/content/Fields.h"
#include "world/movement/AMovementEM.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {

void ASlotInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields("m_slotManager", m_slotManager);
    fields("m_wantedType", m_wantedType);
}

void ASlotInteractable::SetSlotManagerAndWantedTypes(const Ref<CurrencySlotManager>& slotManager,
                                                     std::vector<CurrencyType> wantedTypes) {
    m_slotManager = slotManager;
    m_wantedType = std::move(wantedTypes);
}

void PutCurrencyInSlotInteractable::Interact(InteractData& data) {
    for (const CurrencyType type : m_wantedType) {
        // Tested before each hand-over, so that no item leaves the stack without a slot to go to.
        // With two wanted types and one free slot, the second type stays on the stack.
        if (!m_slotManager->HasEmptySlot())
            return;
        if (const std::optional<CurrencyInstance> item =
                data.entity->Stack()->HandOver(type, CurrencyRemoveMode::Spent))
            m_slotManager->FillEmptySlot(*item);
    }
}

bool PutCurrencyInSlotInteractable::InteractPredicate(Entity& entity) {
    return !entity.movement()->IsMoving() && EntityInteractPrediction(entity);
}

bool PutCurrencyInSlotInteractable::EntityInteractPrediction(Entity& entity) {
    // The null test here also covers Interact, which uses the manager directly and relies on
    // InteractPredicate having passed.
    return m_slotManager && m_slotManager->HasEmptySlot() && DoesEntityGotWantedCurrencies(entity);
}

bool PutCurrencyInSlotInteractable::DoesEntityGotCurrency(const Entity& entity, CurrencyType type) {
    return entity.Stack()->ContainCurrencyOfType(type);
}

bool PutCurrencyInSlotInteractable::DoesEntityGotWantedCurrencies(const Entity& entity) const {
    return std::ranges::any_of(m_wantedType, [&](CurrencyType type) { return DoesEntityGotCurrency(entity, type); });
}

void TakeCurrencyFromSlotInteractable::Interact(InteractData& data) {
    // InteractPredicate lets an actor with room through even when the slots are empty, so the
    // goods are tested here.
    if (!HasGoods())
        return;
    const auto type =
        std::ranges::find_if(m_wantedType, [&](CurrencyType t) { return m_slotManager->ContainsCurrencyOfType(t); });
    if (type == m_wantedType.end())
        return;
    if (const std::optional<CurrencyInstance> item = m_slotManager->TakeFromSlot(*type))
        data.entity->Stack()->Receive(*item);
}

bool TakeCurrencyFromSlotInteractable::InteractPredicate(Entity& entity) {
    if (entity.movement()->IsMoving())
        return false;
    if (!entity.Stack()->IsFull())
        return true;
    // A full stack is only pointed out to the player, and only when there is something to take.
    if (HasGoods() && entity.IsPlayer())
        entity.Stack()->ShakeBlinkMaxFeedback();
    return false;
}

bool TakeCurrencyFromSlotInteractable::EntityInteractPrediction(Entity& entity) {
    return HasGoods() && !entity.Stack()->IsFull();
}

bool TakeCurrencyFromSlotInteractable::HasGoods() const {
    return m_slotManager && !m_slotManager->IsEmpty();
}

} // namespace Zorvik
