#pragma once

#include <string_view>

/// The milestones of the two first visits to the upgrade popup.
namespace Zorvik::UpgradeHint {

inline constexpr std::string_view kUpgradeStatKey = "Upgrade Stat FTUE";
inline constexpr std::string_view kHireHelperKey = "Hire Helper FTUE";

} // namespace Zorvik::UpgradeHint
