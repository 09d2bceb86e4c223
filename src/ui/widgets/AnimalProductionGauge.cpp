/*
 * Drives a small production bar: a fading container, a fill that slides to a fraction, an optional
 * counter text and a striped overlay shown while producing. OnCreate hides the container at once
 * and switches the stripes off, so callers must turn on each of them separately.
 */
#include "ui/widgets/AnimalProductionGauge.h"

#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/visibility/TwoPoseRTV.h"

namespace Zorvik {

void AnimalProductionGauge::Describe(Fields& fields) {
    fields.Required("m_moveFadeRTV", m_moveFadeRTV);
    fields("m_productionCounterText", m_productionCounterText);
    fields.Required("m_gaugeImageTRS", m_gaugeImageTRS);
    fields.Required("m_stripedImageTRS", m_stripedImageTRS);
}

void AnimalProductionGauge::OnCreate() {
    m_moveFadeRTV->SetVisible(false, 0.0f);
    PlayGaugeProducingAnimation(false);
}

void AnimalProductionGauge::ShowGauge(bool visible) {
    m_moveFadeRTV->SetVisible(visible);
}

void AnimalProductionGauge::SetGaugeFillAmount(float fillAmount) {
    constexpr float kFillDuration = 0.15f;
    if (fillAmount <= 0)
        return;
    // An earlier fill may still be moving; killing it leaves one tween in charge of the anchor.
    Tween::KillAll(m_gaugeImageTRS);
    // The fraction becomes the right anchor: 0.25 ends the bar a quarter of the way across its
    // parent. Values above 1 are not clamped here.
    UiTween::AnchorMax(m_gaugeImageTRS, {fillAmount, 1}, kFillDuration);
}

void AnimalProductionGauge::UpdateProductionCounter(std::string_view text) {
    if (m_productionCounterText)
        m_productionCounterText->SetText(text);
}

void AnimalProductionGauge::PlayGaugeProducingAnimation(bool play) {
    m_stripedImageTRS->SetObjectActive(play);
}

} // namespace Zorvik
