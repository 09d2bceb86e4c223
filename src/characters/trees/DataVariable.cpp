/*
 * Reads a parameter from content as either a value or a `$key` reference, and resolves references
 * on the blackboard of the linked node. The bare class here holds the key and the link, while the
 * typed variables of the header add the value. A reference can be followed only once its node has
 * been attached to a tree, since that gives the node its blackboard.
 */
#include "characters/trees/DataVariable.h"

#include "characters/trees/Node.h"

#include <fmt/format.h>

namespace Zorvik {

DataVariable::DataVariable(Node* node, std::string key) : m_targetKey(std::move(key)), m_linkedNode(node) {}

std::any DataVariable::GetRawValue() const {
    const DataVariable* target = m_useTarget ? FindTarget() : nullptr;
    return target ? target->GetRawValue() : std::any();
}

std::string DataVariable::ToString() const {
    const DataVariable* target = m_useTarget ? FindTarget() : nullptr;
    return target ? target->ToString() : "";
}

void DataVariable::Read(const DataNode& node, ContentReader& reader) {
    // An unquoted `$task` becomes a reference to the key `task`, while a quoted one goes to
    // ReadValue as plain text.
    if (!node.IsScalar() || node.isQuoted || !node.text.starts_with('$')) {
        ReadValue(node, reader);
        return;
    }
    m_useTarget = true;
    m_targetKey = node.text.substr(1);
}

void DataVariable::ReadValue(const DataNode& node, ContentReader& reader) {
    if (node.IsNull())
        m_useTarget = false;
    else
        reader.Error(node, "expected a blackboard key, such as $task");
}

void DataVariable::CopyFrom(const DataVariable& original, FieldCopier&) {
    m_useTarget = original.m_useTarget;
    m_targetKey = original.m_targetKey;
}

DataVariable* DataVariable::FindTarget() const {
    // Looked up on each call and not cached, so an entry that SetData has replaced is seen at
    // once.
    return m_linkedNode->datas().Find(m_targetKey);
}

void DataVariable::ReplaceTarget(std::shared_ptr<DataVariable> entry) const {
    m_linkedNode->datas().SetData(m_targetKey, std::move(entry));
}

void DataVariable::ThrowMissingTarget() const {
    const Node& reader = *m_linkedNode;
    throw std::out_of_range(
        fmt::format("The blackboard has no '{}' of the kind that {} reads.", m_targetKey, TypeName(typeid(reader))));
}

std::string DescribeValue(const DataNode& value) {
    // Lists recurse: the items 1 and 2 come out as `[1, 2]`.
    if (!value.IsList())
        return value.symbol.empty() ? value.text : value.symbol;
    std::vector<std::string> items;
    std::ranges::transform(value.items, std::back_inserter(items), DescribeValue);
    return fmt::format("[{}]", fmt::join(items, ", "));
}

} // namespace Zorvik
