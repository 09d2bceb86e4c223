/*
 * Switches a lamp between its off and on looks and counts down the time left, driven by the start,
 * progress and end events of Electricity. The handlers are subscribed on creation, after the lamp
 * has been put in its off state. The last second shown is remembered to spare needless text
 * updates.
 */
#include "screens/electricity/ElectricityUIDisplay.h"

#include "core/settings/GameConfig.h"
#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stations/electricity/Electricity.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

constexpr float kPopDuration = 0.33f;

} // namespace

void ElectricityUIDisplay::Describe(Fields& fields) {
    fields.Required("m_offContainer", m_offContainer);
    fields.Required("m_onContainer", m_onContainer);
    fields.Required("m_fillImage", m_fillImage);
    fields.Required("m_countdownTxt", m_countdownTxt);
    fields.Required("m_countDownRtv", m_countDownRtv);
}

void ElectricityUIDisplay::OnCreate() {
    SetOff();
    Electricity::onElectricityProgress.Add(this, &ElectricityUIDisplay::OnElectricityProgress);
    Electricity::onElectricityStart.Add(this, &ElectricityUIDisplay::SetOn);
    Electricity::onElectricityEnd.Add(this, &ElectricityUIDisplay::SetOff);
}

void ElectricityUIDisplay::SetOff() const {
    m_countDownRtv->SetVisible(false);
    m_onContainer->SetActive(false);
    m_offContainer->SetActive(true);
}

void ElectricityUIDisplay::SetOn() const {
    m_onContainer->SetActive(true);
    m_offContainer->SetActive(false);
    m_countDownRtv->SetVisible(true);
    // The container grows from nothing to full size, and OutBack carries it a little beyond 1
    // before it settles.
    Tween::Scale(m_onContainer->GetTransform(), 1.0f, kPopDuration).From(0.0f).SetEase(Ease::OutBack);
}

void ElectricityUIDisplay::OnElectricityProgress(float remaining) {
    // With a configured duration of 60, 15 seconds left fill a quarter. The clamp covers a
    // remainder below zero or above the configured duration.
    m_fillImage->fillAmount = Clamp01(remaining / GameConfig::current().game.electricityDuration);
    // Rounding up keeps 0.2 seconds on display as 1, so zero appears only when no time is left.
    const float seconds = std::ceil(std::max(remaining, 0.0f));
    // The exchange stores the new value and returns the old one. After 4.9, a progress of 4.1
    // gives 5 again and the text is left alone. The empty optional differs from every number, so
    // the first call writes the text.
    if (std::exchange(m_shownSeconds, seconds) != seconds)
        m_countdownTxt->SetText(MathHelper::TimeDisplay(seconds));
}

} // namespace Zorvik
