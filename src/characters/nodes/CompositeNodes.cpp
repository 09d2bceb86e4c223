/*
 * Ticks several children and combines their states into one. The stepping nodes keep an index
 * between ticks and resume at the child that held them up, while the reactive ones start over from
 * the first child in every tick. Both share a TickWhile helper, where the state passed in decides
 * the kind: Failure makes a selector, Success a sequence. The parallel node ticks all unfinished
 * children, and the random one sticks to a single child per run.
 */
#include "characters/nodes/CompositeNodes.h"

#include "engine/base/Random.h"
#include "engine/content/Content.h"

namespace Zorvik {

Node::State SteppingNode::TickWhile(State goOn) {
    for (; m_current < children.size(); ++m_current) {
        // The index stays on the child that stopped the loop. If the first child succeeds and the
        // second is running in a sequence, m_current is 1 and the next tick goes straight to the
        // second.
        if (const State result = children[m_current]->Update(); result != goOn)
            return result;
    }
    // Also the answer for an empty list: a selector without children fails, a sequence without
    // children succeeds.
    return goOn;
}

std::string_view SelectorNode::GetNodeDescription() const {
    return "Executes children from left to right.\nIf a child succeed, it succeed.\nIf all children fail, it fails.\n"
           "Otherwise, it is running.";
}

std::string_view SequenceNode::GetNodeDescription() const {
    return "Executes children from left to right.\nIf a child fails, it fails and starts from beginning on the next "
           "attempt.\nIf all children succeed, it succeed.\nOtherwise, it is running.";
}

std::string_view SequenceStarNode::GetNodeDescription() const {
    return "Executes children from left to right.\nIf a child fails, it fails.\nIf all children succeed, it succeed "
           "and start from the beginning on the next attempt.\nOtherwise, it is running.";
}

Node::State SequenceStarNode::OnUpdate() {
    const State result = TickWhile(State::Success);
    // OnStart is empty in this class, so the index has to be reset here. Otherwise it would stay
    // past the last child, and later runs would succeed without ticking anything.
    if (result == State::Success)
        m_current = 0;
    return result;
}

Node::State ReactiveNode::TickWhile(State goOn) {
    for (const std::unique_ptr<Node>& child : children) {
        const State result = child->Update();
        if (result == goOn)
            continue;
        // A result ends the run, so later children still running from an earlier tick must be
        // ended too. Running terminates nobody, which lets the child go on in the next tick.
        if (result != State::Running)
            TerminateChildren();
        return result;
    }
    return goOn;
}

std::string_view ReactiveSelectorNode::GetNodeDescription() const {
    return "Executes children from left to right, from begining every time.\nIf a child succeed, it terminate "
           "children and succeed.\nIf all children fail, it fails.\nOtherwise, it is running.";
}

std::string_view ReactiveSequenceNode::GetNodeDescription() const {
    return "Executes children from left to right, from begining every time.\nIf a child fails, it terminate children "
           "and fails.\nIf all children succeed, it succeed.\nOtherwise, it is running.";
}

std::string_view ParallelNode::GetNodeDescription() const {
    return "Executes all children at the same time.\nIf a node returns a failure, terminate all children and returns "
           "a failure.\nReturns success when all nodes return success.\nReturn a running state otherwise.";
}

Node::State ParallelNode::OnUpdate() {
    State overall = State::Success;
    for (const std::unique_ptr<Node>& child : children) {
        // A finished child can only have succeeded, as a failure ends the run at once. Skipping it
        // therefore leaves the overall success intact.
        if (child->IsFinished())
            continue;
        const State result = child->Update();
        if (result == State::Failure)
            return result;
        if (result == State::Running)
            overall = result;
    }
    return overall;
}

std::string_view RandomNode::GetNodeDescription() const {
    return "Executes a random node.\nKeeps executing the same node as long at it returns a running state.\nReturns "
           "the same state as its current node.";
}

void RandomNode::Check(ContentCheck& check) const {
    // With no children, OnUpdate has no valid index to pass to children.at().
    if (children.empty())
        check.Error("a RandomNode needs a child");
}

void RandomNode::OnStart() {
    // Drawn here and not in OnUpdate, so that a running child is kept until it returns a result.
    m_current = size_t(Random::Range(0, int(children.size())));
}

} // namespace Zorvik
