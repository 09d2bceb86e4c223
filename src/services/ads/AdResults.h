#pragma once

#include "engine/base/Enum.h"

#include <string>

namespace Zorvik {

enum class InterstitialEvent { Closed, Failed };

/// `Closed` is closed before the reward was earned.
enum class RewardedVideoEvent { Closed, Rewarded, Failed };

/// What the player did while an advert showed.
enum class AdStatusFlags { None = 0, Clicked = 1 };

template <>
inline constexpr bool kIsFlags<AdStatusFlags> = true;

/// One paid impression.
struct AdRevenueInfos {
    double revenue = 0;
    std::string currency;
    std::string adunit;
    std::string placement;
    std::string monetizationNetworkName;
    std::string mediationNetworkName;
    std::string location;
};

} // namespace Zorvik
