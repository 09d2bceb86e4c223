#pragma once

#include "characters/trees/Node.h"

namespace Zorvik {

/// Goes through its children in order, and remembers between ticks where it is.
class SteppingNode : public CompositeNode {
protected:
    void OnStart() override { m_current = 0; }
    /// Moves on, within the tick, for as long as children answer `goOn`. That is also the result past the last one.
    State TickWhile(State goOn);

    size_t m_current = 0;
};

/// Succeeds with the first child that succeeds.
class SelectorNode final : public SteppingNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override { return TickWhile(State::Failure); }
};

/// Fails with the first child that fails.
class SequenceNode final : public SteppingNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override { return TickWhile(State::Success); }
};

/// A sequence whose next run begins with the child that failed.
class SequenceStarNode final : public SteppingNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    void OnStart() override {}
    State OnUpdate() override;
};

/// Goes through its children from the first in every tick, so that an earlier one can abort a later one.
class ReactiveNode : public CompositeNode {
protected:
    /// Moves on while children answer `goOn`; the opposite result terminates them all.
    State TickWhile(State goOn);
};

class ReactiveSelectorNode final : public ReactiveNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override { return TickWhile(State::Failure); }
};

class ReactiveSequenceNode final : public ReactiveNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    State OnUpdate() override { return TickWhile(State::Success); }
};

/// Runs all its children side by side, each once, until one fails or all have succeeded.
class ParallelNode final : public CompositeNode {
public:
    std::string_view GetNodeDescription() const override;

protected:
    void OnStop() override { TerminateChildren(); }
    State OnUpdate() override;
};

/// Runs one child, drawn anew for each run.
class RandomNode final : public CompositeNode {
public:
    std::string_view GetNodeDescription() const override;
    void Check(ContentCheck& check) const override;

protected:
    void OnStart() override;
    State OnUpdate() override { return children.at(m_current)->Update(); }

private:
    size_t m_current = 0;
};

} // namespace Zorvik
