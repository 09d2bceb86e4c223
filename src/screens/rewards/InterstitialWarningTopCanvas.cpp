/*
 * Counts down to an interstitial, requests it, and then pays currency with a short thank-you.
 * AdsManager's availability event starts or stops CountDown, which ends by requesting the advert;
 * the result arrives in GiveInterReward, which either tries again or starts Complete. Two handles
 * keep the phases apart: m_lifeTimeCoroutine holds the countdown, m_completion the wait before a
 * retry or the thank-you. Init stops both, while a report that no advert is due stops only the
 * countdown.
 */
#include "screens/rewards/InterstitialWarningTopCanvas.h"

#include "core/economy/Currency.h"
#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

constexpr float kContainerWait = 0.2f;
constexpr float kThanksDuration = 2;
constexpr int kMostRetries = 3;

} // namespace

void InterstitialWarningTopCanvas::Describe(Fields& fields) {
    AUITopCanvas::Describe(fields);
    fields("m_interstitialWarningDelay", m_interstitialWarningDelay);
    fields("m_defaultRewardValue", m_defaultRewardValue);
    fields.Required("m_containerRTV", m_containerRTV);
    fields.Required("m_bottomContainerRTV", m_bottomContainerRTV);
    fields.Required("m_containerRectTfmAnim", m_containerRectTfmAnim);
    fields.Required("m_currencySpawnTfm", m_currencySpawnTfm);
    fields.Required("m_completeGO", m_completeGO);
    fields.Required("m_timerCountText", m_timerCountText);
    fields.Required("m_rewardText", m_rewardText);
    fields.Required("m_gaugeRectTfm", m_gaugeRectTfm);
}

void InterstitialWarningTopCanvas::OnCreate() {
    // This resets the two containers only, so the completion object and the canvas are switched
    // off separately.
    ResetToHiddenState();
    m_completeGO->SetActive(false);
    SetCanvasEnable(false);
    AdsManager::onInterAvailabilityChanged.Add(this, &InterstitialWarningTopCanvas::InitInterShow);
}

void InterstitialWarningTopCanvas::OnRegister() {
    // Entering a world must not hide a countdown that goes on.
    if (!m_lifeTimeCoroutine.IsRunning())
        AUITopCanvas::OnRegister();
}

void InterstitialWarningTopCanvas::InitInterShow(bool available) {
    if (available)
        return Init();
    m_lifeTimeCoroutine.Stop();
    // The advert's own end reports that no other is due.
    if (!m_completion.IsRunning())
        SetCanvasEnable(false);
}

void InterstitialWarningTopCanvas::Init(std::optional<uint64_t> currencyValue) {
    // Both phases must stop before a new countdown. A leftover CountDown would lower the same
    // m_currentTimeRemaining and request an advert of its own, and a leftover Complete would hide
    // the containers in the middle of the new run.
    m_lifeTimeCoroutine.Stop();
    m_completion.Stop();
    m_completeGO->SetActive(false);
    // The amount is settled here for both the label and the payment in Complete, so the two agree.
    m_currentRewardValue = currencyValue.value_or(m_defaultRewardValue);
    m_rewardText->SetText("+" + MathHelper::ConvertToEngineeringNotation(int64_t(m_currentRewardValue)));
    m_currentTimeRemaining = m_interstitialWarningDelay;
    UpdateTimeDisplay();
    m_lifeTimeCoroutine = StartRoutine(CountDown());
}

void InterstitialWarningTopCanvas::UpdateTimeDisplay() {
    // With 5 seconds in total and 2.5 left, the text says 3 and the gauge reaches half its width.
    // A long last frame can take the time well below zero: 0.3 less 2 is -1.7, which rounds up to
    // -1 and is held at 0.
    m_timerCountText->SetText(fmt::format("AD IN {}", std::max(0, int(std::ceil(m_currentTimeRemaining)))));
    m_gaugeRectTfm->SetAnchorMax({InverseLerp(0, m_interstitialWarningDelay, m_currentTimeRemaining), 1});
}

