/*
 * Reads facts about entities and puts them on the blackboard for other nodes, or tests them. The
 * fetching nodes ask the runner that the tree is attached to, while the others start from the
 * entity held in m_entity. Values are stored under the key that the target variable names. A node
 * that finds nothing fails before it stores, so the earlier entry under that key stays.
 */
#include "characters/nodes/EntityNodes.h"

#include "characters/trees/BehaviourTreeRunner.h"
#include "world/entities/Entity.h"
#include "world/entities/Sensors.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {

Node::State FetchTransformNode::OnUpdate() {
    datas().Store<DataTransform>(m_storeTo.targetKey(), attachedTree()->attachedRunner()->GetTransform());
    return State::Success;
}

Node::State FetchEntityNode::OnUpdate() {
    const Ref<Entity> entity = attachedTree()->attachedRunner()->GetComponent<Entity>();
    // A runner without an entity component fails here and leaves the key alone.
    if (!entity)
        return State::Failure;
    datas().Store<DataEntity>(m_storeTo.targetKey(), entity);
    return State::Success;
}

void GetClosestEntityNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields.Required("m_storeClosestEntityTo", m_storeClosestEntityTo);
}

std::string_view GetClosestEntityNode::GetNodeDescription() const {
    return "Get closest detected entity from sensor.\nFails if no entity was found, or if there is no sensor attached "
           "to the provided entity, or if there is no provided entity.";
}

void GetClosestEntityNode::OnStart() {
    const Ref<Entity>& entity = m_entity.Value();
    // The sensor is asked once per run. A missing entity, a missing sensor and an empty sensor all
    // end up as null, which OnUpdate turns into a failure. The entity has to be tested first,
    // since the sensor is reached through it.
    m_detectedEntity = entity && entity->sensor() ? entity->sensor()->GetClosestEntityInSensor() : nullptr;
}

Node::State GetClosestEntityNode::OnUpdate() {
    if (!m_detectedEntity)
        return State::Failure;
    datas().Store<DataEntity>(m_storeClosestEntityTo.targetKey(), m_detectedEntity);
    return State::Success;
}

void EntityHasLayerNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields.Required("m_layerToCheck", m_layerToCheck);
    fields("m_validationMethod", m_validationMethod);
}

Node::State EntityHasLayerNode::OnUpdate() {
    // The validation method decides how the two sets of flags are compared; by default the entity
    // needs all the flags in m_layerToCheck.
    return ResultOf(ObjectsExtensions::HasFlag(m_entity.Value()->layer, m_layerToCheck, m_validationMethod));
}

void StoreWorkerSpawnPosNode::Describe(Fields& fields) {
    EntityNode::Describe(fields);
    fields.Required("m_storeTo", m_storeTo);
}

Node::State StoreWorkerSpawnPosNode::OnUpdate() {
    const Ref<WorkerEM>& worker = m_entity.Value()->Worker();
    // An entity that is no worker has no spawn position to store.
    if (!worker)
        return State::Failure;
    datas().Store<DataVector3>(m_storeTo.targetKey(), worker->spawnPosition);
    return State::Success;
}

} // namespace Zorvik
