/*
 * Sells a hire at a fixed price or for a video, and plays the same animation for both.
 * OnClickHireBtn pays and goes straight to PlayPurchase, while the video path gets there through
 * OnVideoEnded. Clicks are blocked through onSetCanClickAction at the start and released when the
 * animation ends or the video brings no reward.
 */
#include "screens/upgrades/UpgradeHireContainer.h"

#include "core/economy/Currency.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/VideoOffer.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

namespace {

constexpr float kCheerDuration = 1;
constexpr float kAbsenceDuration = 0.4f;

} // namespace

void UpgradeHireContainer::Describe(Fields& fields) {
    fields.Required("m_hiddenHelperRtv", m_hiddenHelperRtv);
    fields.Required("m_visibleHelperRtv", m_visibleHelperRtv);
    fields.Required("m_hireBtn", m_hireBtn);
    fields.Required("m_hireRVBtn", m_hireRVBtn);
    fields.Required("m_iconAnimation", m_iconAnimation);
    fields.Required("m_buyFX", m_buyFX);
}

void UpgradeHireContainer::OnCreate() {
    m_hireBtn->onClick.Add(this, &UpgradeHireContainer::OnClickHireBtn);
    m_hireRVBtn->onClick.Add(this, &UpgradeHireContainer::OnClickHireRVBtn);
    GameDatas::onCurrencyChanged.Add(this, &UpgradeHireContainer::ShowFittingButton);
}

bool UpgradeHireContainer::CanPay() const {
    return GameDatas::current().mainCurrency() >= m_price;
}

// Runs at each enable with durations of 0, so the helper stands in view from the first frame.
void UpgradeHireContainer::UpdateStatus() {
    SetPrice();
    m_visibleHelperRtv->SetVisible(true, 0.0f);
    m_hiddenHelperRtv->SetVisible(false, 0.0f);
}

void UpgradeHireContainer::SetPrice() {
    ShowFittingButton();
    m_hireBtn->SetCurrencyInstant(float(m_price));
}

// Follows each change of currency. At a price of 5, a balance of 5 picks the money button and a
// balance of 4 the video button.
void UpgradeHireContainer::ShowFittingButton() const {
    if (CanPay())
        ZorvikButton::ShowInPlaceOf(*m_hireBtn, *m_hireRVBtn);
    else
        ZorvikButton::ShowInPlaceOf(*m_hireRVBtn, *m_hireBtn);
}

void UpgradeHireContainer::OnClickHireBtn() {
    if (!CanPay())
        return;
    GameDatas::current().RemoveCurrency(Currency::CurrentWorldMoney(), m_price, FeedbackFlags::Haptic);
    PlayPurchase();
}

void UpgradeHireContainer::OnClickHireRVBtn() {
    // Blocked before the video is offered. OnVideoEnded releases the clicks itself only without a
    // reward; otherwise PurchaseAnimation does so at its end.
    onSetCanClickAction(false);
    TakeVideoOffer(*m_hireRVBtn, {this, &UpgradeHireContainer::OnVideoEnded}, "hireHelper_RV");
}

void UpgradeHireContainer::OnVideoEnded(RewardedVideoEvent result) {
    if (result == RewardedVideoEvent::Rewarded)
        PlayPurchase();
    else
        onSetCanClickAction(true);
}

void UpgradeHireContainer::PlayPurchase() {
    ApplicationManager::RequestSave();
    // The clicks must be released even if the object is switched off meanwhile.
    Engine::Get().Routines().Start(this, PurchaseAnimation());
}

Routine UpgradeHireContainer::PurchaseAnimation() {
    // The first block on the money path, and a repeat on the video path.
    onSetCanClickAction(false);
    m_iconAnimation->DoPunchScale();
    m_buyFX->Restart();
    co_await Seconds(kCheerDuration);
    m_visibleHelperRtv->SetVisible(false);
    co_await Seconds(kAbsenceDuration);
    // Price and button are refreshed while the helper is away, about 1 s after the start, so the
    // change is not seen on a standing offer.
    SetPrice();
    m_visibleHelperRtv->SetVisible(true);
    onSetCanClickAction(true);
}

} // namespace Zorvik
