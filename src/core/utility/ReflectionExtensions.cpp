/*
 * Keeps one list of exposed members and searches it by owner, name, kind and argument types.
 * Method, getter and constructor lookups all end in the same search, which finds base classes
 * through the type information that the C++ ABI defines. A member must be exposed before it is
 * looked up. Field lookup takes another path, through the written form of the object.
 */
#include "core/utility/ReflectionExtensions.h"

#include "engine/base/Static.h"
#include "engine/content/Fields.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <span>
#include <stdexcept>

namespace Zorvik::ReflectionExtensions {

namespace {

using Types = std::vector<const std::type_info*>;

Static<std::vector<Member>> exposedMembers;

// A class without bases matches neither kind of type information and gives an empty list, which
// ends the climb in GetParentTypes.
Types DirectBases(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return {single->__base_type};
    Types bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const abi::__base_class_type_info& base : std::span(several->__base_info, several->__base_count))
            bases.push_back(base.__base_type);
    }
    return bases;
}

// A null object asks for static members only. Argument types must match exactly, without
// conversions: an int does not fit a float parameter.
std::any Call(const std::type_info& type, Object* object, std::string_view name, const Arguments& arguments) {
    // An empty name means a constructor, and one of a base class must not stand in, since it would
    // make the wrong class.
    Types owners = name.empty() ? Types() : GetParentTypes(type, false);
    // The class goes first, so its member hides one with the same name and arguments in a base.
    owners.insert(owners.begin(), &type);
    const auto typeOf = [](const std::any& argument) { return std::type_index(argument.type()); };
    for (const std::type_info* owner : owners) {
        for (const Member& member : *exposedMembers) {
            if (member.owner == *owner && member.name == name && member.isStatic == !object &&
                std::ranges::equal(member.parameters, arguments, {}, {}, typeOf))
                return member.call(object, arguments);
        }
    }
    throw std::out_of_range(fmt::format("{} exposes no \"{}\" with those arguments.", TypeName(type), name));
}

} // namespace

Types GetParentTypes(const std::type_info& type, bool includeInterfaces) {
    Types interfaces;
    Types classes;
    // Climbs through first bases only, so the bases of an interface are not listed, nor is the
    // type itself.
    for (Types bases = DirectBases(type); !bases.empty(); bases = DirectBases(*bases.front())) {
        classes.push_back(bases.front());
        if (includeInterfaces)
            interfaces.insert(interfaces.end(), bases.begin() + 1, bases.end());
    }
    interfaces.insert(interfaces.end(), classes.begin(), classes.end());
    return interfaces;
}

bool DerivesFrom(const std::type_info& type, const std::type_info& parent) {
    return std::ranges::any_of(GetParentTypes(type), [&](const std::type_info* base) { return *base == parent; });
}

std::optional<DataNode> FetchField(const Object& object, std::string_view name) {
    return Fields::Of(object).Write().Take(name);
}

std::any CallMethod(Object& object, std::string_view name, const Arguments& arguments) {
    return Call(typeid(object), &object, name, arguments);
}

std::any CallMethod(const std::type_info& type, std::string_view name, const Arguments& arguments) {
    return Call(type, nullptr, name, arguments);
}

std::any FetchProperty(Object& object, std::string_view name) {
    return CallMethod(object, name);
}

std::any FetchProperty(const std::type_info& type, std::string_view name) {
    return CallMethod(type, name);
}

std::shared_ptr<Object> CreateInstance(const std::type_info& type, const Arguments& arguments) {
    // The cast needs exactly this pointer type, which is why ExposeConstructor returns it whatever
    // class it makes.
    return std::any_cast<std::shared_ptr<Object>>(Call(type, nullptr, "", arguments));
}

void Expose(Member member) {
    exposedMembers->push_back(std::move(member));
}

} // namespace Zorvik::ReflectionExtensions
