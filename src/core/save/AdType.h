#pragma once

namespace Zorvik {

/// The kinds of advert. The save stores these numbers.
enum class AdType { Interstitial, Rewarded, Banner };

} // namespace Zorvik
