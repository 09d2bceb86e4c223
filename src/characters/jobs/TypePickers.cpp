/*
 * Each picker turns its settings into one registry query, whose result the base node stores. Job
 * kinds are first translated into class indexes, and a kind without a class leads to an empty
 * task, which the base reports as failure. The list picker translates at its start, the others at
 * each pick.
 */
#include "characters/jobs/TypePickers.h"

namespace Zorvik {

using Task = InteractableManager::Task;

void GetAvailableTaskNode::Describe(Fields& fields) {
    TaskPickerNode::Describe(fields);
    fields("m_searchRandomly", m_searchRandomly);
}

Task GetAvailableTaskNode::Pick(const InteractableManager& registry, Entity& worker) const {
    return m_searchRandomly ? registry.GetRandomAvailableTask(worker) : registry.GetFirstAvailableTask(worker);
}

void GetTaskFromTypeNode::Describe(Fields& fields) {
    TaskPickerNode::Describe(fields);
    fields.Required("m_taskType", m_taskType);
}

Task GetTaskFromTypeNode::Pick(const InteractableManager& registry, Entity& worker) const {
    const std::optional<std::type_index> kind = TaskToTypeAdapter::GetTaskType(m_taskType.Value());
    // An empty optional must not be dereferenced, so an unmapped kind ends here without a query.
    return kind ? registry.GetRandomAvailableTask(*kind, worker) : Task();
}

void GetTaskFromTypeAndEntityLayerNode::Describe(Fields& fields) {
    GetTaskFromTypeNode::Describe(fields);
    fields("m_entityLayer", m_entityLayer);
    fields("m_entityLayerBlacklist", m_entityLayerBlacklist);
}

Task GetTaskFromTypeAndEntityLayerNode::Pick(const InteractableManager& registry, Entity& worker) const {
    const std::optional<std::type_index> kind = TaskToTypeAdapter::GetTaskType(m_taskType.Value());
    if (!kind)
        return {};
    return registry.GetRandomAvailableTask(*kind, worker, m_entityLayer.Value(), m_entityLayerBlacklist.Value());
}

void GetTaskFromTypeListNode::Describe(Fields& fields) {
    TaskPickerNode::Describe(fields);
    fields.Required("m_taskType", m_taskType);
    fields("m_fetchRandomly", m_fetchRandomly);
}

void GetTaskFromTypeListNode::OnStart() {
    // The node can be started again, and without this the kinds of the last run would pile up as
    // duplicates.
    m_taskTypeList.clear();
    for (const TaskType taskType : m_taskType.Value()) {
        // Unmapped kinds are left out and the rest keep their order: of three kinds with the
        // second unmapped, the first and third remain. The order matters when the first available
        // task is wanted.
        if (const std::optional<std::type_index> kind = TaskToTypeAdapter::GetTaskType(taskType))
            m_taskTypeList.push_back(*kind);
    }
}

Task GetTaskFromTypeListNode::Pick(const InteractableManager& registry, Entity& worker) const {
    // This flag is read at each pick, whereas a change to the list of kinds counts only from the
    // next start.
    return m_fetchRandomly.Value() ? registry.GetRandomAvailableTaskFromList(m_taskTypeList, worker)
                                   : registry.GetFirstAvailableTaskFromList(m_taskTypeList, worker, true);
}

} // namespace Zorvik
