#pragma once

#include "ui/windows/UICanvasParent.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class AUIWindow;
class RectTransform;
class ZorvikButton;

/// The row of buttons at the end of a reward screen. The screen gives it the gain, shows it and hears the choice.
class ABtnGroup : public UIElementBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void ResetToHiddenState();
    virtual void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                            const Callback<>& onFinishedAction = {});
    virtual void Init(uint64_t normalGain) { m_normalGain = normalGain; }
    /// Whether the last choice was earned by a video.
    bool RVValidated() const { return m_rvValidated; }
    Ref<AUIWindow> WindowParent();

    /// False when the screen is to block its clicks, true when it may release them.
    Event<bool> onSetCanClickAction;
    /// A choice that the screen has to pay, with the button chosen.
    Event<RectTransform&> onInputValidated;
    /// The choice is complete, and any flying reward has landed.
    Event<> onAnimationEnded;

protected:
    void OnCreate() override;
    /// Runs once for each show, as its animation starts.
    virtual void PrepareShow() {}
    /// Stops what is running and hides the row at once; the last choice stays.
    void HideAtOnce();
    /// Begins a choice that needs no video.
    void ChooseWithoutVideo();
    void FlyGain(const ZorvikButton& button, uint64_t gain);

    bool m_updateCurrencyInBtn = true;
    uint64_t m_normalGain = 0;
    bool m_rvValidated = false;

private:
    void OnTweenStart();

    Ref<ARectTransformVisibility> m_visibility;
    Ref<AUIWindow> m_windowParent;
    bool m_isPreparationDue = false;
};

/// One button, which collects the gain.
class CollectOnlyBtnGroup final : public ABtnGroup {
public:
    void Describe(Fields& fields) override;
    void ResetToHiddenState() override;

private:
    void OnCreate() override;
    void PrepareShow() override;

    Ref<ZorvikButton> m_collectBtn;
};

/// One button, which goes on.
class NextOnlyBtnGroup final : public ABtnGroup {
public:
    void Describe(Fields& fields) override;
    void ResetToHiddenState() override { HideAtOnce(); }

private:
    void OnCreate() override;

    Ref<ZorvikButton> m_nextBtn;
};

/// A row with a video button, and a refusal that appears a little later.
class AVideoBtnGroup : public ABtnGroup {
public:
    void Describe(Fields& fields) override;
    void ResetToHiddenState() override;
    Ref<ZorvikButton> NoThanksBtn() const { return m_noThanksBtn; }

protected:
    explicit AVideoBtnGroup(std::string placement) : m_OnRewardedVideoString(std::move(placement)) {}

    void OnCreate() override;
    void PrepareShow() override;
    virtual void OnVideoValidated() = 0;
    virtual void OnVideoDeclined(ZorvikButton& chosen) = 0;
    void DeclineOnClick(const Ref<ZorvikButton>& button);

    Ref<ZorvikButton> m_videoBtn;
    Ref<ZorvikButton> m_noThanksBtn;

private:
    void OnClickVideo();
    Routine ShowNoThanksLater();

    std::string m_OnRewardedVideoString;
};

/// Offers a second chance for a video.
class RVBtnGroup final : public AVideoBtnGroup {
public:
    RVBtnGroup() : AVideoBtnGroup("Revive") {}
    void Describe(Fields& fields) override;

private:
    void OnVideoValidated() override;
    void OnVideoDeclined(ZorvikButton&) override { onAnimationEnded(); }
};

/// Offers a multiple of the gain for a video. With adverts off it has only a plain collect button.
class AMultiplyBtnGroup : public AVideoBtnGroup {
public:
    void Describe(Fields& fields) override;
    void ResetToHiddenState() override;
    Ref<ZorvikButton> CollectRVBtn() const { return m_videoBtn; }
    Ref<ZorvikButton> CollectBtn() const { return m_collectBtn; }

protected:
    using AVideoBtnGroup::AVideoBtnGroup;

    void OnCreate() override;
    void PrepareShow() override;
    virtual float Multiplier() const = 0;
    virtual bool WritesGains() const = 0;

private:
    Ref<ZorvikButton> m_collectBtn;
};

/// Reports the choice, and leaves the paying to its screen.
class CollectRVBtnGroup final : public AMultiplyBtnGroup {
public:
    CollectRVBtnGroup() : AMultiplyBtnGroup("CollectEarnings") {}
    void Describe(Fields& fields) override;

private:
    float Multiplier() const override { return m_multiplier; }
    bool WritesGains() const override { return m_updateCurrencyInBtn; }
    void OnVideoValidated() override;
    void OnVideoDeclined(ZorvikButton& chosen) override;

    float m_multiplier = 3;
};

/// Pays the gain, or three times that for a video.
class CollectX3BtnGroup final : public AMultiplyBtnGroup {
public:
    CollectX3BtnGroup() : AMultiplyBtnGroup("CollectX3") {}

private:
    static constexpr int kMultiplier = 3;

    float Multiplier() const override { return kMultiplier; }
    bool WritesGains() const override { return true; }
    void OnVideoValidated() override { FlyGain(*m_videoBtn, kMultiplier * m_normalGain); }
    void OnVideoDeclined(ZorvikButton& chosen) override { FlyGain(chosen, m_normalGain); }
};

} // namespace Zorvik
