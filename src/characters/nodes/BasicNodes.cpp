/*
 * Leaf nodes that wait, log, run another tree or change blackboard values. The wait and the
 * subtree can stretch over several ticks: both prepare their state in OnStart and work on it in
 * OnUpdate. The others finish within a single OnUpdate. Both logging nodes send their text through
 * one shared Write, which tags it with the runner of the attached tree.
 */
#include "characters/nodes/BasicNodes.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace Zorvik {

void WaitNode::OnStart() {
    // The first tick follows in this same frame, and must not count.
    remaining = duration.Value() + Time::Delta();
}

Node::State WaitNode::OnUpdate() {
    // With a duration of 1 and frames of 0.25, OnStart sets 1.25. The first tick leaves 1.0, and
    // the fifth reaches 0 and succeeds, four frames after the start.
    remaining -= Time::Delta();
    return remaining <= Time::kTolerance ? State::Success : State::Running;
}

void LoggingNode::Write(std::string text) const {
    const LogLevel level = m_logType == LogType::Error     ? LogLevel::Error
                           : m_logType == LogType::Warning ? LogLevel::Warning
                                                           : LogLevel::Info;
    Log::Write(level, attachedTree()->attachedRunner(), std::move(text));
}

void LogNode::Describe(Fields& fields) {
    fields("m_message", m_message);
    LoggingNode::Describe(fields);
}

Node::State LogNode::OnUpdate() {
    Write(m_message.Value());
    return State::Success;
}

void LogVariableNode::Describe(Fields& fields) {
    fields("variable", variable);
    LoggingNode::Describe(fields);
}

Node::State LogVariableNode::OnUpdate() {
    // An unset variable gives a warning whatever m_logType says, and the node still succeeds.
    if (variable.GetRawValue().has_value())
        Write(variable.ToString());
    else
        Log::Warning(attachedTree()->attachedRunner(), "Trying to log null value");
    return State::Success;
}

void SubTreeNode::OnStart() {
    // Only an asset is cloned. The copy then takes its place as the node's value, so a later start
    // that still finds the copy there reuses it.
    if (const Ref<BehaviourTree> tree = m_behaviourTree.Value(); !tree->isRuntime()) {
        m_ownedCopies.push_back(tree->RuntimeClone(attachedTree()->attachedRunner(), &datas()));
        m_behaviourTree.SetValue(m_ownedCopies.back().get());
    }
    m_currentBt = m_behaviourTree.Value();
}

Node::State ClearVariableNode::OnUpdate() {
    datas().RemoveData(m_variable.targetKey());
    return State::Success;
}

void SetCurrencyTypeIfUnknownNode::Describe(Fields& fields) {
    fields.Required("m_storeTo", m_storeTo);
    fields("m_value", m_value);
    fields("m_alwaysSuccess", m_alwaysSuccess);
}

Node::State SetCurrencyTypeIfUnknownNode::OnUpdate() {
    // The flag matters only when a type is already stored; a write succeeds regardless.
    if (m_storeTo.Value() != CurrencyType::Unknown)
        return ResultOf(m_alwaysSuccess);
    m_storeTo.SetValue(m_value.Value());
    return State::Success;
}

} // namespace Zorvik
