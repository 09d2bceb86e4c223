/*
 * Turns an event value into text, handling booleans apart because fmt would write them in lower
 * case.
 */
#include "services/analytics/EventParameters.h"

#include <fmt/format.h>

namespace Zorvik {

std::string ToText(const EventValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

} // namespace Zorvik
