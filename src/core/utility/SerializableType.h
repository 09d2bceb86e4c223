#pragma once

#include <string>
#include <typeinfo>

namespace Zorvik {

class Fields;

/// A registered class, stored by its name.
class SerializableType {
public:
    SerializableType() = default;
    explicit SerializableType(const std::type_info& type);

    void Describe(Fields& fields);

    const std::string& Name() const { return m_Name; }
    /// "Name, Program".
    const std::string& AssemblyQualifiedName() const { return m_AssemblyQualifiedName; }
    /// The program that the class belongs to.
    const std::string& AssemblyName() const { return m_AssemblyName; }
    /// Null while no class of that name is registered.
    const std::type_info* SystemType() const;

    bool Equals(const SerializableType& other) const;
    bool operator==(const SerializableType& other) const { return Equals(other); }
    size_t Hash() const { return SystemType() ? SystemType()->hash_code() : 0; }

private:
    std::string m_Name;
    std::string m_AssemblyQualifiedName;
    std::string m_AssemblyName;
    mutable const std::type_info* m_SystemType = nullptr;
};

} // namespace Zorvik
