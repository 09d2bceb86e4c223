#pragma once

#include "services/ads/AdsModule.h"

namespace Zorvik {

/// Adverts through the publisher's kit. It keeps one interstitial and one rewarded video requested at all times.
class RuxaAdsModule : public AdsModule {
public:
    void Load() override;

    bool IsInterstitialReady(const std::string& placementId) const override;
    bool IsRewardedReady(const std::string& placementId) const override;
    bool IsBannerReady() const override;
    void ShowInterstitial(const Callback<InterstitialEvent>& onEvent, const std::string& placementId) override;
    void ShowRewardedVideo(const Callback<RewardedVideoEvent>& onEvent, const std::string& placementId) override;
    void ShowBanner() override;

private:
    using Request = void (RuxaAdsModule::*)() const;

    void ListenToInterstitials();
    void ListenToRewardedVideos();
    void ListenToBanners();

    void LoadInterstitial() const;
    void LoadRewardedAd() const;
    void LoadBanners() const;
    void UpdateBannerPosition() const;
    void RequestFirst(Request request, std::string_view failure) const;
    /// Counts a failed load and repeats the request after 2, 4, 8... seconds of game time.
    void OnLoadEnded(bool isAvailable, int& retryAttempt, Request request);

    void EndInterstitial(InterstitialEvent result);
    void EndRewardedVideo(RewardedVideoEvent result);

    int m_interstitialRetryAttempt = 0;
    int m_rewardedRetryAttempt = 0;
    bool m_rvRewarded = false;
    bool m_firstBannerLoaded = false;
    /// A banner counts as ready only `m_availabilityDelay` after this: the load, or the last trouble with a banner.
    double m_availabilityTime = 0;
    float m_availabilityDelay = 0.5f;
    Callback<InterstitialEvent> m_interstitialEventAction;
    Callback<RewardedVideoEvent> m_rewardedVideoEventAction;
};

} // namespace Zorvik
