/*
 * Keeps each type in a map by name, which owns it, and points to it from a second map keyed by
 * class. Those pointers stay good because a std::map does not move its entries. Lookups answer
 * null for what is unknown, while a clash of names and a copy of an unregistered class throw.
 */
#include "engine/content/TypeRegistry.h"

#include <stdexcept>

namespace Zorvik {

void TypeRegistry::Add(const std::type_info& info, Type type) {
    // Adding a class again changes nothing; only a different class under a taken name is an error.
    if (Find(info))
        return;
    if (Find(type.name))
        throw std::logic_error("Two classes are registered as " + type.name + ".");
    const std::string name = type.name;
    m_byClass[info] = &m_byName.emplace(name, std::move(type)).first->second;
}

const TypeRegistry::Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &found->second;
}

const TypeRegistry::Type* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = m_byClass.find(type);
    return found == m_byClass.end() ? nullptr : found->second;
}

const TypeRegistry::Type* TypeRegistry::FindByFolder(std::string_view folder) const {
    for (const auto& [name, type] : m_byName) {
        if (!folder.empty() && type.folder == folder)
            return &type;
    }
    return nullptr;
}

std::unique_ptr<Object> TypeRegistry::CreateLike(const Object& object) const {
    const Type* type = Find(typeid(object));
    if (!type)
        throw std::logic_error(TypeName(typeid(object)) + " is not registered, so it cannot be copied.");
    // The result is freshly constructed: none of the original's values are carried over.
    return type->create();
}

} // namespace Zorvik
