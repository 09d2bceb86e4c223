#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class Entity;

/// Seats a character and keeps it on the seat, however that moves.
class RockingChair final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whoever sat there gets up.
    void SetSittingEntity(const Ref<Entity>& entity);
    void RemoveSittingEntity();

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void SetSitterPose(bool isSitting) const;

    Ref<Entity> m_defaultEntityInChair;
    Ref<Transform> m_sittingTarget;
    Ref<Entity> m_entityInChair;
};

} // namespace Zorvik
