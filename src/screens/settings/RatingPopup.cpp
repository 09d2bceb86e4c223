/*
 * Lets the player choose a number of stars and records the choice. Star clicks and the remembered
 * rating both go through SetRate, which recolours the icons and decides whether the rate button
 * can be pressed. Closing and rating both mark the popup as shown and send an event, with a rating
 * of 0 for a close.
 */
#include "screens/settings/RatingPopup.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/platform/Device.h"
#include "engine/ui/RoundedImage.h"
#include "services/analytics/CommonEvents.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {

namespace {

constexpr std::string_view kShowReason = "RatingPopup";
constexpr float kStarGradientRotation = -52;

} // namespace

void RatingPopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_closeBtn", m_closeBtn);
    fields.Required("m_rateBtn", m_rateBtn);
    fields("m_starBtn", m_starBtn);
    fields("m_starIcons", m_starIcons);
    fields("m_lockedStarGradient", m_lockedStarGradient);
    fields("m_unlockedStarGradient", m_unlockedStarGradient);
    fields("m_rate", m_rate);
}

void RatingPopup::OnLoad() {
    // Checked before the buttons are wired, because the loop below reads m_starBtn by index up to
    // kStarCount.
    if (m_starBtn.size() != kStarCount || m_starIcons.size() != kStarCount) {
        Log::Error(this, "RatingPopup : Amount of stars or color changer is not 5");
        return;
    }
    ShowLastRating();
    m_closeBtn->onClick.Add(this, &RatingPopup::OnCloseBtn);
    m_rateBtn->onClick.Add(this, &RatingPopup::OnRateBtn);
    // Stars count from 0 and ratings from 1, so the third button, index 2, sets 3. The index is
    // captured by value because the loop is long over when a click comes.
    for (int star = 0; star < kStarCount; ++star)
        m_starBtn[star]->onClick.Add(this, [this, star] { SetRate(star + 1); });
}

// Each switch of the canvas, on or off, drops a choice that wasn't sent and returns to the stored
// rating.
void RatingPopup::SetCanvasEnable(bool enable) {
    AUIPopup::SetCanvasEnable(enable);
    ShowLastRating();
}

void RatingPopup::ShowLastRating() {
    const int last = gameData().meta.lastRatingValue;
    // A stored value of 0 counts as no rating yet and gives the default.
    SetRate(last > 0 ? last : GameConfig::current().meta.defaultRatingValue);
}

void RatingPopup::SetRate(int amount) {
    // Out-of-range amounts are pulled in, so 7 becomes 5 and -1 becomes 0. At 0 the rate button is
    // locked.
    m_rate = std::clamp(amount, 0, kStarCount);
    for (int star = 0; star < std::ssize(m_starIcons); ++star) {
        GradientFill& fill = m_starIcons[star]->gradient;
        fill.enabled = true;
        fill.shape = GradientShape::Linear;
        fill.rotation = kStarGradientRotation;
        fill.colors = star < m_rate ? m_lockedStarGradient : m_unlockedStarGradient;
    }
    m_rateBtn->SetIsInteractable(amount > 0);
}

void RatingPopup::OnCloseBtn() {
    gameData().meta.ratingPopupWasShown = true;
    CommonEvents::RateUs(kShowReason, 0);
    Close();
}

void RatingPopup::OnRateBtn() {
    // Stored before Close, so that ShowLastRating brings back this rating from now on.
    gameData().meta.lastRatingValue = m_rate;
    gameData().meta.ratingPopupWasShown = true;
    CommonEvents::RateUs(kShowReason, m_rate);
    const GameConfig::Meta& settings = GameConfig::current().meta;
    // Only a rating at or above the configured minimum opens the store link; a lower one is stored
    // and reported all the same.
    if (m_rate >= settings.minRateForStoreRedirection)
        Device::Get().OpenLink(settings.androidStoreLink);
    Close();
}

} // namespace Zorvik
