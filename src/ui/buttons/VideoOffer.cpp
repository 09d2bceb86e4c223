#include "ui/buttons/VideoOffer.h"

#include "services/ads/AdsManager.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {

bool HasFreeUse(const ZorvikButton& button) {
    return button.useFakeRV && !button.FakeRVAlreadyUsed();
}

void TakeVideoOffer(ZorvikButton& button, const Callback<RewardedVideoEvent>& onEvent, const std::string& placement) {
    if (!HasFreeUse(button))
        return AdsManager::ShowRewardedVideo(onEvent, placement);
    button.SetFakeRVAlreadyUsed(true);
    button.UpdateAdDisplay();
    // From now on a press starts a video: the taps that follow the free one are not meant for it.
    button.SettleUnderFinger();
    onEvent(RewardedVideoEvent::Rewarded);
}

} // namespace Zorvik
