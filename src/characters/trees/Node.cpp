/*
 * Drives the tick cycle that all nodes share, and reads nodes from content, including their short
 * form. Update turns ticks into runs: OnStart, then OnUpdate until there is a result, then OnStop.
 * Terminate cuts a run short and passes the abort down to the children. AttachTree must come
 * before any use of the blackboard.
 */
#include "characters/trees/Node.h"

#include "characters/trees/BehaviourTree.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {
namespace {

/// A map is the fields of a node unless it is a child node (`Type: ...`) or an asset written in place (`base: ...`).
bool IsMapOfFields(const DataNode& value) {
    if (!value.IsMap() || value.items.empty())
        return value.IsMap() || value.IsNull();
    const std::string& key = value.items.front().key;
    // Only the first key decides: `{duration: 2}` counts as fields, `{Repeat: 3}` as a child node.
    // The cast is needed because isupper is undefined for negative characters.
    return key != "base" && !std::isupper(static_cast<unsigned char>(key[0]));
}

/// Empty if the type is unknown or has no fields.
std::string MainFieldOf(const TypeRegistry::Type* type) {
    if (!type)
        return "";
    const std::unique_ptr<Object> blank = type->create();
    const Fields fields = Fields::Of(*blank);
    const auto required = std::ranges::find_if(fields.List(), &Fields::Field::isRequired);
    if (required != fields.List().end())
        return std::string(required->name);
    return fields.List().empty() ? "" : std::string(fields.List().front().name);
}

/// Turns `Type: value` into `Type: {mainField: value}`.
DataNode SpelledOut(DataNode node, const TypeRegistry& types) {
    if (!node.IsMap() || node.items.size() != 1 || IsMapOfFields(node.items.front()))
        return node;
    DataNode& value = node.items.front();
    const std::string mainField = MainFieldOf(types.Find(value.key));
    if (mainField.empty())
        return node;

    // For a type whose main field is `child`, `Type: {Other: 1}` becomes `Type: {child: {Other:
    // 1}}`. The key and the position are copied before the value is moved away.
    DataNode fields = DataNode::Map();
    fields.key = value.key;
    fields.where = value.where;
    fields.Set(mainField, std::move(value));
    value = std::move(fields);
    return node;
}

} // namespace

Node::State Node::Update() {
    if (!started) {
        OnStart();
        started = true;
    }
    const State result = OnUpdate();
    // Set before OnStop, which can thus read the result. The local copy keeps the return value
    // right even if OnStop changes the state.
    state = result;
    if (result != State::Running) {
        OnStop();
        started = false;
    }
    return result;
}

void Node::Terminate() {
    started = false;
    state = State::Running;
}

void Node::AttachTree(BehaviourTree& tree) {
    m_datas = tree.datas();
    m_attachedTree = tree;
}

void FieldTraits<std::unique_ptr<Node>>::Read(std::unique_ptr<Node>& value, const DataNode& node,
                                              ContentReader& reader) {
    const DataNode spelledOut = SpelledOut(node, reader.GetContent().Types());
    value.reset(static_cast<Node*>(reader.ReadPolymorphic(spelledOut, WantedAs<Node>()).release()));
}

void CompositeNode::Terminate() {
    // A fresh node has nothing below it to abort, but a finished one still has children that keep
    // old results. The test must precede Node::Terminate, which resets the flags it reads.
    if (started || IsFinished())
        TerminateChildren();
    Node::Terminate();
}

void CompositeNode::TerminateChildren() {
    for (const std::unique_ptr<Node>& child : children)
        child->Terminate();
}

void DecoratorNode::Terminate() {
    if (started || IsFinished())
        TerminateChild();
    Node::Terminate();
}

void RootNode::Terminate() {
    // Unlike other decorators, the root passes the abort down even when it is fresh itself.
    TerminateChild();
    started = false;
    state = State::Running;
}

} // namespace Zorvik
