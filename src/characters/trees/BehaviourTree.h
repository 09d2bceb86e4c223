#pragma once

#include "characters/trees/Node.h"
#include "engine/content/Asset.h"

#include <functional>

namespace Zorvik {

class BehaviourTreeRunner;

/// What a character does, as a tree of nodes with a blackboard. The asset itself never runs: each character ticks a
/// copy of its own.
class BehaviourTree : public Asset {
public:
    /// Content gives as `rootNode` the node that hangs from the root.
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Ticks the root, unless it has already returned a result.
    Node::State Update();
    /// Ticks the root in any case.
    Node::State ForceUpdate();
    void Terminate() const { rootNode->Terminate(); }
    /// A subtree is given `parentDatas`: it adds its entries to that blackboard and then works on it.
    std::unique_ptr<BehaviourTree> RuntimeClone(const Ref<BehaviourTreeRunner>& runner, Datas* parentDatas);

    static std::span<const std::unique_ptr<Node>> GetChildren(const Node& parent) { return parent.Children(); }
    /// Depth first, parents before their children.
    static void Traverse(Node* node, const std::function<void(Node&)>& visitor);

    Datas& datas() { return m_parentDatas ? *m_parentDatas : m_datas; }
    bool isRuntime() const { return m_isRuntime; }
    const Ref<BehaviourTreeRunner>& attachedRunner() const { return m_attachedRunner; }

    const std::unique_ptr<RootNode> rootNode = std::make_unique<RootNode>();
    /// The last result of the root.
    Node::State treeState = Node::State::Running;
    /// On a copy: all its nodes, in the order of Traverse.
    std::vector<Ref<Node>> nodes;

private:
    Datas m_datas;
    Ref<Datas> m_parentDatas;
    bool m_isRuntime = false;
    Ref<BehaviourTreeRunner> m_attachedRunner;
};

} // namespace Zorvik
