/*
 * Wires the overlay's buttons to advert outcomes and keeps its canvases and banners hidden from
 * creation on. Both shows answer Failed within the call and leave the overlay, the time scale and
 * the stored callbacks untouched. The button handlers share CloseOverlay and ReportRevenue, and
 * revenue goes out through the same AdsManager event that serves the other modules.
 */
#include "services/ads/DebugAdsModule.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "services/backends/AdvertCard.h"

namespace Zorvik {

void DebugAdsModule::Describe(Fields& fields) {
    // The Required entries are the ones OnCreate dereferences without a null check.
    fields.Required("m_interRvCanvas", m_interRvCanvas);
    fields.Required("m_bannerCanvas", m_bannerCanvas);
    fields.Required("m_topBanner", m_topBanner);
    fields.Required("m_bottomBanner", m_bottomBanner);
    fields("m_adTypeText", m_adTypeText);
    fields.Required("m_cancelButton", m_cancelButton);
    fields.Required("m_collectButton", m_collectButton);
    fields.Required("m_closeButton", m_closeButton);
    fields.Required("m_adClickButton", m_adClickButton);
    fields("m_setInterstitialAvailable", m_setInterstitialAvailable);
    fields("m_setRewardedReady", m_setRewardedReady);
    fields("m_setBannerReady", m_setBannerReady);
}

void DebugAdsModule::OnCreate() {
    m_interRvCanvas->SetEnabled(false);
    m_bannerCanvas->SetEnabled(false);
    m_topBanner->SetActive(false);
    m_bottomBanner->SetActive(false);
    m_cancelButton->onTapped.Add(this, &DebugAdsModule::OnCancelRV);
    m_collectButton->onTapped.Add(this, &DebugAdsModule::OnCollectRV);
    m_closeButton->onTapped.Add(this, &DebugAdsModule::OnCloseInter);
    m_adClickButton->onTapped.Add(this, &DebugAdsModule::OnAdClick);
}

void DebugAdsModule::ShowInterstitial(const Callback<InterstitialEvent>& onEvent, const std::string&) {
    onEvent(InterstitialEvent::Failed);
}

void DebugAdsModule::ShowRewardedVideo(const Callback<RewardedVideoEvent>& onEvent, const std::string&) {
    onEvent(RewardedVideoEvent::Failed);
}

void DebugAdsModule::OnCollectRV() const {
    // Closing first puts the time scale back and hides the canvas before the reward callback runs
    // game code.
    CloseOverlay();
    m_rewardedCallback(RewardedVideoEvent::Rewarded);
    ReportRevenue(0.005f, 0.2f);
}

void DebugAdsModule::OnCancelRV() const {
    CloseOverlay();
    m_rewardedCallback(RewardedVideoEvent::Closed);
}

void DebugAdsModule::OnCloseInter() const {
    // Revenue is reported ahead of the result here, whereas OnCollectRV reports it after.
    ReportRevenue(0.001f, 0.05f);
    CloseOverlay();
    m_interstitialCallback(InterstitialEvent::Closed);
}

void DebugAdsModule::OnAdClick() const {
    AdsManager::NoteClick();
}

void DebugAdsModule::CloseOverlay() const {
    // The stored scale starts at 1, which is normal speed.
    Time::SetScale(m_timeScaleToRestore);
    m_interRvCanvas->SetEnabled(false);
}

void DebugAdsModule::ReportRevenue(float least, float most) const {
    // The amount is drawn between the two bounds: 0.005 to 0.2 for a collected reward, 0.001 to
    // 0.05 for a closed interstitial.
    AdsManager::onAdRevenue({
        .revenue = Random::Range(least, most),
        .currency = "USD",
        .adunit = "DEBUG0001",
        .placement = m_placement,
        .monetizationNetworkName = "ZorvikAdsNetwork",
        .mediationNetworkName = "ZorvikAdsMediation",
        .location = "US",
    });
}

} // namespace Zorvik
