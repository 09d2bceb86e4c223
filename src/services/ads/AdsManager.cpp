/*
 * Decides when an advert may show, hands it to a module and keeps the record of what is showing
 * and available. LoadAndPoll gathers the modules, then loops, comparing fresh answers with stored
 * flags and raising events or auto-starting adverts when they change. A full-screen show passes
 * through BeginShow, which sets isWatchingAd, and ends in InterDoneEvent or RewardedDoneEvent,
 * which clear it; until a module reports an end, later shows are refused. Flags, modules and
 * placements sit in the static s_state, while the pacing values belong to the instance.
 */
#include "services/ads/AdsManager.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "services/ads/AdsModule.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewards/InteractableRVManager.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

namespace {

/// In real seconds.
constexpr float kPollInterval = 0.5f;

bool AreAdsEnabled() {
    return GameConfig::current().app.enableAds;
}

void LogRefusal() {
    Log::Error("COULDN'T SHOW AD - NOT ENABLED OR ALREADY WATCHING");
}

} // namespace

void AdsManager::OnCreate() {
    LoadingOwner::OnCreate();
    // A manager that is not the instance stops here and never hears the buff events. Both ends of
    // a buff restart the gap: IsInterstitialReady refuses while currentBuffs holds anything, and
    // the restart at the end adds a full gap after that.
    if (!IsInstance())
        return;
    InteractableRVManager::onRewardBuffStart.Add(this, &AdsManager::RestartInterstitialGap);
    InteractableRVManager::onRewardBuffEnd.Add(this, &AdsManager::RestartInterstitialGap);
}

void AdsManager::OnLoad() {
    StartRoutine(LoadAndPoll());
}

Routine AdsManager::LoadAndPoll() {
    ModuleFailures failures;
    // FirstReady walks this list from the front, so the module added earlier wins when two are
    // ready.
    const Callback<Ref<AdsModule>> onLoaded(this, [](Ref<AdsModule> added) { s_state->m_adsModules.push_back(added); });
    co_await LoadModules<AdsModule>(*this, onLoaded, failures);
    // One failed module is enough to skip the remote values; pacing then keeps what the members
    // start with, such as 120 before the very first interstitial.
    if (failures.empty() && GameConfig::current().analytics.remoteConfigs.useAdsRemoteConfigs)
        ReadRemoteConfig();
    m_loadingElement->EndLoading(failures.empty(), failures.Message());

    co_await NextFrame();
    while (true) {
        // A module that throws while it shows must not end the poll.
        Guarded(this, [this] { UpdateInterStatus(); });
        UpdateRVStatus();
        Guarded(this, [this] { UpdateBannerStatus(); });
        // Waits in real time, so availability is still refreshed when game time, which the pacing
        // counts, is slowed.
        co_await RealSeconds(kPollInterval);
    }
}

void AdsManager::ReadRemoteConfig() {
    const GameConfig::Analytics::RemoteConfigs& keys = GameConfig::current().analytics.remoteConfigs;
    const GameConfig::Meta& meta = GameConfig::current().meta;
    const auto read = [](const std::string& key, auto setting) {
        return AnalyticsManager::GetRemoteConfig(key, setting);
    };

    m_timeBeforeVeryFirstInterstitial =
        read(keys.timeBeforeVeryFirstInterstitial, meta.timeBeforeVeryFirstInterstitial);
    m_vFirstInterInFirstSessionOnly = read(keys.vFirstInterInFirstSessionOnly, meta.vFirstInterInFirstSessionOnly);
    m_timeBeforeSessionFirstInterstitial =
        read(keys.timeBeforeSessionFirstInterstitial, meta.timeBeforeSessionFirstInterstitial);
    m_timeBetweenInterstitials = read(keys.timeBetweenInterstitials, meta.timeBetweenInterstitials);
    m_timeBeforeShowingBanners = read(keys.timeBeforeShowingBanners, meta.timeBeforeShowingBanners);
    m_timeBeforeShowingBannersAfterFirstSession =
        read(keys.timeBeforeShowingBannersAfterFirstSession, meta.timeBeforeShowingBannersAfterFirstSession);
    m_resetInterstitialsTimerOnReward =
        read(keys.resetInterstitialsTimerOnReward, meta.resetInterstitialsTimerOnReward);
    m_autoStartInterstitials = read(keys.autoStartInterstitials, meta.autoStartInterstitials);
    m_autoStartBanners = read(keys.autoStartBanners, meta.autoStartBanner);
}

