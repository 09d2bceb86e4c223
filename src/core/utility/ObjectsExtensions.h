#pragma once

#include "engine/base/Enum.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

enum class CheckFlagMethod { HasAll, HasAtLeastOne };

/// Helpers for texts, flags and lists of objects.
namespace ObjectsExtensions {

inline constexpr std::array<std::string_view, 9> SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB",
                                                                 "PB",    "EB", "ZB", "YB"};

/// Whether the text holds only letters, digits and underscores.
bool ParameterIsValid(std::string_view text);
/// A name for analytics: "Main Quest" becomes "main_quest", brackets go with their contents, and a valid text stays.
std::string FormatAsEventParameter(std::string_view text);
std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms);
std::string RemoveWhitespace(std::string_view text);
std::string ToPascalCase(std::string_view text);
std::string ToCamelCase(std::string_view text);
/// "wheatField" becomes "Wheat Field".
std::string ToProperCase(std::string_view text);
/// "1.5 MB". Throws std::out_of_range for negative places.
std::string ToReadableByteSize(int64_t bytes, int decimalPlaces = 1);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string_view Trim(std::string_view text);
/// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The positive named values whose bits are all set.
template <Enumeration E>
std::vector<E> GetFlags(E value) {
    std::vector<E> flags = EnumValues<E>();
    std::erase_if(flags, [value](E flag) { return int(flag) <= 0 || (int(value) & int(flag)) != int(flag); });
    return flags;
}

template <Enumeration E>
bool HasFlag(E value, E flags, CheckFlagMethod method) {
    const int common = int(value) & int(flags);
    if (method == CheckFlagMethod::HasAll)
        return common == int(flags);
    for (const EnumInfo::Entry& flag : EnumInfo::Of<E>().Entries()) {
        if (flag.value > 0 && (common & flag.value) == flag.value)
            return true;
    }
    return false;
}

/// Switches a list of objects, or the objects of a list of components.
void SetActive(const auto& list, bool isActive) {
    for (const auto& item : list) {
        if constexpr (requires { item->SetObjectActive(isActive); })
            item->SetObjectActive(isActive);
        else
            item->SetActive(isActive);
    }
}

void Swap(auto& list, int a, int b) {
    std::swap(list.at(a), list.at(b));
}

} // namespace ObjectsExtensions
} // namespace Zorvik