Routine InterstitialWarningTopCanvas::CountDown() {
    // A countdown that restarts while the container is still on screen skips its entrance and the
    // wait of 0.2 seconds.
    if (!CanvasEnabled() || !m_containerRTV->IsVisible()) {
        SetCanvasEnable(true);
        m_containerRTV->SetVisible(true);
        co_await RealSeconds(kContainerWait);
    }
    m_bottomContainerRTV->SetVisible(true);
    while (m_currentTimeRemaining > 0) {
        m_currentTimeRemaining -= Time::RealDelta();
        UpdateTimeDisplay();
        co_await NextFrame();
    }
    ShowInterstitial();
}

void InterstitialWarningTopCanvas::ShowInterstitial() {
    AdsManager::ShowInterstitial({this, &InterstitialWarningTopCanvas::GiveInterReward}, AdsManager::kDefaultPlacement);
}

void InterstitialWarningTopCanvas::GiveInterReward(InterstitialEvent result) {
    // A failed advert is tried again up to 3 times, which makes 4 requests in a row at most. Any
    // other result, and the fourth failure too, resets the counter and goes on to Complete.
    if (result == InterstitialEvent::Failed && retryInterCounter < kMostRetries) {
        ++retryInterCounter;
        // An advert that failed while showing counts as showing until this returns, and a retry before then would
        // only be refused.
        if (AdsManager::isWatchingAd())
            m_completion = StartRoutine(RetryOnceOver());
        else
            ShowInterstitial();
        return;
    }
    retryInterCounter = 0;
    m_completion = StartRoutine(Complete());
}

// It runs in m_completion, so a report that no advert is due leaves the canvas on while this
// waits, and a new Init calls the retry off.
Routine InterstitialWarningTopCanvas::RetryOnceOver() {
    co_await Until([] { return !AdsManager::isWatchingAd(); });
    ShowInterstitial();
}

Routine InterstitialWarningTopCanvas::Complete() {
    // The poll switched it off while the advert played.
    SetCanvasEnable(true);
    m_completeGO->SetActive(true);
    m_timerCountText->SetText("AD WATCHED!");
    // Done reads as a full bar; the countdown left it empty.
    m_gaugeRectTfm->SetAnchorMax({1, 1});
    m_containerRectTfmAnim->DoPunchScale();
    UIFlyToTargetManager::Instance()->Spawn(m_currencySpawnTfm, Currency::CurrentWorldMoney(), m_currentRewardValue);

    // The way out mirrors the way in: the bottom container leaves first, then the main one. The
    // canvas goes off last, after one more wait, because switching it off sooner would cut the
    // container's animation short.
    co_await RealSeconds(kThanksDuration);
    m_bottomContainerRTV->SetVisible(false);
    co_await RealSeconds(kContainerWait);
    m_containerRTV->SetVisible(false);
    co_await RealSeconds(kContainerWait);
    SetCanvasEnable(false);
}

// The unnamed duration and delay are ignored. The callback goes to the bottom container alone, so
// that one call can't report twice. A hide doesn't deactivate the object; only a show touches that
// state.
void InterstitialWarningTopCanvas::SetVisible(bool visible, std::optional<float>, float, const Callback<>& onFinish) {
    m_visible = visible;
    if (visible)
        SetObjectActive(true);
    if (m_setCanvasEnableWithVisibility)
        SetCanvasEnable(visible);
    m_containerRTV->SetVisible(visible, true);
    m_bottomContainerRTV->SetVisible(visible, true, 0, onFinish);
}

void InterstitialWarningTopCanvas::ResetToHiddenState() {
    m_containerRTV->SetVisible(false, true);
    m_bottomContainerRTV->SetVisible(false, true);
}

} // namespace Zorvik
