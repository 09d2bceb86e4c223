#pragma once

#include "engine/base/Event.h"
#include "services/ads/AdResults.h"

namespace Zorvik {

class ZorvikButton;

/// Whether the next press of a video button pays without a video.
bool HasFreeUse(const ZorvikButton& button);

/// What pressing a video button does: spends its free use and answers Rewarded at once, or else plays a video.
void TakeVideoOffer(ZorvikButton& button, const Callback<RewardedVideoEvent>& onEvent, const std::string& placement);

} // namespace Zorvik
