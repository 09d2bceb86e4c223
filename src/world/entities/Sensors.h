#pragma once

#include "core/utility/ObjectsExtensions.h"
#include "world/entities/EntityModule.h"

namespace Zorvik {

/// Notices other entities of certain roles.
class AEntitySensorEM : public EntityComponent {
public:
    void Describe(Fields& fields) override;

    /// Absent if there is none.
    virtual Ref<Entity> GetClosestEntityInSensor() = 0;
    virtual Ref<Entity> GetFarthestEntityInSensor() = 0;

protected:
    void AttachComponent() override;

    EntityLayer m_entityLayerToDetect = EntityLayer::Nothing;
    CheckFlagMethod m_checkFlagMethod = CheckFlagMethod::HasAll;
};

/// Looks within a radius, and keeps each answer for the few frames that the settings say.
class OverlapSphereSensorEM : public AEntitySensorEM {
public:
    void Describe(Fields& fields) override;

    Ref<Entity> GetClosestEntityInSensor() override;
    Ref<Entity> GetFarthestEntityInSensor() override;

protected:
    void OnCreate() override;
    /// Narrows the choice.
    virtual bool CanTargetEntity(const Entity&) const { return true; }

private:
    enum class Wanted { Closest, Farthest };

    Ref<Entity> Refresh(Wanted wanted, Ref<Entity>& answer, int& lastCheckFrame) const;
    Ref<Entity> Search(Wanted wanted) const;

    /// Shared by all sensors, since one search ends before the next begins.
    static inline Static<std::vector<Ref<Collider>>> m_collidersToCheck;

    float m_radius = 2;
    int m_checkFrameOffset = 0;
    Ref<Entity> m_closestEntity;
    Ref<Entity> m_farthestEntity;
    int m_lastClosestCheckFrame = -1;
    int m_lastFarthestCheckFrame = -1;
};

} // namespace Zorvik