bool AdsManager::IsInterstitialReady(const std::string& placementId) {
    const Ref<UIManager> windows = UIManager::Instance();
    const Ref<InteractableRVManager> rewards = InteractableRVManager::Instance();
    if (!Instance() || !windows || !rewards)
        return false;
    // An open popup or a running buff blocks the answer here, but ShowInterstitial checks neither,
    // so a caller that wants them respected has to ask this first.
    if (isWatchingAd() || !AreAdsEnabled() || windows->HaveAnActivePopup() || !rewards->currentBuffs.empty())
        return false;
    return Instance()->IsInterstitialDue() && FirstReady(&AdsModule::IsInterstitialReady, placementId);
}

// Applies a wait since launch, then the gap since lastInterWatchTime. With the starting values, a
// player who has never closed an interstitial waits until 120; if m_vFirstInterInFirstSessionOnly
// is set and this is session 3, the session wait of 60 applies instead. Closing one at 200 makes
// the next due at 260.
bool AdsManager::IsInterstitialDue() const {
    const GameDatas& datas = GameDatas::current();
    const double now = Time::Now();
    if (!datas.firstInterstitialWatched && (!m_vFirstInterInFirstSessionOnly || datas.sessionCount == 1)) {
        if (now < m_timeBeforeVeryFirstInterstitial)
            return false;
    } else if (!m_sessionFirstInterWatched && now < m_timeBeforeSessionFirstInterstitial) {
        return false;
    }
    // The starting value of -99999 lets this pass after launch until something restarts the gap.
    return now - lastInterWatchTime >= m_timeBetweenInterstitials;
}

bool AdsManager::IsRewardedReady(const std::string& placementId) {
    return !isWatchingAd() && FirstReady(&AdsModule::IsRewardedReady, placementId) && AreAdsEnabled();
}

bool AdsManager::IsBannerReady() {
    if (!Instance() || !AreAdsEnabled())
        return false;
    const float delay = GameDatas::current().sessionCount > 1 ? Instance()->m_timeBeforeShowingBannersAfterFirstSession
                                                              : Instance()->m_timeBeforeShowingBanners;
    return Time::Now() >= delay && FirstWithBanner();
}

Ref<AdsModule> AdsManager::FirstReady(ReadyQuery isReady, const std::string& placementId) {
    for (const Ref<AdsModule>& candidate : s_state->m_adsModules) {
        // Calling through the member pointer still dispatches virtually, so each module's own
        // override answers.
        if (candidate && std::invoke(isReady, *candidate, placementId))
            return candidate;
    }
    return {};
}

Ref<AdsModule> AdsManager::FirstWithBanner() {
    for (const Ref<AdsModule>& candidate : s_state->m_adsModules) {
        if (candidate && candidate->IsBannerReady())
            return candidate;
    }
    return {};
}

Ref<AdsModule> AdsManager::BeginShow(ReadyQuery isReady, std::string& currentPlacement, const Event<bool>& onRequest,
                                     const std::string& placementId) {
    // Stored before onRequest is raised, so its listeners already read the requested placement,
    // even for a refusal.
    const std::string previousPlacement = std::exchange(currentPlacement, placementId);
    if (isWatchingAd()) {
        LogRefusal();
        onRequest(false);
        // The advert that is showing still has to report its own placement and its clicks.
        currentPlacement = previousPlacement;
        return {};
    }

    // Cleared only past the check above, so a refused request does not erase a click noted for the
    // advert on screen.
    watchedAdStatus = AdStatusFlags::None;
    if (!AreAdsEnabled())
        LogRefusal();
    const Ref<AdsModule> shower = AreAdsEnabled() ? FirstReady(isReady, placementId) : nullptr;
    onRequest(bool(shower));
    // Set before the caller asks the module to show, because a module may finish inside that call,
    // as RuxaAdsModule does on failure. Setting it afterwards would leave it true with nothing
    // showing.
    s_state->isWatchingAd = bool(shower);
    return shower;
}

