/*
 * Keeps the lists of available interactables and picks tasks from them. SetAvailable enters each
 * one in a general list and in the list of its type, and the queries search one of the two. Those
 * that take an entity pass candidates through JobFor, and the random ones do so by way of Scan.
 */
#include "world/interaction/InteractableManager.h"

#include "world/interaction/InteractionZone.h"

namespace Zorvik {

using Task = InteractableManager::Task;

void InteractableManager::SetAvailable(AInteractable& task, bool available) {
    SetListed(m_availableInteractables, task, available);
    // Both lists must change together, or queries by type and general ones would disagree.
    // `typeid` of the reference gives the object's actual class, so a query for a base class does
    // not find it.
    SetListed(m_availableInteractableByType[typeid(task)], task, available);
}

void InteractableManager::SetAvailable(const Ref<DockManager>& dock, bool available) {
    if (available)
        m_availableDockManager = dock;
    else if (m_availableDockManager == dock)
        m_availableDockManager = nullptr;
}

Task InteractableManager::GetRandomAvailableTask() const {
    return PickAny(m_availableInteractables);
}

Task InteractableManager::GetFirstAvailableTask() const {
    return m_availableInteractables.empty() ? Task() : m_availableInteractables.front();
}

Task InteractableManager::GetFirstAvailableTask(std::type_index type) const {
    const std::vector<Task>& tasks = OfType(type);
    return tasks.empty() ? Task() : tasks.front();
}

Task InteractableManager::GetRandomAvailableTask(Entity& entity) const {
    // Scan tries each task once from a random start: with three tasks and a start of 2 the order
    // is 2, 0, 1. It finds a job whenever there is one, which a single random pick would not.
    return Scan(m_availableInteractables, [&](const Task& task) { return JobFor(task, entity); });
}

Task InteractableManager::GetFirstAvailableTask(Entity& entity) const {
    return FirstJob(m_availableInteractables, entity);
}

Task InteractableManager::GetRandomAvailableTask(std::type_index type, Entity& entity) const {
    // Nothing in both places switches the layer filters off.
    return GetRandomAvailableTask(type, entity, EntityLayer::Nothing, EntityLayer::Nothing);
}

Task InteractableManager::GetRandomAvailableTask(std::type_index type, Entity& entity, EntityLayer entityLayer,
                                                 EntityLayer entityLayerBlacklist) const {
    return Scan(OfType(type), [&](const Task& task) {
        const EntityLayer admitted = task->interactionZone()->acceptedEntityLayer();
        // An empty blacklist is tested for first, so that it bars nobody.
        const bool isBarred =
            entityLayerBlacklist != EntityLayer::Nothing && HasAllFlags(admitted, entityLayerBlacklist);
        return HasAllFlags(admitted, entityLayer) && !isBarred ? JobFor(task, entity) : Task();
    });
}

Task InteractableManager::GetFirstAvailableTaskFromList(std::span<const std::type_index> types, Entity& entity,
                                                        bool /*takeRandomly*/) const {
    for (const std::type_index type : types) {
        // A later type is tried only when no task of the earlier ones suits the entity.
        if (const Task task = GetRandomAvailableTask(type, entity))
            return task;
    }
    return {};
}

Task InteractableManager::GetRandomAvailableTaskFromList(std::span<const std::type_index> types, Entity& entity) const {
    // Both the type to begin with and the task within it are random; a type without a job passes
    // the turn to the next.
    return Scan(types, [&](std::type_index type) { return GetRandomAvailableTask(type, entity); });
}

Task InteractableManager::JobFor(const Task& task, Entity& entity) {
    return task && task->InteractPredictionAndLayerCheck(entity) ? task : Task();
}

Task InteractableManager::FirstJob(const std::vector<Task>& tasks, Entity& entity) {
    // Goes in order of registration, so the same entity gets the same task until the lists or the
    // predictions change.
    const auto job = std::ranges::find_if(tasks, [&](const Task& task) { return bool(JobFor(task, entity)); });
    return job == tasks.end() ? Task() : *job;
}

Task InteractableManager::PickAny(const std::vector<Task>& tasks) {
    // The empty list is answered here, so Random::Pick has at least one task to choose from.
    return tasks.empty() ? Task() : Random::Pick(tasks);
}

} // namespace Zorvik
