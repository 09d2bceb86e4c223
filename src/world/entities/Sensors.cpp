/*
 * Finds the closest or farthest entity that has the wanted roles within a sphere. A query goes
 * through Refresh, which repeats the physics search only when the kept answer is too old. The two
 * queries keep separate answers and frames, but all sensors share one collider buffer.
 */
#include "world/entities/Sensors.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/physics/Physics.h"

namespace Zorvik {

void AEntitySensorEM::Describe(Fields& fields) {
    fields("m_entityLayerToDetect", m_entityLayerToDetect);
    fields("m_checkFlagMethod", m_checkFlagMethod);
}

void AEntitySensorEM::AttachComponent() {
    linkedEntity()->AttachModule(this);
}

void OverlapSphereSensorEM::Describe(Fields& fields) {
    AEntitySensorEM::Describe(fields);
    fields("m_radius", m_radius);
    fields("m_checkFrameOffset", m_checkFrameOffset);
}

void OverlapSphereSensorEM::OnCreate() {
    // The complement of n is -n - 1, so an offset of 0 gives -1 and 3 gives -4. With an interval
    // of 5, the first search is due from frame 5 or from frame 2, which spreads the searches of
    // sensors that start together.
    m_lastClosestCheckFrame = ~m_checkFrameOffset;
    m_lastFarthestCheckFrame = ~m_checkFrameOffset;
    // The first sensor sizes the shared buffer, and its size limits how many colliders a search
    // can look at.
    if (m_collidersToCheck->empty())
        m_collidersToCheck->resize(std::max(0, GameConfig::current().entity.maxSensorAllocation));
}

Ref<Entity> OverlapSphereSensorEM::GetClosestEntityInSensor() {
    return Refresh(Wanted::Closest, m_closestEntity, m_lastClosestCheckFrame);
}

Ref<Entity> OverlapSphereSensorEM::GetFarthestEntityInSensor() {
    return Refresh(Wanted::Farthest, m_farthestEntity, m_lastFarthestCheckFrame);
}

Ref<Entity> OverlapSphereSensorEM::Refresh(Wanted wanted, Ref<Entity>& answer, int& lastCheckFrame) const {
    // With an interval of 5, an answer found in frame 10 serves up to frame 15. An absent answer
    // is kept just as long.
    if (Time::FrameCount() - lastCheckFrame > GameConfig::current().entity.sensorCheckFrameInterval) {
        answer = Search(wanted);
        lastCheckFrame = Time::FrameCount();
    }
    return answer;
}

Ref<Entity> OverlapSphereSensorEM::Search(Wanted wanted) const {
    const Vec3 center = GetTransform().Position();
    const std::span<Ref<Collider>> buffer = *m_collidersToCheck;
    const int count = Physics::OverlapSphere(center, m_radius, buffer, GameConfig::current().entity.entityLayermask);

    Ref<Entity> best;
    float bestDistance = 0;
    for (const Ref<Collider>& collider : buffer.first(count)) {
        const Ref<Entity> entity = collider->GetComponent<Entity>();
        // The sphere also touches the sensor's own object, which must not find itself.
        if (!entity || &collider->GetObject() == &GetObject())
            continue;
        if (!ObjectsExtensions::HasFlag(entity->layer, m_entityLayerToDetect, m_checkFlagMethod) ||
            !CanTargetEntity(*entity))
            continue;
        // Squared distances order the same way and need no root. On a tie the first one found
        // stays.
        const float distance = SqrLength(entity->GetTransform().Position() - center);
        if (!best || (wanted == Wanted::Closest ? distance < bestDistance : distance > bestDistance)) {
            best = entity;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Zorvik
