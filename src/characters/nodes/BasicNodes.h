#pragma once

#include "characters/trees/BehaviourTree.h"

namespace Zorvik {

/// Succeeds after some scaled seconds.
class WaitNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields("duration", duration); }

    DataFloat duration{this, 1};
    float remaining = 0;

protected:
    void OnStart() override;
    State OnUpdate() override;
};

/// What the two logging nodes share.
class LoggingNode : public ActionNode {
public:
    enum class LogType { Info, Warning, Error };

    void Describe(Fields& fields) override { fields("m_logType", m_logType); }

protected:
    void Write(std::string text) const;

private:
    LogType m_logType = LogType::Info;
};

class LogNode final : public LoggingNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataString m_message{this};
};

class LogVariableNode final : public LoggingNode {
public:
    void Describe(Fields& fields) override;

    DataVariable variable{this, ""};

protected:
    State OnUpdate() override;
};

/// Runs another tree on this tree's blackboard. An abort does not reach into it: it goes on where it was.
class SubTreeNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields.Required("m_behaviourTree", m_behaviourTree); }

protected:
    void OnStart() override;
    State OnUpdate() override { return m_currentBt->ForceUpdate(); }

private:
    DataBehaviourTree m_behaviourTree{this};
    Ref<BehaviourTree> m_currentBt;
    /// More than one if the tree comes from a key whose entry changes.
    std::vector<std::unique_ptr<BehaviourTree>> m_ownedCopies;
};

/// Succeeds whether or not the key was there.
class ClearVariableNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields.Required("m_variable", m_variable); }

protected:
    State OnUpdate() override;

private:
    DataVariable m_variable{this, ""};
};

class VariableExistsNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields.Required("m_variableToCheck", m_variableToCheck); }

protected:
    State OnUpdate() override { return ResultOf(datas().HasData(m_variableToCheck.targetKey())); }

private:
    DataVariable m_variableToCheck{this, ""};
};

/// Stores a value under a key.
template <class Kind>
class SetVariableNode : public ActionNode {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_storeTo", m_storeTo);
        fields("m_value", m_value);
    }

protected:
    State OnUpdate() override {
        datas().template Store<Kind>(m_storeTo.targetKey(), m_value.Value());
        return State::Success;
    }

private:
    DataVariable m_storeTo{this, ""};
    Kind m_value{this};
};

class SetBoolNode final : public SetVariableNode<DataBool> {};
class SetCurrencyTypeNode final : public SetVariableNode<DataCurrencyType> {};

/// Leaves a good that is already known as it is, and then fails unless `m_alwaysSuccess`.
class SetCurrencyTypeIfUnknownNode final : public ActionNode {
public:
    void Describe(Fields& fields) override;

protected:
    State OnUpdate() override;

private:
    DataCurrencyType m_storeTo{this, CurrencyType::Unknown};
    DataCurrencyType m_value{this, CurrencyType::Unknown};
    bool m_alwaysSuccess = true;
};

} // namespace Zorvik
