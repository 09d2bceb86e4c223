#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Zorvik {

/// A parameter of an analytics event, or a value of the remote configuration.
using EventValue = std::variant<int, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;
using EventParameters = OrderedMap<std::string, EventValue>;

/// Numbers with a decimal point whatever the culture; booleans as True or False.
std::string ToText(const EventValue& value);

} // namespace Zorvik
