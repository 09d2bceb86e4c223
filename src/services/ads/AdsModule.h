#pragma once

#include "core/loading/ModuleElementRegister.h"
#include "services/ads/AdResults.h"

namespace Zorvik {

/// An advert back end. `Load` ends in Loaded or Failed, and each show calls `onEvent` exactly once.
class AdsModule : public ModuleElement {
public:
    virtual bool IsInterstitialReady(const std::string& /*placementId*/) const { return false; }
    virtual bool IsRewardedReady(const std::string& /*placementId*/) const { return false; }
    virtual bool IsBannerReady() const { return false; }
    virtual void ShowInterstitial(const Callback<InterstitialEvent>& /*onEvent*/, const std::string& /*placementId*/) {}
    virtual void ShowRewardedVideo(const Callback<RewardedVideoEvent>& /*onEvent*/,
                                   const std::string& /*placementId*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    /// True on a template makes the manager skip it.
    virtual bool IgnoreLoading() const { return false; }
};

/// The advert modules to load, in order.
class AdsModuleRegister : public ModuleElementRegister<AdsModule> {};

} // namespace Zorvik
