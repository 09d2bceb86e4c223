#pragma once

#include "services/ads/AdResults.h"
#include "ui/windows/AUITopCanvas.h"

namespace Zorvik {

class RectTransformAnimation;
class Text;

/// Counts down to each interstitial, shows it, and pays a little money for the trouble. All on real time.
class InterstitialWarningTopCanvas final : public AUITopCanvas {
public:
    void Describe(Fields& fields) override;

    /// Starts a countdown, or calls it off.
    void InitInterShow(bool available);
    /// Starts the countdown from the top; with no value the default reward is paid.
    void Init(std::optional<uint64_t> currencyValue = {});
    void GiveInterReward(InterstitialEvent result);

    /// Always at once.
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinish = {}) override;
    void ResetToHiddenState() override;
    void OnRegister() override;

private:
    void OnCreate() override;
    Routine CountDown();
    Routine RetryOnceOver();
    Routine Complete();
    void ShowInterstitial();
    void UpdateTimeDisplay();

    float m_interstitialWarningDelay = 5;
    uint64_t m_defaultRewardValue = 15;
    Ref<ARectTransformVisibility> m_containerRTV;
    Ref<ARectTransformVisibility> m_bottomContainerRTV;
    Ref<RectTransformAnimation> m_containerRectTfmAnim;
    Ref<Transform> m_currencySpawnTfm;
    Ref<SceneObject> m_completeGO;
    Ref<Text> m_timerCountText;
    Ref<Text> m_rewardText;
    Ref<RectTransform> m_gaugeRectTfm;

    RoutineHandle m_lifeTimeCoroutine;
    RoutineHandle m_completion;
    float m_currentTimeRemaining = 0;
    uint64_t m_currentRewardValue = 0;
    int retryInterCounter = 0;
};

} // namespace Zorvik
