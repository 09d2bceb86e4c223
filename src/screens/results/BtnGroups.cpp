/*
 * Runs the button rows that end a reward screen, from showing them to reporting the choice.
 * SetVisible marks a show as due, and the start of the visibility tween then calls PrepareShow,
 * where a row writes its gain or starts its timers. A click first blocks the screen's clicks, then
 * either completes the choice directly or waits for a video's result. The outcome leaves through
 * events: onAnimationEnded when the row has finished by itself, onInputValidated when the screen
 * has to pay.
 */
#include "screens/results/BtnGroups.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "ui/buttons/VideoOffer.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/AUIWindow.h"

namespace Zorvik {
namespace {

void ClearGain(ZorvikButton& button) {
    button.SetCurrencyInstant(0.0f, true, CurrencyDisplayHandler::kWholeNumber);
}

void WriteGain(ZorvikButton& button, float gain) {
    button.SetCurrencyTypeAndIcons(0, Currency::CurrentWorldMoney());
    button.UpdateCurrency(gain, {}, false, CurrencyDisplayHandler::kWholeNumber);
}

bool AreAdsEnabled() {
    return GameConfig::current().app.enableAds;
}

} // namespace

void ABtnGroup::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields.Required("m_visibility", m_visibility);
    fields("m_updateCurrencyInBtn", m_updateCurrencyInBtn);
}

void ABtnGroup::OnCreate() {
    UIElementBehaviour::OnCreate();
    m_visibility->onTweenStartAction.Add(this, &ABtnGroup::OnTweenStart);
}

Ref<AUIWindow> ABtnGroup::WindowParent() {
    // The window is looked up on first use and kept from then on.
    if (!m_windowParent)
        m_windowParent = CanvasParent().As<AUIWindow>();
    return m_windowParent;
}

// Forgets the last choice as well. The overrides below go through HideAtOnce instead, so there
// RVValidated still answers after a reset.
void ABtnGroup::ResetToHiddenState() {
    m_rvValidated = false;
    HideAtOnce();
}

void ABtnGroup::HideAtOnce() {
    // This also ends a pending ShowNoThanksLater, which would otherwise bring up the refusal on a
    // hidden row.
    StopAllRoutines();
    SetVisible(false, 0.0f);
}

void ABtnGroup::SetVisible(bool visible, std::optional<float> duration, float delay,
                           const Callback<>& onFinishedAction) {
    // Set before the call, so that OnTweenStart finds it even if the tween starts at once. Hiding
    // clears it, which cancels the preparation of a delayed show that has not started yet.
    m_isPreparationDue = visible;
    m_visibility->SetVisible(visible, duration, delay, onFinishedAction);
}

void ABtnGroup::OnTweenStart() {
    // The exchange uses the mark up: one show prepares once, and the tween of a hide prepares
    // nothing.
    if (std::exchange(m_isPreparationDue, false))
        PrepareShow();
}

void ABtnGroup::ChooseWithoutVideo() {
    onSetCanClickAction(false);
    m_rvValidated = false;
}

void ABtnGroup::FlyGain(const ZorvikButton& button, uint64_t gain) {
    // The end is announced when the last flying piece arrives, not at the click, so the screen
    // does not move on before the reward has landed.
    UIFlyToTargetManager::Instance()->Spawn(button.GetTransform(), Currency::CurrentWorldMoney(), gain,
                                            {.onLastArrived = {this, [this] { onAnimationEnded(); }}});
}

void CollectOnlyBtnGroup::Describe(Fields& fields) {
    ABtnGroup::Describe(fields);
    fields.Required("m_collectBtn", m_collectBtn);
}

void CollectOnlyBtnGroup::OnCreate() {
    ABtnGroup::OnCreate();
    m_collectBtn->onClick.Add(this, [this] {
        ChooseWithoutVideo();
        FlyGain(*m_collectBtn, m_normalGain);
    });
}

void CollectOnlyBtnGroup::ResetToHiddenState() {
    ClearGain(*m_collectBtn);
    HideAtOnce();
}

void CollectOnlyBtnGroup::PrepareShow() {
    WriteGain(*m_collectBtn, float(m_normalGain));
    m_collectBtn->UpdateAdDisplay();
}

void NextOnlyBtnGroup::Describe(Fields& fields) {
    ABtnGroup::Describe(fields);
    fields.Required("m_nextBtn", m_nextBtn);
}

void NextOnlyBtnGroup::OnCreate() {
    ABtnGroup::OnCreate();
    m_nextBtn->onClick.Add(this, [this] {
        ChooseWithoutVideo();
        // Nothing flies here, so the choice is complete at the click.
        onAnimationEnded();
    });
}

void AVideoBtnGroup::Describe(Fields& fields) {
    ABtnGroup::Describe(fields);
    fields.Required("m_noThanksBtn", m_noThanksBtn);
    fields("m_OnRewardedVideoString", m_OnRewardedVideoString);
}

