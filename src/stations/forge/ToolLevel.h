#pragma once

#include "core/economy/CurrencyType.h"

#include <cstdint>
#include <string_view>

/// The one level that all tools share, in every world.
namespace Zorvik::ToolLevel {

inline constexpr std::string_view kRecordKey = "Tool Upgrade";

/// 0 until a forge has made the record.
uint64_t Current();
/// What one swing takes from a tree or a rock. A level beyond the table counts as its last.
int Damage(CurrencyType good, uint64_t level);

} // namespace Zorvik::ToolLevel
