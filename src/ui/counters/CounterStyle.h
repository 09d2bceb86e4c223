#pragma once

#include <optional>
#include <string>

namespace Zorvik {

/// How one call wants a number written: `{.prefix = "x"}`. What it leaves out is the counter's own default.
struct CounterStyle {
    std::optional<std::string> prefix{};
    std::optional<std::string> suffix{};
    std::optional<bool> useEngineeringNotation{};
    /// A pattern such as "0" or "0.0". Empty is the counter's default; none at all is the plain number.
    std::optional<std::string> stringFormat{""};
};

} // namespace Zorvik
