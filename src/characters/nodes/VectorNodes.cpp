/*
 * Computes points and writes them to the blackboard, each within one tick. Flattening replaces a
 * vector in place, while the random nodes scale a random direction by a length and add it to a
 * centre. That centre is a given offset or the present position of a transform.
 */
#include "characters/nodes/VectorNodes.h"

#include "core/utility/VectorExtensions.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace Zorvik {

Node::State FlattenVectorNode::OnUpdate() {
    m_targetVector.SetValue(Flatten(m_targetVector.Value()));
    return State::Success;
}

void RandomVectorNode::Describe(Fields& fields) {
    fields("m_radius", m_radius);
    fields("m_generateInsideRadius", m_generateInsideRadius);
    fields("m_offsetVector", m_offsetVector);
    fields.Required("m_saveToVector", m_saveToVector);
}

Node::State RandomVectorNode::OnUpdate() {
    // The length is drawn, not the point itself, so points gather towards the centre. Otherwise
    // every point lies exactly m_radius from the offset.
    const float radius = m_generateInsideRadius.Value() ? Random::Range(0.0f, m_radius.Value()) : m_radius.Value();
    m_saveToVector.SetValue(Random::OnUnitSphere() * radius + m_offsetVector.Value());
    return State::Success;
}

void RandomVectorAroundTransformNode::Describe(Fields& fields) {
    fields.Required("m_transform", m_transform);
    fields.Required("m_storeVectorTo", m_storeVectorTo);
    fields("m_radius", m_radius).InRange(0, 1000);
    fields("m_multiplyBy", m_multiplyBy).InRange(-1000, 1000);
}

Node::State RandomVectorAroundTransformNode::OnUpdate() {
    const float radius = Random::Range(0.0f, m_radius);
    // Each axis is scaled separately. A direction of (0.6, 0.8, 0) with radius 4 and factors (1,
    // 0, 1) gives (2.4, 0, 0), so a factor of 0 also shortens the distance.
    const Vec3 offset = Random::OnUnitSphere() * radius * m_multiplyBy;
    datas().Store<DataVector3>(m_storeVectorTo.targetKey(), m_transform.Value()->Position() + offset);
    return State::Success;
}

} // namespace Zorvik
