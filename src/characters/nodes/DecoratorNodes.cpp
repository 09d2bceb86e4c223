/*
 * Wraps a single child and changes what its parent gets to see: another state, a further run or a
 * later result. Each OnUpdate ticks the child at most once, so repeats and retries spread over
 * frames by answering Running in between. The counters and the held-back result live in the node
 * and carry over from tick to tick.
 */
#include "characters/nodes/DecoratorNodes.h"

#include "engine/time/Time.h"

namespace Zorvik {

Node::State InvertNode::OnUpdate() {
    const State result = child->Update();
    // Running has no opposite and passes through. ResultOf turns the comparison into a state, so a
    // failure becomes a success and a success a failure.
    return result == State::Running ? result : ResultOf(result == State::Failure);
}

std::string_view ForceFailureNode::GetNodeDescription() const {
    return "Returns running when the child is running. Returns failure otherwise.";
}

std::string_view ForceSuccessNode::GetNodeDescription() const {
    return "Returns running when the child is running. Returns success otherwise.";
}

void ReplaceStateNode::Describe(Fields& fields) {
    DecoratorNode::Describe(fields);
    fields("stateOnSuccess", stateOnSuccess);
    fields("stateOnFailure", stateOnFailure);
    fields("stateOnRunning", stateOnRunning);
}

Node::State ReplaceStateNode::OnUpdate() {
    const State result = child->Update();
    // A stateOnRunning other than Running ends this node while its child is still busy, which is
    // why OnStop terminates the child.
    if (result == State::Running)
        return stateOnRunning;
    return result == State::Success ? stateOnSuccess : stateOnFailure;
}

void RepeatNode::Describe(Fields& fields) {
    DecoratorNode::Describe(fields);
    fields("m_repeatForever", m_repeatForever);
    fields("m_repeatAmount", m_repeatAmount).InRange(1, 1000000);
}

std::string_view RepeatNode::GetNodeDescription() const {
    return "Returns running until the child fails or, if repeatForever is false, until it has repeated repeatAmount "
           "times.";
}

Node::State RepeatNode::OnUpdate() {
    if (const State result = child->Update(); result != State::Success)
        return result;
    // With an amount of 5 and a count of 0, the first four successes answer Running and the fifth
    // Success. When repeating forever, the count is not touched.
    return !m_repeatForever && ++m_currentLoop >= m_repeatAmount ? State::Success : State::Running;
}

void RetryNode::Describe(Fields& fields) {
    DecoratorNode::Describe(fields);
    fields("m_retryForever", m_retryForever);
    fields("m_retryAmount", m_retryAmount).InRange(1, 1000000);
}

std::string_view RetryNode::GetNodeDescription() const {
    return "Returns running until the child succeed or, if retryForever is false, until it has tried retryAmount "
           "times.";
}

Node::State RetryNode::OnUpdate() {
    if (const State result = child->Update(); result != State::Failure)
        return result;
    // Counts failures only. With an amount of 3, the first two answer Running and the third
    // Failure; OnStart sets the count back to 0 for the next run.
    return !m_retryForever && ++m_currentTries >= m_retryAmount ? State::Failure : State::Running;
}

void DelayResultNode::Describe(Fields& fields) {
    DecoratorNode::Describe(fields);
    fields("delay", delay);
}

void DelayResultNode::OnStart() {
    result = State::Running;
    remaining = delay.Value();
}

Node::State DelayResultNode::OnUpdate() {
    // The result doubles as the phase: while it is Running the child is ticked, and afterwards
    // only the time runs. The tick that brings the result still answers Running, so even a delay
    // of 0 passes it on one tick later.
    if (result == State::Running) {
        result = child->Update();
        return State::Running;
    }
    remaining -= Time::Delta();
    return remaining <= Time::kTolerance ? result : State::Running;
}

} // namespace Zorvik
