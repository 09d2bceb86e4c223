#pragma once

#include "characters/trees/Datas.h"

#include <span>

namespace Zorvik {

class ContentCheck;

/// One step of a behaviour tree. Every character ticks its own copy, so a node keeps its state in its members.
class Node : public Object {
public:
    enum class State { Running, Failure, Success };

    /// One tick. A run begins with OnStart and, once it has a result, ends with OnStop.
    State Update();
    /// Aborts the run with no OnStop, and leaves the node fresh.
    virtual void Terminate();
    /// A line of help for designers.
    virtual std::string_view GetNodeDescription() const { return {}; }
    /// A fresh copy of this node and all below it.
    std::unique_ptr<Node> RuntimeClone() const { return Clone(*this); }
    void AttachTree(BehaviourTree& tree);
    /// Reports what a designer could get wrong in silence. Only `authoring check` calls it.
    virtual void Check(ContentCheck&) const {}

    virtual std::span<const std::unique_ptr<Node>> Children() const { return {}; }
    Datas& datas() const { return *m_datas; }
    const Ref<BehaviourTree>& attachedTree() const { return m_attachedTree; }
    /// Whether it has returned a result and has not been ticked or terminated since.
    bool IsFinished() const { return !started && state != State::Running; }

    /// The result of the last tick.
    State state = State::Running;
    /// In the middle of a run.
    bool started = false;

protected:
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual State OnUpdate() = 0;

    static State ResultOf(bool hasSucceeded) { return hasSucceeded ? State::Success : State::Failure; }

private:
    Ref<Datas> m_datas;
    Ref<BehaviourTree> m_attachedTree;
};

/// Content writes a node as `Type: {fields}`, or as `Type: value` to set only its main field: the first that is
/// required, or else the first.
template <>
struct FieldTraits<std::unique_ptr<Node>> {
    static void Read(std::unique_ptr<Node>& value, const DataNode& node, ContentReader& reader);
    static void Copy(const std::unique_ptr<Node>& from, std::unique_ptr<Node>& to, FieldCopier&) {
        to = from ? from->RuntimeClone() : nullptr;
    }
};

/// A leaf: it does one thing and reports it.
class ActionNode : public Node {};

/// A leaf that acts for a character: by default the one under the key `entity`.
class EntityNode : public ActionNode {
public:
    static constexpr const char* kEntityKey = "entity";

    void Describe(Fields& fields) override { fields("m_entity", m_entity); }

protected:
    DataEntity m_entity = DataEntity::Reference(this, kEntityKey);
};

/// Decides which of its children to tick, and what their results add up to.
class CompositeNode : public Node {
public:
    void Describe(Fields& fields) override { fields.Required("children", children); }
    void Terminate() override;
    std::span<const std::unique_ptr<Node>> Children() const override { return children; }

    std::vector<std::unique_ptr<Node>> children;

protected:
    /// Also those that never ran.
    virtual void TerminateChildren();
};

/// Changes how its one child is run, or what its result means.
class DecoratorNode : public Node {
public:
    void Describe(Fields& fields) override { fields.Required("child", child); }
    void Terminate() override;
    std::span<const std::unique_ptr<Node>> Children() const override { return {&child, child ? 1u : 0u}; }

    std::unique_ptr<Node> child;

protected:
    virtual void TerminateChild() { child->Terminate(); }
};

/// The top of every tree.
class RootNode final : public DecoratorNode {
public:
    void Terminate() override;

protected:
    State OnUpdate() override { return child->Update(); }
};

} // namespace Zorvik
