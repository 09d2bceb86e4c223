/*
 * Simulates an advert network: loads and failed shows are answered through AnswerLater instead of
 * inside the call, and a successful show puts up a card or banner made from a content template.
 * Both kinds of slot go through RequestLoad and AcceptShow, where the public outcome fields decide
 * whether a request succeeds, fails or throws. What the player does with the card or banner comes
 * back as events of the slot.
 */
#include "services/backends/PublisherKit.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/ui/RectTransform.h"
#include "services/backends/AdvertCard.h"
#include "services/backends/AnalyticsJournal.h"
#include "services/backends/AnswerLater.h"

#include <stdexcept>

namespace Zorvik {

namespace {

constexpr std::string_view kCardTemplate = "services/advert_card";
constexpr std::string_view kBannerTemplate = "services/advert_banner";

} // namespace

void AdvertSlot::RequestLoad() {
    // Counted before the throw, so refused requests are included.
    ++loadCount;
    if (loadOutcome == Outcome::Throws)
        throw std::runtime_error("The advert network refused to load.");
    AnswerLater({this, [this] {
                     // The outcome is read again when the answer comes, so a change made in
                     // between counts. A failed load also clears an advert loaded earlier.
                     m_isLoaded = loadOutcome == Outcome::Succeeds;
                     onLoadEnded(m_isLoaded);
                 }});
}

bool AdvertSlot::AcceptShow() const {
    if (showOutcome == Outcome::Throws)
        throw std::runtime_error("The advert network refused to show.");
    return m_isLoaded && showOutcome == Outcome::Succeeds;
}

void FullScreenAdvertSlot::Load(std::string_view) {
    RequestLoad();
}

void FullScreenAdvertSlot::Show(std::string_view placementName) {
    const Ref<AdvertCard> original = AcceptShow() && !m_card ? Content::Get().Load<AdvertCard>(kCardTemplate) : nullptr;
    // The advert is used up even when the show fails, as it does while a card is still open. If
    // AcceptShow throws, this line is not reached and the advert stays loaded.
    m_isLoaded = false;
    if (!original) {
        AnswerLater({this, [this] { onShowFailed(); }});
        return;
    }
    m_card = Instantiate(original);
    m_card->onClicked.Add(this, [this] { onClicked(); });
    m_card->onClosed.Add(this, &FullScreenAdvertSlot::OnCardClosed);
    m_card->Open(m_isRewarded);
    PublisherKit::Get().Report("advert_shown", {{"placement", std::string(placementName)}, {"rewarded", m_isRewarded}});
}

void FullScreenAdvertSlot::OnCardClosed(bool wasWatched) {
    // Cleared before the events are raised, because Show fails while a card is set and a handler
    // may want to show the next advert.
    m_card = nullptr;
    if (m_isRewarded && wasWatched)
        onRewardGranted();
    onClosed();
}

void BannerSlot::Load(Position position) {
    SetPosition(position);
    RequestLoad();
}

void BannerSlot::Show() {
    if (!AcceptShow() || m_banner)
        return;
    m_banner = Instantiate(Content::Get().Load<SceneObject>(kBannerTemplate));
    m_banner->KeepAcrossScenes();

    const Ref<TapArea> strip = m_banner->GetComponentInChildren<TapArea>();
    // Top gives (0.5, 1) and Bottom (0.5, 0). The same point serves as anchor and pivot, which
    // keeps the strip centred and inside its edge. The position is read only here, so SetPosition
    // does not move a banner that is already up.
    const Vec2 edge(0.5f, m_position == Position::Top ? 1 : 0);
    strip->GetRect().SetAnchors(edge, edge);
    strip->GetRect().SetPivot(edge);
    strip->onTapped.Add(this, &BannerSlot::OnTapped);
}

void BannerSlot::OnTapped() const {
    onClicked();
    onScreenPresented();
}

PublisherKit::PublisherKit() {
    AnswerLater({this, &PublisherKit::Initialize});
}

PublisherKit& PublisherKit::Get() {
    return Engine::Get().System<PublisherKit>();
}

void PublisherKit::Report(std::string_view name, const EventParameters& parameters) const {
    AnalyticsJournal::Get().Write("publisher", name, parameters);
}

void PublisherKit::Initialize() {
    // Set before the event, so that a listener that asks isInitialized gets true.
    m_isInitialized = true;
    onInitialized();
}

} // namespace Zorvik
