/*
 * Finds counters among the SellingPointInteractables for an entity with goods to deliver. The
 * first query is the second with the highest possible limit; the last asks only for a free slot,
 * whatever anybody carries.
 */
#include "stations/selling/SellingPointInteractable.h"
#include "world/entities/Inventories.h"
#include "world/interaction/InteractableManager.h"

#include <limits>

namespace Zorvik {

InteractableManager::Task InteractableManager::GetSpecificSellingPointTask(Entity& entity,
                                                                           CurrencyType sellingCurrency) const {
    return GetSpecificLowSellingPointTask(entity, sellingCurrency, std::numeric_limits<int>::max());
}

InteractableManager::Task
InteractableManager::GetSpecificLowSellingPointTask(Entity& entity, CurrencyType sellingCurrency, int maxAmount) const {
    // Without an inventory or a unit of the good there is nothing to deliver, so no counter is
    // scanned.
    if (!entity.inventory() || entity.inventory()->GetCurrencyAmountOfType(sellingCurrency) == 0)
        return {};
    return Scan(OfType(typeid(SellingPointInteractable)), [&](const Task& task) {
        const Ref<SellingPointInteractable> counter = task.As<SellingPointInteractable>();
        // The limit is exclusive: with maxAmount 5, a counter holding 4 units qualifies and one
        // holding 5 does not.
        const bool needsGood = counter->acceptedCurrencies().Contains(sellingCurrency) &&
                               counter->GetCurrencyAmount(sellingCurrency) < maxAmount;
        return needsGood ? JobFor(task, entity) : Task();
    });
}

bool InteractableManager::CheckIfSellingPointIsAvailable(CurrencyType sellingCurrency) const {
    return Scan(OfType(typeid(SellingPointInteractable)),
                [&](const Task& task) { return task.As<SellingPointInteractable>()->HasEmptySlot(sellingCurrency); });
}

} // namespace Zorvik
