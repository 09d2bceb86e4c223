#pragma once

#include "core/economy/CurrencyType.h"
#include "core/loading/LoadingElement.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "world/interaction/AInteractable.h"

#include <span>
#include <typeindex>

namespace Zorvik {

class CurrencyConverter;
class DockManager;
class PaddockManager;

/// The registry of all that a helper could go and use. A query that takes the helper only finds what admits its role
/// and predicts that the job makes sense; one that finds nothing returns an absent reference. Types are exact.
///
/// The operations about one kind of station are defined beside that station.
class InteractableManager : public Manager<InteractableManager> {
public:
    using Task = Ref<AInteractable>;
    /// Goods that a converter must all take as inputs; an empty pattern fits any.
    using Pattern = std::span<const CurrencyType>;

    /// What is registered twice is listed twice.
    void SetAvailable(AInteractable& task, bool available);
    void SetAvailable(CurrencyConverter& converter, bool available);
    void SetAvailable(PaddockManager& paddock, bool available);
    /// There is one dock at a time. The dock of a world that is being left does not take the new one with it.
    void SetAvailable(const Ref<DockManager>& dock, bool available);

    int availableInteractablesCount() const { return int(m_availableInteractables.size()); }
    int availableCurrencyConverterCount() const { return int(m_availableCurrencyConverter.size()); }
    int availablePaddocksCount() const { return int(m_availablePaddocks.size()); }
    bool availableDock() const { return bool(m_availableDockManager); }

    Task GetRandomAvailableTask() const;
    Task GetFirstAvailableTask() const;
    Task GetFirstAvailableTask(std::type_index type) const;
    template <class T>
    Ref<T> GetFirstAvailableTask() const {
        return GetFirstAvailableTask(typeid(T)).template As<T>();
    }
    template <class T>
    Ref<T> GetRandomAvailableTask() const {
        return PickAny(OfType(typeid(T))).template As<T>();
    }

    Task GetRandomAvailableTask(Entity& entity) const;
    Task GetFirstAvailableTask(Entity& entity) const;
    Task GetRandomAvailableTask(std::type_index type, Entity& entity) const;
    template <class T>
    Ref<T> GetFirstAvailableTask(Entity& entity) const {
        return FirstJob(OfType(typeid(T)), entity).template As<T>();
    }
    template <class T>
    Ref<T> GetRandomAvailableTask(Entity& entity) const {
        return GetRandomAvailableTask(typeid(T), entity).template As<T>();
    }
    /// Only where the zone admits all of `entityLayer`, and not all of a blacklist that names anything.
    Task GetRandomAvailableTask(std::type_index type, Entity& entity, EntityLayer entityLayer,
                                EntityLayer entityLayerBlacklist) const;
    /// Tries the types in order. Within a type the choice is always random.
    Task GetFirstAvailableTaskFromList(std::span<const std::type_index> types, Entity& entity,
                                       bool takeRandomly = true) const;
    Task GetRandomAvailableTaskFromList(std::span<const std::type_index> types, Entity& entity) const;

    /// A grown patch of a grown field.
    Task GetFieldTask(Entity& entity) const;

    /// Only for a helper that has some of the good.
    Task GetSpecificSellingPointTask(Entity& entity, CurrencyType sellingCurrency) const;
    Task GetSpecificLowSellingPointTask(Entity& entity, CurrencyType sellingCurrency, int maxAmount) const;
    bool CheckIfSellingPointIsAvailable(CurrencyType sellingCurrency) const;

    /// The output of a converter that takes the good as an input.
    Task GetOutputTaskForCurrency(Entity& entity, CurrencyType sellingCurrency) const;
    Task GetInputTaskForCurrency(Entity& entity, CurrencyType sellingCurrency, Pattern inputPattern = {}) const;
    Task GetInputTaskForCurrencyUnderThreshold(Entity& entity, CurrencyType type, Pattern inputPattern = {}) const;
    bool CheckInputTaskHasCurrencyUnderThreshold(Entity& entity, CurrencyType type, Pattern inputPattern = {}) const;
    /// Like every question about being full, true when there is nothing to fill.
    bool CheckInputTaskIsFull(Entity& entity, CurrencyType type, Pattern inputPattern = {}) const;
    bool CheckIsCurrencySmallerAmountInInput(CurrencyType sellingCurrency, Pattern inputPattern = {}) const;

    Task GetInputPaddockTaskForCurrency(Entity& entity, CurrencyType sellingCurrency) const;
    Task GetInputPaddockTaskForCurrencyUnderThreshold(Entity& entity, CurrencyType type) const;
    bool CheckInputPaddockTaskHasCurrencyUnderThreshold(Entity& entity, CurrencyType type) const;
    bool CheckInputPaddockTaskIsFull(Entity& entity, CurrencyType type) const;

    Task GetDockInputTask(Entity& entity) const;
    Task GetDockOutputTask(Entity& entity) const;
    Task GetDockInputTaskUnderThreshold(Entity& entity) const;
    bool CheckDockInputTaskUnderThreshold(Entity& entity) const;
    bool CheckDockInputIsFull(Entity& entity) const;

private:
    /// Goes once round a list from a random start, so that helpers spread over equal places, and returns the first
    /// answer of `examine` that is true or present.
    template <class List, class Examine>
    static auto Scan(const List& candidates, Examine examine) {
        using Answer = decltype(examine(candidates[0]));
        const size_t start = candidates.empty() ? 0 : Random::Range(0, int(candidates.size()));
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (Answer answer = examine(candidates[(start + i) % candidates.size()]))
                return answer;
        }
        return Answer{};
    }

    /// An empty list for a key that was never registered.
    template <class Key, class T>
    static const std::vector<T>& Group(const OrderedMap<Key, std::vector<T>>& groups, const Key& key) {
        static const std::vector<T> kNone;
        const std::vector<T>* group = groups.Find(key);
        return group ? *group : kNone;
    }

    /// Appends the entry to a list, or takes it out once.
    template <class T>
    static void SetListed(std::vector<Ref<T>>& list, T& entry, bool isListed) {
        if (isListed)
            list.push_back(entry);
        else
            RemoveFirst(list, &entry);
    }

    /// The task if it is a job for the helper, else absent.
    static Task JobFor(const Task& task, Entity& entity);
    static Task FirstJob(const std::vector<Task>& tasks, Entity& entity);
    static Task PickAny(const std::vector<Task>& tasks);
    const std::vector<Task>& OfType(std::type_index type) const { return Group(m_availableInteractableByType, type); }

    std::vector<Task> m_availableInteractables;
    OrderedMap<std::type_index, std::vector<Task>> m_availableInteractableByType;
    std::vector<Ref<CurrencyConverter>> m_availableCurrencyConverter;
    OrderedMap<CurrencyType, std::vector<Ref<CurrencyConverter>>> m_availableCurrencyConverterByInputType;
    std::vector<Ref<PaddockManager>> m_availablePaddocks;
    OrderedMap<CurrencyType, std::vector<Ref<PaddockManager>>> m_availablePaddocksByInputType;
    Ref<DockManager> m_availableDockManager;
};

} // namespace Zorvik
