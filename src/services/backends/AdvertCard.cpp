/*
 * Runs one advert from fade-in to fade-out. Open takes over the input and starts the countdown,
 * OnUpdate runs it down, and both the close button and the end of the countdown lead to Close.
 * Close gives the input back, reports the result and destroys the card once it has faded.
 */
#include "services/backends/AdvertCard.h"

#include "engine/Essentials.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Zorvik {

void AdvertCard::Describe(Fields& fields) {
    fields("m_duration", m_duration);
    fields("m_fadeDuration", m_fadeDuration);
    fields.Required("m_group", m_group);
    fields.Required("m_posterArea", m_posterArea);
    fields.Required("m_closeButton", m_closeButton);
    fields.Required("m_countdownText", m_countdownText);
    fields.Required("m_countdownRing", m_countdownRing);
    fields.Required("m_rewardHint", m_rewardHint);
    fields.Required("m_posters", m_posters);
}

void AdvertCard::Open(bool isRewarded) {
    GetObject().KeepAcrossScenes();
    Input::Capture(this);
    m_isOpen = true;
    m_timeLeft = m_duration;
    ShowCountdown();

    m_rewardHint->SetActive(isRewarded);
    // The count is shared by all cards, so each opening moves on by one poster: with three
    // posters, counts 0 to 3 show the first, second, third and first again.
    const size_t shown = (*s_shownCount)++;
    for (size_t i = 0; i < m_posters.size(); ++i)
        m_posters[i]->SetActive(i == shown % m_posters.size());
    m_posterArea->onTapped.Add(this, [this] { onClicked(); });
    m_closeButton->onTapped.Add(this, [this] { Close(false); });
    UiTween::Fade(m_group, 1, m_fadeDuration).From(0.0f).SetRealTime();
}

void AdvertCard::OnUpdate() {
    if (!m_isOpen)
        return;
    m_timeLeft -= Time::RealDelta();
    if (m_timeLeft > 0)
        ShowCountdown();
    else
        Close(true);
}

void AdvertCard::ShowCountdown() {
    // Rounded up, so 2.1 seconds left reads as 3 and the last second reads as 1.
    m_countdownText->SetText(std::to_string(int(std::ceil(m_timeLeft))));
    m_countdownRing->fillAmount = m_timeLeft / m_duration;
}

void AdvertCard::Close(bool wasWatched) {
    // A tap on the close button during the fade-out ends here, so onClosed is not raised twice.
    if (!std::exchange(m_isOpen, false))
        return;
    Input::EndCapture(this);
    m_group->blocksRaycasts = false;
    // The fade-in may still be running and would work against the fade-out.
    Tween::KillAll(m_group);
    UiTween::Fade(m_group, 0, m_fadeDuration).SetRealTime().OnComplete({this, [this] { DestroyObject(); }});
    onClosed(wasWatched);
}

} // namespace Zorvik
