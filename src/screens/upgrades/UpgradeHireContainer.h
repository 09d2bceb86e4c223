#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdResults.h"

namespace Zorvik {

class ARectTransformVisibility;
class ParticleSystem;
class RectTransformAnimation;
class ZorvikButton;

/// A hire at a fixed price, or for a video. It takes the payment and plays its animation; no worker comes of it.
class UpgradeHireContainer : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsHelperAvailable() const { return true; }
    void SetHelperInfo() { SetPrice(); }

    /// False when a hire or its video starts, and true when that is over.
    static inline StaticEvent<bool> onSetCanClickAction;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateStatus(); }

private:
    static constexpr uint64_t m_price = 5;

    bool CanPay() const;
    void UpdateStatus();
    void SetPrice();
    void ShowFittingButton() const;
    void OnClickHireBtn();
    void OnClickHireRVBtn();
    void OnVideoEnded(RewardedVideoEvent result);
    void PlayPurchase();
    Routine PurchaseAnimation();

    Ref<ARectTransformVisibility> m_hiddenHelperRtv;
    Ref<ARectTransformVisibility> m_visibleHelperRtv;
    Ref<ZorvikButton> m_hireBtn;
    Ref<ZorvikButton> m_hireRVBtn;
    Ref<RectTransformAnimation> m_iconAnimation;
    Ref<ParticleSystem> m_buyFX;
};

} // namespace Zorvik
