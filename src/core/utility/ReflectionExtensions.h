#pragma once

#include "engine/base/Object.h"
#include "engine/content/DataNode.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

/// Looks members up by name. Fields are those of Describe; the language lists no methods, so a class exposes the
/// properties, methods and constructors that are to be found.
namespace Zorvik::ReflectionExtensions {

using Arguments = std::vector<std::any>;

/// The interfaces if asked for, then the base classes from the nearest up. A class's first base is its base class, and
/// any others are its interfaces.
std::vector<const std::type_info*> GetParentTypes(const std::type_info& type, bool includeInterfaces = true);
bool DerivesFrom(const std::type_info& type, const std::type_info& parent);

/// A described field, as it would be stored; nothing if there is none of that name.
std::optional<DataNode> FetchField(const Object& object, std::string_view name);

/// These look on the class, then on its nearest base that has the member with those types of arguments, and throw
/// std::out_of_range if none does. Given a type in place of an object, they find static members.
std::any CallMethod(Object& object, std::string_view name, const Arguments& arguments = {});
std::any CallMethod(const std::type_info& type, std::string_view name, const Arguments& arguments = {});
std::any FetchProperty(Object& object, std::string_view name);
std::any FetchProperty(const std::type_info& type, std::string_view name);
/// Calls the exposed constructor that takes those types of arguments.
std::shared_ptr<Object> CreateInstance(const std::type_info& type, const Arguments& arguments = {});

struct Member {
    std::type_index owner;
    /// Empty for a constructor.
    std::string name;
    bool isStatic = false;
    std::vector<std::type_index> parameters;
    std::function<std::any(Object* object, const Arguments& arguments)> call;
};

/// Until the run ends.
void Expose(Member member);

/// Exposes a method or getter of `T` that takes `Parameters`, or a static function: `Expose<Door, int>("Open",
/// &Door::Open)`.
template <class T, class... Parameters, class Function>
void Expose(std::string name, Function function) {
    constexpr bool kIsStatic = !std::is_member_pointer_v<Function>;
    const auto call = [function]([[maybe_unused]] Object* object, [[maybe_unused]] const Arguments& arguments) {
        const auto invoke = [&]<size_t... Index>(std::index_sequence<Index...>) {
            if constexpr (kIsStatic)
                return function(std::any_cast<Parameters>(arguments[Index])...);
            else
                return std::invoke(function, static_cast<T*>(object), std::any_cast<Parameters>(arguments[Index])...);
        };
        constexpr std::index_sequence_for<Parameters...> kIndices;
        if constexpr (std::is_void_v<decltype(invoke(kIndices))>) {
            invoke(kIndices);
            return std::any();
        } else {
            return std::any(invoke(kIndices));
        }
    };
    Expose(Member{typeid(T), std::move(name), kIsStatic, {typeid(Parameters)...}, call});
}

template <class T, class... Parameters>
void ExposeConstructor() {
    Expose<T, Parameters...>(
        "", [](Parameters... arguments) -> std::shared_ptr<Object> { return std::make_shared<T>(arguments...); });
}

} // namespace Zorvik::ReflectionExtensions
