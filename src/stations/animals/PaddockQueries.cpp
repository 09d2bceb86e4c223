/*
 * Keeps the lists of paddocks that take input and answers whether, and where, an entity can bring
 * some. A paddock is grouped under each input type of its current level, so a query scans just the
 * group of the type it is asked about. Two queries hand back a task at a feeder, while the other
 * two answer yes or no from the feeder's layer check and its stock.
 */
#include "stations/animals/PaddockManager.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/InteractionZone.h"

namespace Zorvik {
namespace {

bool Admits(const PaddockManager& paddock, Entity& entity) {
    return paddock.FeederCurrencyStocker()->interactionZone()->EntityLayerCheck(entity);
}

// The limit itself is enough: with 4 required, a stock of 3 lacks a meal and a stock of 4 does
// not.
bool LacksAMeal(const PaddockManager& paddock, CurrencyType type) {
    return paddock.FeederCurrencyStocker()->GetAmountOfCurrencyInStock(type) <
           paddock.GetRequiredInputCurrencyAmount(type);
}

} // namespace

// The groups follow inputList as it stands at the call, so a paddock must be taken off with the
// same list it was put on with, or a stale entry stays behind.
void InteractableManager::SetAvailable(PaddockManager& paddock, bool available) {
    SetListed(m_availablePaddocks, paddock, available);
    for (const CurrencyType type : paddock.structureUpgrade.inputList)
        SetListed(m_availablePaddocksByInputType[type], paddock, available);
}

InteractableManager::Task InteractableManager::GetInputPaddockTaskForCurrency(Entity& entity,
                                                                              CurrencyType sellingCurrency) const {
    return Scan(Group(m_availablePaddocksByInputType, sellingCurrency),
                [&](const Ref<PaddockManager>& paddock) { return JobFor(paddock->FeederCurrencyStocker(), entity); });
}

InteractableManager::Task InteractableManager::GetInputPaddockTaskForCurrencyUnderThreshold(Entity& entity,
                                                                                            CurrencyType type) const {
    return Scan(Group(m_availablePaddocksByInputType, type), [&](const Ref<PaddockManager>& paddock) {
        return LacksAMeal(*paddock, type) ? JobFor(paddock->FeederCurrencyStocker(), entity) : Task();
    });
}

bool InteractableManager::CheckInputPaddockTaskHasCurrencyUnderThreshold(Entity& entity, CurrencyType type) const {
    return Scan(Group(m_availablePaddocksByInputType, type), [&](const Ref<PaddockManager>& paddock) {
        return Admits(*paddock, entity) && LacksAMeal(*paddock, type);
    });
}

// The scan looks for a feeder with room and the result is turned round, so this is also true when
// no listed paddock admits the entity.
bool InteractableManager::CheckInputPaddockTaskIsFull(Entity& entity, CurrencyType type) const {
    return !Scan(Group(m_availablePaddocksByInputType, type), [&](const Ref<PaddockManager>& paddock) {
        const CurrencyStockerInteractable& feeder = *paddock->FeederCurrencyStocker();
        return Admits(*paddock, entity) && feeder.GetAmountOfCurrencyInStock(type) < feeder.MaxStockAmount();
    });
}

} // namespace Zorvik
