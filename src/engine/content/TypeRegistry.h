#pragma once

#include "engine/content/Asset.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Zorvik {

/// The classes that content can name: components, assets, and the entries of polymorphic lists.
class TypeRegistry {
public:
    struct Type {
        std::string name;
        std::unique_ptr<Object> (*create)();
        /// Where the files of an asset type are; empty for other types.
        std::string_view folder;
        const std::type_info* info;
    };

    /// Registers a class under its own name.
    template <std::derived_from<Object> T>
    void Add() {
        std::string_view folder;
        if constexpr (std::derived_from<T, Asset>)
            folder = T::kFolder;
        Add(typeid(T), {TypeName(typeid(T)), [] { return std::unique_ptr<Object>(new T()); }, folder, &typeid(T)});
    }

    const std::map<std::string, Type, std::less<>>& All() const { return m_byName; }
    /// Null if there is none.
    const Type* Find(std::string_view name) const;
    const Type* Find(const std::type_info& type) const;
    /// The first type, by name, that owns an asset folder.
    const Type* FindByFolder(std::string_view folder) const;
    /// A new object of the same class; throws if that is not registered.
    std::unique_ptr<Object> CreateLike(const Object& object) const;

private:
    void Add(const std::type_info& info, Type type);

    std::map<std::string, Type, std::less<>> m_byName;
    std::map<std::type_index, const Type*> m_byClass;
};

} // namespace Zorvik
