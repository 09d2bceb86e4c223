#pragma once

#include "core/save/StoredRewardController.h"
#include "services/ads/AdResults.h"
#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class RoundedImage;

/// Offers a reward spot's reward for a video. Every spot's timer stands still while it is open.
class RewardedVideoPopup final : public AClosablePopup {
public:
    /// The dress of one type of reward.
    struct RewardTypePopupConfig {
        void Describe(Fields& fields);

        Gradient backGradient;
        std::vector<Ref<SceneObject>> activeGOArray;
    };

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// The placement is the spot's id.
    void Init(const Callback<>& onRewardGranted, const std::optional<std::string>& rewardedVideoString,
              RewardType rewardType);
    /// For trying the popup out, with no spot behind it.
    void OpenAndInit(RewardType type);
    void SetupPopup(RewardType type);

private:
    void OnCreate() override;
    void OnRVButtonPressed();
    void OnRewardedVideo(RewardedVideoEvent result);
    void OnRVValidated();
    void OnWindowClosed();

    Ref<ZorvikButton> m_rvBtn;
    Ref<RoundedImage> m_backRoundedImg;
    /// In the order of RewardType.
    std::vector<RewardTypePopupConfig> m_configArray;

    std::string m_onRewardedVideoString;
    RewardType m_rewardType = RewardType::Soft;
    Callback<> m_onRewardGranted;
};

} // namespace Zorvik
