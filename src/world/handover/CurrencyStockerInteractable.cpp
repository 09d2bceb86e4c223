/*
 * Turns items from an actor's stack into counted units of stock. InteractPredicate picks an
 * accepted type that the actor carries and that still has room, and Interact then takes one item
 * of that type and adds its units. Owners draw the stock down through RemoveFromStock and follow
 * it through the events. New units join at the back of the vector, so its order is the order of
 * arrival.
 */
#include "world/handover/CurrencyStockerInteractable.h"

#include "engine/Essentials.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {

void CurrencyStockerInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields("m_currencyRemoveMode", m_currencyRemoveMode);
    fields("m_acceptedCurrencies", m_acceptedCurrencies);
    fields("m_currencyFinalTRS", m_currencyFinalTRS);
    fields("m_maxStockAmount", m_maxStockAmount);
}

void CurrencyStockerInteractable::OnLink() {
    AInteractable::OnLink();
    if (!m_currencyFinalTRS)
        m_currencyFinalTRS = GetTransform();
}

// The interaction zone must be a TimeInteractionZone, since its duration is set here. Stock
// already held stays.
void CurrencyStockerInteractable::Setup(const OrderedMap<CurrencyType, int>& acceptedCurrencies,
                                        const Ref<Transform>& entryCurrencyFinalTransform, int maxStockAmount,
                                        float timeBeetweenEachSend) {
    m_acceptedCurrencies = acceptedCurrencies;
    m_interactionZone.As<TimeInteractionZone>()->baseInteractionDuration = timeBeetweenEachSend;
    m_currencyFinalTRS = entryCurrencyFinalTransform;
    m_maxStockAmount = maxStockAmount;
}

int CurrencyStockerInteractable::GetAmountOfCurrencyInStock(CurrencyType type) const {
    return int(std::ranges::count(m_stockedCurrencies, type, &CurrencyInstance::currencyType));
}

std::vector<CurrencyInstance> CurrencyStockerInteractable::GetStockedCurrencyByType(CurrencyType type) const {
    std::vector<CurrencyInstance> units = m_stockedCurrencies;
    std::erase_if(units, [type](const CurrencyInstance& unit) { return unit.currencyType != type; });
    return units;
}

std::vector<CurrencyType> CurrencyStockerInteractable::AcceptedCurrencyType() const {
    std::vector<CurrencyType> types;
    for (const auto& [type, units] : m_acceptedCurrencies)
        types.push_back(type);
    return types;
}

void CurrencyStockerInteractable::RemoveFromStock(CurrencyType type, int amount) {
    if (!m_acceptedCurrencies.Contains(type))
        return;
    for (int removed = 0; removed < amount; ++removed) {
        const auto oldest = std::ranges::find(m_stockedCurrencies, type, &CurrencyInstance::currencyType);
        if (oldest == m_stockedCurrencies.end())
            return;
        m_stockedCurrencies.erase(oldest);
    }
    // Runs once per call, whatever the amount, while onCurrencyAdded runs once per unit.
    onCurrencyRemoved(type);
}

void CurrencyStockerInteractable::OnActorZoneEnter(Entity&) {
    onPlayerEnterZone(true);
}

void CurrencyStockerInteractable::OnActorZoneExit(Entity&) {
    onPlayerEnterZone(false);
}

void CurrencyStockerInteractable::OnActorInteractStart(InteractData& data) {
    if (data.entity->IsPlayer())
        onPlayerInteractWithZone();
}

bool CurrencyStockerInteractable::InteractPredicate(Entity& entity) {
    if (entity.movement()->IsMoving())
        return false;
    // Interact takes the type chosen here, so this must run before it. EntityInteractPrediction
    // makes the same search but does not store the result.
    m_currentCurrencyTypeToTakeFromStack = EntityCarryAcceptedCurrency(entity);
    return m_currentCurrencyTypeToTakeFromStack != CurrencyType::Unknown;
}

bool CurrencyStockerInteractable::EntityInteractPrediction(Entity& entity) {
    return EntityCarryAcceptedCurrency(entity) != CurrencyType::Unknown;
}

CurrencyType CurrencyStockerInteractable::EntityCarryAcceptedCurrency(Entity& entity) {
    const StackEM& stack = *entity.Stack();
    m_fullTypes.clear();
    for (const auto& [type, units] : m_acceptedCurrencies) {
        // The limit is tested before the item's units are added. With a limit of 10, a stock of 9
        // and an item worth 3 units, 9 < 10 lets it in and the stock ends at 12.
        if (GetAmountOfCurrencyInStock(type) < m_maxStockAmount) {
            // Seed is looked up with IsCarrying instead of among the stack's contents. Interact
            // makes the same split when it takes the item, and the two must agree.
            if (type == CurrencyType::Seed ? stack.IsCarrying(type) : stack.ContainCurrencyOfType(type))
                return type;
        } else if (entity.IsPlayer()) {
            m_fullTypes.push_back(type);
        }
    }
    // A type that can be given returns earlier, so full types are not reported while another one
    // can still go in.
    if (!m_fullTypes.empty())
        onPlayerCantAddMoreCurrency(m_fullTypes);
    return CurrencyType::Unknown;
}

void CurrencyStockerInteractable::Interact(InteractData& data) {
    const CurrencyType type = m_currentCurrencyTypeToTakeFromStack;
    StackEM& stack = *data.entity->Stack();
    const std::optional<CurrencyInstance> item =
        type == CurrencyType::Seed ? stack.TakeCarriedCurrency() : stack.HandOver(type, m_currencyRemoveMode);
    if (!item)
        return;

    // The units count from now, not from the landing. An item worth 3 units sends one model
    // flying, but adds three entries and raises three events.
    ZKExchange::Hop(item->currencyModel->GetObject(), m_currencyFinalTRS->Position()).DestroyOnArrival().Start();
    for (int units = m_acceptedCurrencies.ValueOr(type); units > 0; --units) {
        m_stockedCurrencies.push_back(*item);
        onCurrencyAdded(type);
    }
}

} // namespace Zorvik
