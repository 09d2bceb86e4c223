/*
 * Puts one question to the registry per update through a virtual hook, then turns the answer into
 * a node state; a found task is also stored for later nodes.
 */
#include "characters/jobs/RegistryNodes.h"

namespace Zorvik {

void TaskPickerNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields("m_storeTo", m_storeTo);
}

Node::State TaskPickerNode::OnUpdate() {
    const Task task = Pick(*InteractableManager::Instance(), *m_entity.Value());
    if (!task)
        return State::Failure;
    datas().Store<DataAInteractable>(m_storeTo.targetKey(), task);
    return State::Success;
}

Node::State StationCheckNode::OnUpdate() {
    return ResultOf(Ask(*InteractableManager::Instance(), *m_entity.Value()));
}

} // namespace Zorvik
