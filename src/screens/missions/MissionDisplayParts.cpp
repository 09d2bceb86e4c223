/*
 * Fills the parts of the mission card: title, picture, rewards and gauge. Each part sets itself up
 * in Init and leaves its content alone while the card is frozen, so a finished mission stays on
 * show. The gauge also follows progress, tweening from its present fill to the new share. When the
 * tween that reaches the target ends, the gauge reports completion through the display controller
 * and then freezes the card.
 */
#include "screens/missions/MissionDisplayParts.h"

#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyDisplayHandler.h"

namespace Zorvik {

void MissionDisplayTitle::Describe(Fields& fields) {
    fields.Required("m_txt", m_txt);
}

void MissionDisplayTitle::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    if (!UpdateFrozen())
        m_txt->SetText(Info().title());
}

void MissionDisplayIcon::Describe(Fields& fields) {
    fields("m_background", m_background);
    fields("m_contextIconImg", m_contextIconImg);
    fields("m_contextIconOutlineImg", m_contextIconOutlineImg);
}

void MissionDisplayIcon::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    if (UpdateFrozen())
        return;
    // Both the image and the mission's sprite are optional; if either is absent, the picture stays
    // as it is.
    if (m_contextIconOutlineImg && Info().contextOutline())
        m_contextIconOutlineImg->sprite = Info().contextOutline();
    if (m_contextIconImg && Info().contextIcon())
        m_contextIconImg->sprite = Info().contextIcon();
}

void MissionDisplayRewards::Describe(Fields& fields) {
    fields("m_currencyDisplaysArray", m_currencyDisplaysArray);
    fields("m_activeGOsWhenRewardsAvailable", m_activeGOsWhenRewardsAvailable);
}

void MissionDisplayRewards::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    if (UpdateFrozen())
        return;
    const CurrencyTable& rewards = Info().rewards.currencyRewards;
    ObjectsExtensions::SetActive(m_activeGOsWhenRewardsAvailable, !rewards.empty());
    // The iterator advances along with the counters. With two rewards and three counters, the
    // third counter is switched off; with more rewards than counters, the surplus is not shown.
    auto reward = rewards.begin();
    for (const Ref<CurrencyDisplay>& counter : m_currencyDisplaysArray) {
        counter->SetObjectActive(reward != rewards.end());
        if (reward == rewards.end())
            continue;
        const auto& [currency, amount] = *reward++;
        counter->SetCurrencyTypeAndUpdateIcons(currency);
        counter->SetValueInstant(float(amount), true, CurrencyDisplayHandler::kWholeNumber);
    }
}

void MisisonDisplayProgression::Describe(Fields& fields) {
    fields("m_completiontxt", m_completiontxt);
    fields("m_textBounceOnUpdate", m_textBounceOnUpdate);
    fields.Required("m_gaugeGO", m_gaugeGO);
    fields.Required("m_gaugeRectAnimation", m_gaugeRectAnimation);
    fields.Required("m_fillImage", m_fillImage);
    fields("m_onlyActiveWhenFullGOArray", m_onlyActiveWhenFullGOArray);
}

void MisisonDisplayProgression::Init(MissionDisplayController& display) {
    MissionDisplayComponent::Init(display);
    if (UpdateFrozen())
        return;
    // This hands the moment of completion to the gauge: the call comes from OnFilled, after the
    // fill has played, and not when the last progress arrives.
    display.onMissionProgressCompleted = {&display, &MissionDisplayController::OnMissionProgressCompleted};
    if (m_completiontxt) {
        m_completiontxt->animateOnUpdate = m_textBounceOnUpdate;
        m_completiontxt->defaultSuffix = fmt::format("/{}", CurrentMissionData().targetValue);
    }
    m_gaugeGO->SetActive(true);
    // A fill still running from before would write its own share over the zero set next.
    m_progressTween.Kill();
    ShowProgress(0);
    ObjectsExtensions::SetActive(m_onlyActiveWhenFullGOArray, false);
    m_missionAlreadyCompleted = false;
}

void MisisonDisplayProgression::OnUpdateMissionProgression(const MissionData& data) {
    // Once the target has been reached, further updates are ignored until the next Init, so they
    // cannot replace the final fill and lose its completion call.
    if (m_missionAlreadyCompleted || UpdateFrozen())
        return;
    m_missionAlreadyCompleted = data.current >= CurrentMissionData().targetValue;
    const MissionControllerSettings& settings = Controller().settings;
    // Starting from the fill on screen lets a new tween carry on where an interrupted one stopped,
    // without a jump.
    const float from = m_fillImage->fillAmount;
    // The time is proportional to the distance: going from 0.2 to 0.6 takes 0.4 of the total
    // duration. A target of 1 is filled in a single step and has a duration of its own.
    const float duration = data.targetValue > 1 ? (data.progress() - from) * settings.gaugeFillTotalDuration()
                                                : settings.gaugeFillUniqueDuration();
    m_progressTween.Kill();
    m_progressTween = Tween::Value(this, from, data.progress(), duration, [this](float share) { ShowProgress(share); })
                          .SetEase(Ease::OutSine)
                          .SetRealTime();
    if (m_missionAlreadyCompleted)
        m_progressTween.OnComplete({this, &MisisonDisplayProgression::OnFilled});
}

// The count is derived from the share, so it moves together with the bar: a share of 0.5 with a
// target of 10 shows 5.
void MisisonDisplayProgression::ShowProgress(float share) const {
    m_fillImage->fillAmount = share;
    if (m_completiontxt)
        m_completiontxt->SetValueInstant(float(CurrentMissionData().targetValue) * share);
}

void MisisonDisplayProgression::OnFilled() const {
    m_gaugeRectAnimation->DoPunchScale();
    ObjectsExtensions::SetActive(m_onlyActiveWhenFullGOArray, true);
    m_displayController->onMissionProgressCompleted();
    // From here on, Init and progress updates leave the gauge as it is until the card is unfrozen.
    m_displayController->FreezeUpdate(true);
}

} // namespace Zorvik
