/*
 * Listens to the advert manager and sends an analytics event for each advert request and each
 * ending. An available request also leaves a record of the advert in the save, and its ending
 * clears that record. A record or an open level still there at load therefore belongs to a run
 * that stopped early, and GameClosedEvents reports it before loading ends.
 */
#include "services/analytics/CommonEventsManager.h"

#include "core/save/AdType.h"
#include "core/save/GameDatas.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/CommonEvents.h"

namespace Zorvik {

namespace {

void ReportRequest(AdType type, const std::string& placement, bool available) {
    CommonEvents::VideoAdsAvailable(type, placement, available);
    if (!available)
        return;
    // A request without an advert ends above, so it leaves no start event and no record in the
    // save.
    CommonEvents::VideoAdsStarted(type, placement);
    GameDatas::current().events.SetCurrentAd(type, placement);
}

void ReportEnd(AdType type, const std::string& placement, std::string_view result) {
    // A click outranks the outcome: a rewarded advert that was clicked and then closed early
    // counts as "clicked", not "canceled".
    const bool wasClicked = HasAnyFlag(*AdsManager::watchedAdStatus, AdStatusFlags::Clicked);
    CommonEvents::VideoAdsWatch(type, placement, wasClicked ? "clicked" : result);
    GameDatas::current().events.ClearCurrentAd();
}

void OnInterWatchRequest(bool available) {
    ReportRequest(AdType::Interstitial, AdsManager::currentInterPlacement(), available);
}

void OnRewardedWatchRequest(bool available) {
    ReportRequest(AdType::Rewarded, AdsManager::currentRewardedPlacement(), available);
}

void OnInterWatched(InterstitialEvent result) {
    const char* outcome = result == InterstitialEvent::Failed ? "failed" : "watched";
    ReportEnd(AdType::Interstitial, AdsManager::currentInterPlacement(), outcome);
}

void OnRewardedWatched(RewardedVideoEvent result) {
    // Only Closed counts as the player's cancelling; a result that is neither Rewarded nor Closed
    // becomes "failed".
    const char* otherwise = result == RewardedVideoEvent::Closed ? "canceled" : "failed";
    const char* outcome = result == RewardedVideoEvent::Rewarded ? "watched" : otherwise;
    ReportEnd(AdType::Rewarded, AdsManager::currentRewardedPlacement(), outcome);
}

} // namespace

void CommonEventsManager::OnLoad() {
    AdsManager::onInterWatchRequest.AddStatic(&OnInterWatchRequest);
    AdsManager::onRewardedWatchRequest.AddStatic(&OnRewardedWatchRequest);
    AdsManager::onInterWatched.AddStatic(&OnInterWatched);
    AdsManager::onRewardedWatched.AddStatic(&OnRewardedWatched);
    GameClosedEvents();
    m_loadingElement->EndLoading(true);
}

void CommonEventsManager::GameClosedEvents() {
    GameDatas::Events& events = GameDatas::current().events;
    if (events.wasWatchingAd) {
        // The event takes its type and placement from the record, so it must go out before the
        // record is cleared.
        CommonEvents::VideoAdsWatch(events.currentAdType, events.currentAdPlacement, "failed");
        events.ClearCurrentAd();
    }
    if (events.wasInLevel)
        CommonEvents::LevelFinish(CommonEvents::LevelResult::GameClosed);
}

} // namespace Zorvik
