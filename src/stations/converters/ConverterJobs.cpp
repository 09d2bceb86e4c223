/*
 * Keeps the register of available converters and answers from it where an entity can bring goods
 * or fetch products. A CurrencyConverter enters and leaves the register through SetAvailable as it
 * is enabled and disabled, and each query then looks only at the group filed under one input good.
 * Queries with a pattern keep the converters whose inputs cover it, and some go on to compare
 * stock or the entity's layer.
 */
#include "stations/converters/CurrencyConverter.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/InteractionZone.h"

namespace Zorvik {
namespace {

using Converter = Ref<CurrencyConverter>;

/// A pattern that names a good twice fits nothing.
bool Fits(const Converter& converter, InteractableManager::Pattern pattern) {
    // Counts the converter's inputs that the pattern names, so further inputs do no harm: inputs
    // A, B and C fit the pattern A, C, as 2 equals 2. A good that is no input leaves the count
    // short, and an empty pattern fits every converter.
    const auto isInPattern = [pattern](const auto& input) { return Contains(pattern, input.first); };
    return std::ranges::count_if(converter->InputCurrency(), isInPattern) == std::ssize(pattern);
}

int StockOf(const Converter& converter, CurrencyType type) {
    return converter->CurrencyStockerInteractable()->GetAmountOfCurrencyInStock(type);
}

// A converter that is not built yet has an empty row and needs 0 of everything, so it is never
// short.
bool IsShortOf(const Converter& converter, CurrencyType type) {
    return StockOf(converter, type) < converter->GetRequiredInputCurrencyAmount(type);
}

bool Admits(const Converter& converter, Entity& entity) {
    return converter->CurrencyStockerInteractable()->interactionZone()->EntityLayerCheck(entity);
}

} // namespace

// The groups come from InputCurrency, which does not change with the level, so a converter leaves
// the same groups that it entered.
void InteractableManager::SetAvailable(CurrencyConverter& converter, bool available) {
    SetListed(m_availableCurrencyConverter, converter, available);
    for (const auto& [type, amount] : converter.InputCurrency())
        SetListed(m_availableCurrencyConverterByInputType[type], converter, available);
}

// The good names what the converter takes in, not what is fetched: the task leads to the products
// of a converter that uses this good.
InteractableManager::Task InteractableManager::GetOutputTaskForCurrency(Entity& entity,
                                                                        CurrencyType sellingCurrency) const {
    return Scan(Group(m_availableCurrencyConverterByInputType, sellingCurrency), [&](const Converter& converter) {
        return JobFor(converter->TakeCurrencyFromSlotInteractable(), entity);
    });
}

InteractableManager::Task InteractableManager::GetInputTaskForCurrency(Entity& entity, CurrencyType sellingCurrency,
                                                                       Pattern inputPattern) const {
    return Scan(Group(m_availableCurrencyConverterByInputType, sellingCurrency), [&](const Converter& converter) {
        return Fits(converter, inputPattern) ? JobFor(converter->CurrencyStockerInteractable(), entity) : Task();
    });
}

InteractableManager::Task InteractableManager::GetInputTaskForCurrencyUnderThreshold(Entity& entity, CurrencyType type,
                                                                                     Pattern inputPattern) const {
    return Scan(Group(m_availableCurrencyConverterByInputType, type), [&](const Converter& converter) {
        const bool isWanted = Fits(converter, inputPattern) && IsShortOf(converter, type);
        return isWanted ? JobFor(converter->CurrencyStockerInteractable(), entity) : Task();
    });
}

bool InteractableManager::CheckInputTaskHasCurrencyUnderThreshold(Entity& entity, CurrencyType type,
                                                                  Pattern inputPattern) const {
    return Scan(Group(m_availableCurrencyConverterByInputType, type), [&](const Converter& converter) {
        return Fits(converter, inputPattern) && Admits(converter, entity) && IsShortOf(converter, type);
    });
}

// Also true when the group is empty, or when no converter in it fits the pattern and admits the
// entity.
bool InteractableManager::CheckInputTaskIsFull(Entity& entity, CurrencyType type, Pattern inputPattern) const {
    return std::ranges::none_of(Group(m_availableCurrencyConverterByInputType, type), [&](const Converter& converter) {
        return Fits(converter, inputPattern) && Admits(converter, entity) &&
               StockOf(converter, type) < converter->CurrencyStockerInteractable()->MaxStockAmount();
    });
}

bool InteractableManager::CheckIsCurrencySmallerAmountInInput(CurrencyType sellingCurrency,
                                                              Pattern inputPattern) const {
    return Scan(Group(m_availableCurrencyConverterByInputType, sellingCurrency), [&](const Converter& converter) {
        const int stock = StockOf(converter, sellingCurrency);
        // The good must be strictly scarcer than each other input: 2 of it against 3 and 5 passes,
        // 3 against 3 does not. It is left out of the comparison with itself, which it could never
        // pass.
        const auto isLessScarce = [&](const auto& input) {
            return input.first == sellingCurrency || stock < StockOf(converter, input.first);
        };
        return Fits(converter, inputPattern) && std::ranges::all_of(converter->InputCurrency(), isLessScarce);
    });
}

} // namespace Zorvik
