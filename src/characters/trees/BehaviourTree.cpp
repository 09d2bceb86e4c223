/*
 * Turns a tree asset into running copies and ticks them. RuntimeClone builds a copy with its own
 * nodes, ties it to a runner and settles which blackboard it uses. Update then stops ticking once
 * the root has a result, while ForceUpdate ticks regardless, as subtrees need in order to run
 * again.
 */
#include "characters/trees/BehaviourTree.h"

#include "engine/content/Content.h"

namespace Zorvik {

void BehaviourTree::Describe(Fields& fields) {
    fields.Required("rootNode", rootNode->child);
    fields("datas", m_datas);
}

void BehaviourTree::Check(ContentCheck& check) {
    Traverse(rootNode.get(), [&](Node& node) { node.Check(check); });
}

Node::State BehaviourTree::Update() {
    // After a result, the stored treeState is repeated without touching any node.
    return rootNode->state == Node::State::Running ? ForceUpdate() : treeState;
}

Node::State BehaviourTree::ForceUpdate() {
    treeState = rootNode->Update();
    return treeState;
}

std::unique_ptr<BehaviourTree> BehaviourTree::RuntimeClone(const Ref<BehaviourTreeRunner>& runner, Datas* parentDatas) {
    std::unique_ptr<BehaviourTree> copy = Clone(*this);
    copy->m_isRuntime = true;
    copy->m_attachedRunner = runner;
    copy->m_datas.BuildDatas();
    if (parentDatas) {
        // From here on datas() of the copy returns the parent's blackboard, so its own entries
        // have to be added there.
        parentDatas->AddDatas(copy->m_datas);
        copy->m_parentDatas = parentDatas;
    }
    m_datas.datasInstance = copy->datas();
    Traverse(copy->rootNode.get(), [&](Node& node) {
        // Parents come before their children: a root over A, with B and C below A, is listed as
        // root, A, B, C.
        copy->nodes.emplace_back(node);
        node.AttachTree(*copy);
    });
    return copy;
}

void BehaviourTree::Traverse(Node* node, const std::function<void(Node&)>& visitor) {
    // An empty child slot simply ends its branch.
    if (!node)
        return;
    visitor(*node);
    for (const std::unique_ptr<Node>& child : GetChildren(*node))
        Traverse(child.get(), visitor);
}

} // namespace Zorvik
