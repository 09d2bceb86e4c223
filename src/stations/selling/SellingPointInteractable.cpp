/*
 * Lays goods from an actor's stack into a counter's slot rows, one item per interaction, and hands
 * them out again for sales. Setup must run first, because it gives the rows their goods and fills
 * the map through which the later queries find a row. The predicate and Interact share
 * GoodToTakeFrom, so they agree on what can be laid down.
 */
#include "stations/selling/SellingPointInteractable.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {

void SlotManagerWithType::Describe(Fields& fields) {
    fields.Required("slotManager", slotManager);
}

void SellingPointInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_slotManagersWithType", m_slotManagersWithType);
}

void SellingPointInteractable::Check(ContentCheck& check) {
    if (!m_timeInteractionZone())
        check.Error("a counter's drop zone needs a TimeInteractionZone");
}

Ref<TimeInteractionZone> SellingPointInteractable::m_timeInteractionZone() const {
    return m_interactionZone.As<TimeInteractionZone>();
}

void SellingPointInteractable::Setup(const std::vector<CurrencyType>& goods, float timeBetweenEachSend,
                                     const Callback<CurrencyType>& onCurrencyTaken) {
    // The rows set the count: goods.at throws if there are fewer goods than rows, and surplus
    // goods get no row and are not accepted.
    for (size_t i = 0; i < m_slotManagersWithType.size(); ++i) {
        SlotManagerWithType& row = m_slotManagersWithType[i];
        row.currencyType = goods.at(i);
        row.slotManager->onCurrencyTakeFromSlot.Add(onCurrencyTaken);
        m_acceptedCurrencies.Add(row.currencyType);
        m_slotManagersByType[row.currencyType] = row.slotManager;
    }
    m_timeInteractionZone()->baseInteractionDuration = timeBetweenEachSend;
}

// Goods are tried in the order of the accepted set, so a good whose row is full is passed over for
// a later one.
std::optional<CurrencyType> SellingPointInteractable::GoodToTakeFrom(const Entity& entity) const {
    for (const CurrencyType good : m_acceptedCurrencies) {
        if (entity.Stack() && entity.Stack()->ContainCurrencyOfType(good) && HasEmptySlot(good))
            return good;
    }
    return {};
}

void SellingPointInteractable::Interact(InteractData& data) {
    // The good is looked up again here; finding it is what allows HandOver's result to be
    // dereferenced unchecked.
    if (const std::optional<CurrencyType> good = GoodToTakeFrom(*data.entity))
        m_slotManagersByType.At(*good)->FillEmptySlot(
            *data.entity->Stack()->HandOver(*good, CurrencyRemoveMode::Spent));
}

void SellingPointInteractable::OnActorZoneExit(Entity& entity) {
    if (entity.IsPlayer() || m_fillingActor == &entity)
        m_fillingActor = nullptr;
}

std::optional<CurrencyInstance> SellingPointInteractable::TakeFromSellingPoint(CurrencyType good) {
    // ValueOr yields an empty reference for a good without a row, so asking for one gives no item
    // instead of failing.
    const Ref<CurrencySlotManager> row = m_slotManagersByType.ValueOr(good);
    return row ? row->TakeFromSlot(good, true) : std::nullopt;
}

bool SellingPointInteractable::CanCompleteTrade(const CustomerTrade& trade) const {
    const Ref<CurrencySlotManager> row = m_slotManagersByType.ValueOr(trade.requestType);
    return row && row->CanCompleteTrade(trade);
}

bool SellingPointInteractable::HasEmptySlot(CurrencyType good) const {
    const Ref<CurrencySlotManager> row = m_slotManagersByType.ValueOr(good);
    return row && row->HasEmptySlot();
}

int SellingPointInteractable::GetCurrencyAmount(CurrencyType good) const {
    const Ref<CurrencySlotManager> row = m_slotManagersByType.ValueOr(good);
    return row ? row->GetAmountOfTakenSlot(good) : 0;
}

// A counter with no rows counts as empty.
bool SellingPointInteractable::IsEmpty() const {
    return std::ranges::all_of(m_slotManagersWithType, [](const auto& row) { return row.slotManager->IsEmpty(); });
}

} // namespace Zorvik
