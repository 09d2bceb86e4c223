#pragma once

#include "characters/nodes/MovementNodes.h"
#include "engine/base/Event.h"

namespace Zorvik {

/// Compares the distance to a transform, as seen from above. An equal distance is neither smaller nor bigger.
class DistanceCheckNode final : public EntityNode {
public:
    enum class DistanceType { SMALLER, BIGGER };

    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataTransform m_targetTransform{this};
    DistanceType m_distanceType = DistanceType::SMALLER;
    float m_distanceToCheck = 0;
};

/// Flees, just slower than the player can run. It never ends by itself: put it after a distance check in a reactive
/// sequence.
class RunAwayFromPlayerNode final : public MoverNode {
public:
    void Describe(Fields& fields) override;
    void Terminate() override;

    /// Once for each flight, with the animal.
    static inline StaticEvent<Entity&> onRunawayFromPlayerStart;

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    float m_minFleeDistance = 2;
    Ref<Entity> playerEntity;
    float m_speedWhenStarting = 0;
    float m_accelerationWhenStarting = 0;
};

/// Sets a bool of an animator, or fires a trigger.
class SetAnimationNode final : public ActionNode {
public:
    enum class AnimationActionType { BOOL, TRIGGER };

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    State OnUpdate() override { return State::Success; }

private:
    DataAnimator m_animator = DataAnimator::Reference(this, "animator");
    std::string m_animationKey;
    AnimationActionType m_actionType = AnimationActionType::BOOL;
    bool m_boolValue = false;
};

} // namespace Zorvik