void AdsManager::ShowInterstitial(const Callback<InterstitialEvent>& onEvent, const std::string& placementId) {
    const Ref<AdsModule> shower =
        BeginShow(&AdsModule::IsInterstitialReady, s_state->m_currentInterPlacement, onInterWatchRequest, placementId);
    if (!shower) {
        onEvent(InterstitialEvent::Failed);
        return;
    }
    // The requester hears the result while isWatchingAd is still true, so another show asked for
    // directly inside its callback is refused.
    const auto finish = [onEvent](InterstitialEvent result) {
        onEvent(result);
        Instance()->InterDoneEvent(result);
    };
    shower->ShowInterstitial({Instance(), finish}, placementId);
}

void AdsManager::ShowRewardedVideo(const Callback<RewardedVideoEvent>& onEvent, const std::string& placementId) {
    const Ref<AdsModule> shower = BeginShow(&AdsModule::IsRewardedReady, s_state->m_currentRewardedPlacement,
                                            onRewardedWatchRequest, placementId);
    if (!shower) {
        onEvent(RewardedVideoEvent::Failed);
        return;
    }
    const auto finish = [onEvent](RewardedVideoEvent result) {
        onEvent(result);
        Instance()->RewardedDoneEvent(result);
    };
    shower->ShowRewardedVideo({Instance(), finish}, placementId);
}

void AdsManager::ShowBanner() {
    if (!AreAdsEnabled())
        LogRefusal();
    else if (const Ref<AdsModule> shower = FirstWithBanner())
        shower->ShowBanner();
}

void AdsManager::HideBanner() {
    // Which module showed the banner is not recorded, so the whole list is told to hide.
    for (const Ref<AdsModule>& loaded : s_state->m_adsModules)
        loaded->HideBanner();
}

// A failed interstitial leaves the gap and the first-time marks alone. The watching flag falls
// last, so the refresh inside RestartInterstitialGap finds nothing ready and cannot auto-start
// another advert.
void AdsManager::InterDoneEvent(InterstitialEvent result) {
    if (result == InterstitialEvent::Closed) {
        GameDatas::current().firstInterstitialWatched = true;
        m_sessionFirstInterWatched = true;
        RestartInterstitialGap();
    }
    onInterWatched(result);
    s_state->isWatchingAd = false;
}

void AdsManager::RewardedDoneEvent(RewardedVideoEvent result) {
    if (result == RewardedVideoEvent::Rewarded && m_resetInterstitialsTimerOnReward)
        RestartInterstitialGap();
    onRewardedWatched(result);
    s_state->isWatchingAd = false;
    // Has to follow the clearing of the flag, since IsRewardedReady answers false while an advert
    // counts as showing.
    UpdateRVStatus();
}

void AdsManager::RestartInterstitialGap() {
    lastInterWatchTime = Time::Now();
    // With a gap above zero this turns interIsAvailable off at once instead of at the next poll.
    UpdateInterStatus();
}

void AdsManager::UpdateInterStatus() const {
    const bool isReady = IsInterstitialReady();
    // The new value is stored before listeners run, so the getter agrees with the event. An
    // interstitial that stays ready is announced and auto-started once, not at every poll.
    if (std::exchange(s_state->interIsAvailable, isReady) == isReady)
        return;
    onInterAvailabilityChanged(isReady);
    // Reads the flag again because a listener may have started a buff, which comes back through
    // RestartInterstitialGap and clears it.
    if (m_autoStartInterstitials && interIsAvailable())
        ShowInterstitial({}, kDefaultPlacement);
}

void AdsManager::UpdateRVStatus() const {
    const bool isReady = IsRewardedReady();
    if (std::exchange(s_state->rewardedIsAvailable, isReady) != isReady)
        onRvAvailabilityChanged(isReady);
}

void AdsManager::UpdateBannerStatus() const {
    const bool isReady = IsBannerReady();
    // Only a change from not ready to ready shows a banner, so one hidden through HideBanner stays
    // hidden while readiness holds.
    if (std::exchange(s_state->bannerIsAvailable, isReady) != isReady && isReady && m_autoStartBanners)
        ShowBanner();
}

} // namespace Zorvik
