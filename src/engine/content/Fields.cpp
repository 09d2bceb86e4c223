/*
 * Fills the field list that Describe builds, writes it out as a map node and clones objects
 * through it. Each field is an untyped pointer with a table of operations, so a list is usable
 * only while the described object lives.
 */
#include "engine/content/Fields.h"

#include "engine/Engine.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void Fields::Add(std::string_view name, void* value, const Operations& operations, bool isRequired) {
    constexpr size_t kUsualFieldCount = 24;
    m_fields.reserve(kUsualFieldCount);
    m_fields.push_back({name, value, &operations, isRequired, std::nullopt});
}

Fields& Fields::InRange(double min, double max) {
    if (m_fields.empty() || !m_fields.back().operations->holdsNumbers)
        throw std::logic_error("Only a field that holds numbers can have a range.");
    m_fields.back().range = Range{min, max};
    return *this;
}

DataNode Fields::Write() const {
    DataNode node = DataNode::Map();
    for (const Field& field : m_fields)
        node.Set(field.name, field.operations->write(field.value));
    return node;
}

void FieldCopier::CopyFields(const Fields& from, const Fields& to) {
    // Fields are paired by index, so both objects must describe the same fields in the same order.
    for (size_t i = 0; i < from.List().size(); ++i)
        from.List()[i].operations->copy(from.List()[i].value, to.List().at(i).value, *this);
}

std::unique_ptr<Object> FieldCopier::Clone(const Object& original) {
    std::unique_ptr<Object> copy = Engine::Get().Types().CreateLike(original);
    // Registered before its fields are copied, so that references back to the original lead to the
    // copy. A reference to an object not yet registered keeps its old target.
    AddCopy(original, *copy);
    if (const auto* asset = dynamic_cast<const Asset*>(&original))
        static_cast<Asset&>(*copy).Asset::operator=(*asset);
    CopyFields(Fields::Of(original), Fields::Of(*copy));
    return copy;
}

Object* FieldCopier::FindCopy(const Object* original) const {
    const auto found = m_copies.find(original);
    return found == m_copies.end() ? nullptr : found->second;
}

} // namespace Zorvik
