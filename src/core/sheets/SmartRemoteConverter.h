#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <typeinfo>

/// Turns the text of a cell into a value. A malformed text throws std::invalid_argument.
///
///     std::string                              ";" is a comma and "_" a line break
///     int, uint64_t                            any number, rounded half to even, up to 2147483647
///     float, bool                              "2.5", "True"
///     std::vector of int, float, uint64_t      "1_2_3"
///     Vec2, Vec3, Vec2Int, Vec3Int             "1-2-3"
///     std::vector<StructureUpgrade>            see StructureUpgrade::ParseLevels
namespace Zorvik::SmartRemoteConverter {

/// Empty for a type that has no conversion.
std::any Convert(std::string_view text, const std::type_info& type);
/// The same, with a line in the log.
std::any To(std::string_view text, const std::type_info& type);

template <class T>
std::optional<T> To(std::string_view text) {
    std::any value = Convert(text, typeid(T));
    return value.has_value() ? std::optional(std::any_cast<T>(std::move(value))) : std::nullopt;
}

float ToFloat(std::string_view text);
/// A number written with no fraction.
int ToWholeNumber(std::string_view text);

} // namespace Zorvik::SmartRemoteConverter
