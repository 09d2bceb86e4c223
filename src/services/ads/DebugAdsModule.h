#pragma once

#include "services/ads/AdsModule.h"

namespace Zorvik {

class Canvas;
class TapArea;
class Text;

/// A pretended advert with buttons for each outcome, and pretended revenue. It is switched off: the manager skips it,
/// it is never ready, and its shows fail at once.
class DebugAdsModule : public AdsModule {
public:
    void Describe(Fields& fields) override;

    void Load() override { loadingState = LoadingState::Loaded; }
    bool IgnoreLoading() const override { return true; }
    void ShowInterstitial(const Callback<InterstitialEvent>& onEvent, const std::string& placementId) override;
    void ShowRewardedVideo(const Callback<RewardedVideoEvent>& onEvent, const std::string& placementId) override;

protected:
    void OnCreate() override;

private:
    void OnCollectRV() const;
    void OnCancelRV() const;
    void OnCloseInter() const;
    void OnAdClick() const;
    void CloseOverlay() const;
    void ReportRevenue(float least, float most) const;

    Ref<Canvas> m_interRvCanvas;
    Ref<Canvas> m_bannerCanvas;
    Ref<SceneObject> m_topBanner;
    Ref<SceneObject> m_bottomBanner;
    Ref<Text> m_adTypeText;
    Ref<TapArea> m_cancelButton;
    Ref<TapArea> m_collectButton;
    Ref<TapArea> m_closeButton;
    Ref<TapArea> m_adClickButton;
    bool m_setInterstitialAvailable = true;
    bool m_setRewardedReady = true;
    bool m_setBannerReady = true;

    float m_timeScaleToRestore = 1;
    std::string m_placement;
    Callback<InterstitialEvent> m_interstitialCallback;
    Callback<RewardedVideoEvent> m_rewardedCallback;
};

} // namespace Zorvik
