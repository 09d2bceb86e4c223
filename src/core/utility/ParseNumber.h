#pragma once

#include "core/utility/ObjectsExtensions.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace Zorvik {

/// The number that the whole text spells, with a point for a decimal mark. It may have a sign and blanks around it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = ObjectsExtensions::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace Zorvik