void AVideoBtnGroup::OnCreate() {
    ABtnGroup::OnCreate();
    // This class does not bind m_videoBtn itself. A derived class has to do so in its Describe, as
    // RVBtnGroup and AMultiplyBtnGroup do, or there is no button to hook up here.
    m_videoBtn->onClick.Add(this, &AVideoBtnGroup::OnClickVideo);
    DeclineOnClick(m_noThanksBtn);
}

void AVideoBtnGroup::DeclineOnClick(const Ref<ZorvikButton>& button) {
    // The button is captured so that OnVideoDeclined learns which one was pressed; a reward can
    // then fly from that place.
    button->onClick.Add(this, [this, button] {
        ChooseWithoutVideo();
        OnVideoDeclined(*button);
    });
}

void AVideoBtnGroup::ResetToHiddenState() {
    m_noThanksBtn->SetVisible(false, 0.0f);
    HideAtOnce();
}

void AVideoBtnGroup::PrepareShow() {
    m_videoBtn->UpdateAdDisplay();
    // When the video button has a free use, the timer is not started and the refusal is not
    // brought up.
    if (!HasFreeUse(*m_videoBtn))
        StartRoutine(ShowNoThanksLater());
}

Routine AVideoBtnGroup::ShowNoThanksLater() {
    for (float left = GameConfig::current().ui.noThanksApparitionDelay; left > 0;) {
        // Only time in which the window accepts clicks counts. With a delay of 2 seconds and a
        // window blocked for 1 of them, the refusal appears after about 3. A delay of zero shows
        // it without waiting.
        if (WindowParent()->CanClick())
            left -= Time::RealDelta();
        co_await NextFrame();
    }
    m_noThanksBtn->SetVisible(true);
}

void AVideoBtnGroup::OnClickVideo() {
    onSetCanClickAction(false);
    const auto onEnded = [this](RewardedVideoEvent result) {
        // Any other result releases the clicks, so the player can choose again. After a reward
        // they stay blocked, and the choice goes on.
        if (result != RewardedVideoEvent::Rewarded)
            return onSetCanClickAction(true);
        // Set before the hook runs, because listeners to the events it raises may ask RVValidated.
        m_rvValidated = true;
        OnVideoValidated();
    };
    TakeVideoOffer(*m_videoBtn, {this, onEnded}, m_OnRewardedVideoString);
}

void RVBtnGroup::Describe(Fields& fields) {
    AVideoBtnGroup::Describe(fields);
    fields.Required("m_RVBtn", m_videoBtn);
}

void RVBtnGroup::OnVideoValidated() {
    m_videoBtn->PlayClickPS();
    onAnimationEnded();
}

void AMultiplyBtnGroup::Describe(Fields& fields) {
    AVideoBtnGroup::Describe(fields);
    fields.Required("m_collectRVBtn", m_videoBtn);
    fields.Required("m_collectBtn", m_collectBtn);
}

void AMultiplyBtnGroup::OnCreate() {
    AVideoBtnGroup::OnCreate();
    // The plain collect button counts as a refusal too, so a derived class handles both buttons in
    // OnVideoDeclined.
    DeclineOnClick(m_collectBtn);
    // The two layouts exclude each other: video and refusal with adverts on, the collect button
    // alone with them off.
    m_videoBtn->SetObjectActive(AreAdsEnabled());
    m_noThanksBtn->SetObjectActive(AreAdsEnabled());
    m_collectBtn->SetObjectActive(!AreAdsEnabled());
}

void AMultiplyBtnGroup::ResetToHiddenState() {
    if (WritesGains()) {
        ClearGain(*m_videoBtn);
        ClearGain(*m_collectBtn);
    }
    AVideoBtnGroup::ResetToHiddenState();
}

void AMultiplyBtnGroup::PrepareShow() {
    if (AreAdsEnabled()) {
        // The video button shows the multiplied gain: a gain of 50 with a multiplier of 3 reads
        // 150. The collect button below shows the plain 50.
        if (WritesGains())
            WriteGain(*m_videoBtn, Multiplier() * float(m_normalGain));
        // The base starts the delay of the refusal, which is needed only in this layout.
        return AVideoBtnGroup::PrepareShow();
    }
    if (WritesGains())
        WriteGain(*m_collectBtn, float(m_normalGain));
    m_collectBtn->UpdateAdDisplay();
}

void CollectRVBtnGroup::Describe(Fields& fields) {
    AMultiplyBtnGroup::Describe(fields);
    fields("m_multiplier", m_multiplier);
}

// Nothing is paid or flown here. The screen receives the button's transform as the place of the
// choice, and can tell from RVValidated whether a video earned it.
void CollectRVBtnGroup::OnVideoValidated() {
    onInputValidated(m_videoBtn->rectTransform());
}

void CollectRVBtnGroup::OnVideoDeclined(ZorvikButton& chosen) {
    onInputValidated(chosen.rectTransform());
}

} // namespace Zorvik
