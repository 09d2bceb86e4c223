/*
 * Trades a carried bag of seed for wheat in two steps: Interact takes the bag and sends its model
 * hopping here, and GiveWheat pays out when the hop completes.
 */
#include "world/handover/SeedReceiverInteractable.h"

#include "engine/Essentials.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

constexpr int kWheatPerBag = 10;

} // namespace

void SeedReceiverInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_fieldTrs", m_fieldTrs);
}

bool SeedReceiverInteractable::InteractPredicate(Entity& entity) {
    return entity.Stack()->IsCarrying(CurrencyType::Seed);
}

void SeedReceiverInteractable::Interact(InteractData& data) {
    const std::optional<CurrencyInstance> bag = data.entity->Stack()->TakeCarriedCurrency();
    if (!bag)
        return;
    ZKExchange::Hop(bag->currencyModel->GetObject(), GetTransform().Position())
        .DestroyOnArrival()
        .OnComplete({this, [this, entity = data.entity] { GiveWheat(entity); }})
        .Start();
}

void SeedReceiverInteractable::GiveWheat(const Ref<Entity>& entity) const {
    // The hop ends some time after the bag was taken, so the actor is tested again before its
    // stack is used.
    if (!entity)
        return;
    // One bag yields ten separate items, each spawned at the field and received on its own.
    for (int i = 0; i < kWheatPerBag; ++i)
        entity->Stack()->Receive(SpawnItem(CurrencyType::Wheat, m_fieldTrs->Position()));
}

} // namespace Zorvik
