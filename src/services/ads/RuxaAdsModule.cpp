/*
 * Connects the interstitial, rewarded and banner slots of PublisherKit to the AdsModule interface.
 * Load subscribes to each slot and then asks for its first advert; from there the slot events
 * drive everything, requesting the next advert and reporting how the last one ended. A show stores
 * the manager's callback, and EndInterstitial or EndRewardedVideo hands it the result and forgets
 * it. Banners have no callback and are instead held back by a delay counted from
 * m_availabilityTime.
 */
#include "services/ads/RuxaAdsModule.h"

#include "core/loading/LoadingManager.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "services/ads/AdsManager.h"
#include "services/backends/PublisherKit.h"

#include <cmath>

namespace Zorvik {

namespace {

BannerSlot::Position ConfiguredBannerPosition() {
    const bool isTop = GameConfig::current().meta.bannerPosition == GameConfig::Meta::BannerPosition::Top;
    // Any setting other than Top gives Bottom.
    return isTop ? BannerSlot::Position::Top : BannerSlot::Position::Bottom;
}

} // namespace

void RuxaAdsModule::Load() {
    m_availabilityTime = Time::Now();
    // Listening comes before the request, so a result that arrives during the request itself is
    // not missed.
    ListenToInterstitials();
    RequestFirst(&RuxaAdsModule::LoadInterstitial, "Failed Load Interstitials : Please Check Ad Unit");
    ListenToRewardedVideos();
    RequestFirst(&RuxaAdsModule::LoadRewardedAd, "Failed Load Rewarded : Please Check Ad Unit");
    ListenToBanners();
    RequestFirst(&RuxaAdsModule::LoadBanners, "Failed Load banners : Please Check Ad Unit");
    Log::Warning("INTER, REWARD, BANNER MODULE LOADED");

    // Loaded means that the kit is initialized, not that an advert has arrived; the readiness
    // queries cover that.
    if (PublisherKit::Get().isInitialized())
        loadingState = LoadingState::Loaded;
    else
        PublisherKit::Get().onInitialized.Add(this, [this] { loadingState = LoadingState::Loaded; });
}

// Each step is a subscription of its own, so an advert's end is reported even when the request for the next one throws.
void RuxaAdsModule::ListenToInterstitials() {
    FullScreenAdvertSlot& slot = PublisherKit::Get().interstitial;
    slot.onLoadEnded.Add(this, [this](bool isAvailable) {
        OnLoadEnded(isAvailable, m_interstitialRetryAttempt, &RuxaAdsModule::LoadInterstitial);
    });
    slot.onShowFailed.Add(this, &RuxaAdsModule::LoadInterstitial);
    slot.onShowFailed.Add(this, [this] { EndInterstitial(InterstitialEvent::Failed); });
    slot.onClosed.Add(this, &RuxaAdsModule::LoadInterstitial);
    slot.onClosed.Add(this, [this] { EndInterstitial(InterstitialEvent::Closed); });
    slot.onClicked.Add(this, &AdsManager::NoteClick);
}

void RuxaAdsModule::ListenToRewardedVideos() {
    FullScreenAdvertSlot& slot = PublisherKit::Get().rewardedVideo;
    slot.onLoadEnded.Add(this, [this](bool isAvailable) {
        // Rewarded adverts keep their own retry count, so failed interstitial loads do not
        // lengthen their wait.
        OnLoadEnded(isAvailable, m_rewardedRetryAttempt, &RuxaAdsModule::LoadRewardedAd);
    });
    slot.onShowFailed.Add(this, &RuxaAdsModule::LoadInterstitial);
    slot.onShowFailed.Add(this, &RuxaAdsModule::LoadRewardedAd);
    slot.onShowFailed.Add(this, [this] { EndRewardedVideo(RewardedVideoEvent::Failed); });
    // The grant only sets a flag. The result goes out when the advert closes: Rewarded if the flag
    // is set by then, Closed if not.
    slot.onRewardGranted.Add(this, [this] { m_rvRewarded = true; });
    slot.onClosed.Add(
        this, [this] { EndRewardedVideo(m_rvRewarded ? RewardedVideoEvent::Rewarded : RewardedVideoEvent::Closed); });
    slot.onClosed.Add(this, &RuxaAdsModule::LoadRewardedAd);
    slot.onClicked.Add(this, &AdsManager::NoteClick);
}

void RuxaAdsModule::ListenToBanners() {
    BannerSlot& slot = PublisherKit::Get().banner;
    slot.onLoadEnded.Add(this, [this](bool isAvailable) {
        if (isAvailable) {
            m_firstBannerLoaded = true;
            return;
        }
        // A failed load also restarts the delay that IsBannerReady checks, so banners count as
        // unready for that long.
        m_availabilityTime = Time::Now();
        LoadBanners();
    });
    slot.onScreenPresented.Add(this, &RuxaAdsModule::LoadBanners);
    slot.onClicked.Add(this, &AdsManager::NoteClick);
}

void RuxaAdsModule::LoadInterstitial() const {
    PublisherKit::Get().interstitial.Load(AdsManager::kDefaultPlacement);
}

void RuxaAdsModule::LoadRewardedAd() const {
    PublisherKit::Get().rewardedVideo.Load(AdsManager::kDefaultPlacement);
}

void RuxaAdsModule::LoadBanners() const {
    // The position is read from the configuration at each load, so a changed setting takes effect
    // with the next request.
    UpdateBannerPosition();
    PublisherKit::Get().banner.Load(ConfiguredBannerPosition());
}

void RuxaAdsModule::UpdateBannerPosition() const {
    PublisherKit::Get().banner.SetPosition(ConfiguredBannerPosition());
}

void RuxaAdsModule::RequestFirst(Request request, std::string_view failure) const {
    // An exception from one kind of advert ends here, so Load goes on to the other kinds and still
    // sets its loading state.
    try {
        (this->*request)();
    } catch (const std::exception&) {
        Log::Info("{}", failure);
    }
}

// Doubles the wait with each failure in a row: the first gives 2, the second 4, the third 8. A
// success returns the count to 0, so the next failure starts again at 2.
void RuxaAdsModule::OnLoadEnded(bool isAvailable, int& retryAttempt, Request request) {
    retryAttempt = isAvailable ? 0 : retryAttempt + 1;
    if (!isAvailable)
        Tween::DelayedCall(this, std::exp2(float(retryAttempt)), request);
}

bool RuxaAdsModule::IsInterstitialReady(const std::string&) const {
    return PublisherKit::Get().interstitial.IsAvailable();
}

bool RuxaAdsModule::IsRewardedReady(const std::string&) const {
    return PublisherKit::Get().rewardedVideo.IsAvailable();
}

bool RuxaAdsModule::IsBannerReady() const {
    // Besides a loaded banner and an elapsed delay, the game's own loading must be finished and
    // its screen despawned.
    return m_firstBannerLoaded && *LoadingManager::state == LoadingState::Loaded && *LoadingManager::despawned &&
           Time::Now() - m_availabilityTime >= m_availabilityDelay;
}

void RuxaAdsModule::ShowInterstitial(const Callback<InterstitialEvent>& onEvent, const std::string& placementId) {
    // Stored before the readiness check, because the failure path reports through this same
    // member.
    m_interstitialEventAction = onEvent;
    if (!IsInterstitialReady(placementId)) {
        // The failure is reported before the new request, so a request that throws cannot hold the
        // result back.
        EndInterstitial(InterstitialEvent::Failed);
        LoadInterstitial();
        return;
    }
    try {
        PublisherKit::Get().interstitial.Show(placementId);
    } catch (...) {
        Log::CaughtException(this);
        // The manager clears isWatchingAd only when it gets a result, so one is sent before the
        // exception travels on.
        EndInterstitial(InterstitialEvent::Failed);
        throw;
    }
}

void RuxaAdsModule::ShowRewardedVideo(const Callback<RewardedVideoEvent>& onEvent, const std::string& placementId) {
    // Without this reset, a grant from the previous advert would turn a cancelled one into
    // Rewarded.
    m_rvRewarded = false;
    m_rewardedVideoEventAction = onEvent;
    if (!IsRewardedReady(placementId)) {
        EndRewardedVideo(RewardedVideoEvent::Failed);
        return;
    }
    try {
        PublisherKit::Get().rewardedVideo.Show(placementId);
    } catch (...) {
        Log::CaughtException(this);
        EndRewardedVideo(RewardedVideoEvent::Failed);
        throw;
    }
}

void RuxaAdsModule::ShowBanner() {
    if (!IsBannerReady()) {
        // This call only requests a banner; showing it takes another ShowBanner once IsBannerReady
        // holds.
        LoadBanners();
        return;
    }
    try {
        PublisherKit::Get().banner.Show();
    } catch (...) {
        // Restarting the delay makes the banner unready for a while. If a poll sees that, the
        // later return to ready counts as a change, and the manager can auto-start the banner
        // again.
        m_availabilityTime = Time::Now();
        Log::CaughtException(this);
        throw;
    }
}

void RuxaAdsModule::EndInterstitial(InterstitialEvent result) {
    // The member is emptied before the callback runs, so one show's callback is not handed a
    // second result, and a callback stored during the call is not wiped afterwards.
    std::exchange(m_interstitialEventAction, nullptr)(result);
}

void RuxaAdsModule::EndRewardedVideo(RewardedVideoEvent result) {
    std::exchange(m_rewardedVideoEventAction, nullptr)(result);
}

} // namespace Zorvik
