#pragma once

#include "characters/trees/Node.h"

namespace Zorvik {

/// Swaps success and failure.
class InvertNode final : public DecoratorNode {
protected:
    State OnUpdate() override;
};

class ForceFailureNode final : public DecoratorNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override { return child->Update() == State::Running ? State::Running : State::Failure; }
};

class ForceSuccessNode final : public DecoratorNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override { return child->Update() == State::Running ? State::Running : State::Success; }
};

/// Reports a state of its own for each of the child's. When that is a result, the child is terminated.
class ReplaceStateNode final : public DecoratorNode {
public:
    void Describe(Fields& fields) override;

    State stateOnSuccess = State::Success;
    State stateOnFailure = State::Failure;
    State stateOnRunning = State::Running;

protected:
    void OnStop() override { TerminateChild(); }
    State OnUpdate() override;
};

/// Runs its child again, at most once a frame, until it fails.
class RepeatNode final : public DecoratorNode {
public:
    void Describe(Fields& fields) override;
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override;

private:
    bool m_repeatForever = true;
    int m_repeatAmount = 5;
    /// Counts over all runs: once the amount is reached, every later run ends with the child's first success.
    int m_currentLoop = 0;
};

/// Runs its child again, at most once a frame, until it succeeds.
class RetryNode final : public DecoratorNode {
public:
    void Describe(Fields& fields) override;
    std::string_view GetNodeDescription() const override;

protected:
    void OnStart() override { m_currentTries = 0; }
    State OnUpdate() override;

private:
    bool m_retryForever = true;
    int m_retryAmount = 5;
    int m_currentTries = 0;
};

/// Holds back the child's result for some seconds, counted from the tick after it.
class DelayResultNode final : public DecoratorNode {
public:
    void Describe(Fields& fields) override;

    DataFloat delay{this, 1};
    float remaining = 0;
    State result = State::Running;

protected:
    void OnStart() override;
    State OnUpdate() override;
};

} // namespace Zorvik
