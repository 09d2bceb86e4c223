#pragma once

#include "characters/trees/Node.h"

namespace Zorvik {

class AIMovementEM;
class PositionHandler;

/// A leaf that steers its character's AI mover. Without one, it fails.
class MoverNode : public EntityNode {
protected:
    /// Looks the mover up for this run, and says whether there is one.
    bool FindMover();
    void StopMover() const;

    Ref<AIMovementEM> m_currentAiEntityMovement;
};

/// Walks somewhere: it succeeds on arrival and fails if there is no way there. An abort stops the character.
class WalkNode : public MoverNode {
public:
    void Describe(Fields& fields) override;
    void Terminate() override;

protected:
    State OnUpdate() override;

    /// Starts the walk, or with no mover makes it fail.
    void WalkTo(const PositionHandler& target);
    void FailWalk();
    bool HasWalkFailed() const { return m_reached && !m_reachedSucceed; }

private:
    void OnReach(bool success);

    DataFloat m_reachDst{this, 1};
    bool m_stopOnReach = true;
    bool m_reached = false;
    bool m_reachedSucceed = false;
};

class GoToPositionNode final : public WalkNode {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    DataVector3 m_position{this};
};

/// Walks to wherever a transform is by then.
class GoToTransformPositionNode final : public WalkNode {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    DataTransform m_transform{this};
};

/// Keeps walking after a transform until it is aborted.
class FollowTransformNode final : public MoverNode {
public:
    void Describe(Fields& fields) override;
    void Terminate() override;

protected:
    void OnStart() override;
    State OnUpdate() override { return m_currentAiEntityMovement ? State::Running : State::Failure; }

private:
    DataTransform m_transform{this};
    DataFloat m_reachDst{this, 1};
};

class StopMovingNode final : public MoverNode {
protected:
    void OnStart() override;
    State OnUpdate() override { return ResultOf(bool(m_currentAiEntityMovement)); }
};

} // namespace Zorvik
