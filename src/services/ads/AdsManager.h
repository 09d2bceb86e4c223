#pragma once

#include "core/loading/LoadingElement.h"
#include "services/ads/AdResults.h"

namespace Zorvik {

class AdsModule;

/// The advert service: says what may be shown now, shows it through the first module that is ready, and paces the
/// interstitials. Pacing is in game time since the launch.
class AdsManager : public Manager<AdsManager> {
public:
    static constexpr const char* kDefaultPlacement = "default";

    /// Whether the pacing allows one, and a module has one.
    static bool IsInterstitialReady(const std::string& placementId = kDefaultPlacement);
    static bool IsRewardedReady(const std::string& placementId = kDefaultPlacement);
    static bool IsBannerReady();

    /// Does not look at the pacing. `onEvent` may be empty; it is called once, with Failed at once if nothing shows.
    static void ShowInterstitial(const Callback<InterstitialEvent>& onEvent, const std::string& placementId);
    /// The same. Grant the reward on Rewarded only.
    static void ShowRewardedVideo(const Callback<RewardedVideoEvent>& onEvent, const std::string& placementId);
    static void ShowBanner();
    static void HideBanner();
    /// For modules: the player tapped the advert.
    static void NoteClick() { *watchedAdStatus |= AdStatusFlags::Clicked; }

    /// As of the last poll, twice a second.
    static bool interIsAvailable() { return s_state->interIsAvailable; }
    static bool rewardedIsAvailable() { return s_state->rewardedIsAvailable; }
    static bool bannerIsAvailable() { return s_state->bannerIsAvailable; }
    static bool isWatchingAd() { return s_state->isWatchingAd; }
    static const std::string& currentInterPlacement() { return s_state->m_currentInterPlacement; }
    static const std::string& currentRewardedPlacement() { return s_state->m_currentRewardedPlacement; }

    static inline Static<AdStatusFlags> watchedAdStatus{AdStatusFlags::None};
    static inline StaticEvent<bool> onRvAvailabilityChanged;
    static inline StaticEvent<bool> onInterAvailabilityChanged;
    /// Raised for every request, with whether an advert is going to show.
    static inline StaticEvent<bool> onInterWatchRequest;
    static inline StaticEvent<bool> onRewardedWatchRequest;
    /// Raised after the requester's own callback.
    static inline StaticEvent<InterstitialEvent> onInterWatched;
    static inline StaticEvent<RewardedVideoEvent> onRewardedWatched;
    static inline StaticEvent<const AdRevenueInfos&> onAdRevenue;

    /// When the gap between interstitials last began.
    double lastInterWatchTime = -99999;

protected:
    void OnCreate() override;
    void OnLoad() override;

private:
    struct State {
        std::vector<Ref<AdsModule>> m_adsModules;
        bool interIsAvailable;
        bool rewardedIsAvailable;
        bool bannerIsAvailable;
        bool isWatchingAd;
        std::string m_currentInterPlacement;
        std::string m_currentRewardedPlacement;
    };

    using ReadyQuery = bool (AdsModule::*)(const std::string&) const;

    static Ref<AdsModule> FirstReady(ReadyQuery isReady, const std::string& placementId);
    static Ref<AdsModule> FirstWithBanner();
    /// Announces a request and returns the module that is to show it; absent if it is refused.
    static Ref<AdsModule> BeginShow(ReadyQuery isReady, std::string& currentPlacement, const Event<bool>& onRequest,
                                    const std::string& placementId);

    Routine LoadAndPoll();
    void ReadRemoteConfig();
    bool IsInterstitialDue() const;
    void RestartInterstitialGap();
    void UpdateInterStatus() const;
    void UpdateRVStatus() const;
    void UpdateBannerStatus() const;
    void InterDoneEvent(InterstitialEvent result);
    void RewardedDoneEvent(RewardedVideoEvent result);

    static inline Static<State> s_state;

    float m_timeBeforeVeryFirstInterstitial = 120;
    bool m_vFirstInterInFirstSessionOnly = false;
    float m_timeBeforeSessionFirstInterstitial = 60;
    float m_timeBetweenInterstitials = 60;
    float m_timeBeforeShowingBanners = 60;
    float m_timeBeforeShowingBannersAfterFirstSession = 60;
    bool m_resetInterstitialsTimerOnReward = true;
    bool m_autoStartInterstitials = false;
    bool m_autoStartBanners = false;
    bool m_sessionFirstInterWatched = false;
};

} // namespace Zorvik
