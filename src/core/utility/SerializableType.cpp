/*
 * Stores a class as text and finds its type information again through the registry on demand. The
 * pointer is not among the described fields, so a loaded value starts from its name.
 */
#include "core/utility/SerializableType.h"

#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {

SerializableType::SerializableType(const std::type_info& type)
    : m_Name(TypeName(type)), m_AssemblyName(Content::Get().Project().name), m_SystemType(&type) {
    m_AssemblyQualifiedName = m_Name + ", " + m_AssemblyName;
}

void SerializableType::Describe(Fields& fields) {
    fields("m_Name", m_Name);
    fields("m_AssemblyQualifiedName", m_AssemblyQualifiedName);
    fields("m_AssemblyName", m_AssemblyName);
}

const std::type_info* SerializableType::SystemType() const {
    // Only a hit is kept, so a class registered later is still found.
    if (m_SystemType)
        return m_SystemType;
    // "Door, Game" is looked up as "Door".
    const std::string name = m_AssemblyQualifiedName.substr(0, m_AssemblyQualifiedName.find(','));
    if (const TypeRegistry::Type* type = Content::Get().Types().Find(name))
        m_SystemType = type->info;
    return m_SystemType;
}

bool SerializableType::Equals(const SerializableType& other) const {
    const std::type_info* mine = SystemType();
    const std::type_info* theirs = other.SystemType();
    // Compares the objects, not their addresses, as one class can have several type_info objects
    // across libraries.
    return mine && theirs ? *mine == *theirs : mine == theirs;
}

} // namespace Zorvik
