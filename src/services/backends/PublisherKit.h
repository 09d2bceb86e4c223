#pragma once

#include "engine/base/Event.h"
#include "services/analytics/EventParameters.h"

namespace Zorvik {

class AdvertCard;
class SceneObject;

/// One kind of advert in the publisher's kit. Every request is answered on a later frame.
class AdvertSlot : public Object {
public:
    enum class Outcome { Succeeds, Fails, Throws };

    bool IsAvailable() const { return m_isLoaded; }

    /// Raised with whether there is an advert to show now.
    Event<bool> onLoadEnded;
    Event<> onClicked;

    /// For trying out a network that misbehaves: what the next requests do, and how many loads were asked for.
    Outcome loadOutcome = Outcome::Succeeds;
    Outcome showOutcome = Outcome::Succeeds;
    int loadCount = 0;

protected:
    void RequestLoad();
    /// Whether a request to show is to go ahead.
    bool AcceptShow() const;

    bool m_isLoaded = false;
};

/// Interstitials or rewarded videos. A show uses the loaded advert up, and ends in one onShowFailed or one onClosed.
class FullScreenAdvertSlot : public AdvertSlot {
public:
    explicit FullScreenAdvertSlot(bool isRewarded) : m_isRewarded(isRewarded) {}

    void Load(std::string_view placementId);
    void Show(std::string_view placementName);

    Event<> onShowFailed;
    /// Just before onClosed, for a rewarded video that was watched to its end.
    Event<> onRewardGranted;
    Event<> onClosed;

private:
    void OnCardClosed(bool wasWatched);

    bool m_isRewarded;
    Ref<AdvertCard> m_card;
};

/// The strip along one edge of the screen.
class BannerSlot : public AdvertSlot {
public:
    enum class Position { Top, Bottom };

    void SetPosition(Position position) { m_position = position; }
    void Load(Position position);
    void Show();

    /// A tap on the banner brought up what it advertises.
    Event<> onScreenPresented;

private:
    void OnTapped() const;

    Position m_position = Position::Bottom;
    Ref<SceneObject> m_banner;
};

/// The publisher's kit for adverts, analytics and consent. Ours is local: it shows cards of our own and writes to the
/// journal. It initialises by itself, a frame after anybody first asks for it.
class PublisherKit : public Object {
public:
    PublisherKit();

    static PublisherKit& Get();

    bool isInitialized() const { return m_isInitialized; }
    /// The kit collects nothing, so it has no terms to hold the player to.
    bool areTermsAccepted() const { return m_isInitialized; }

    /// Reports a custom event, or one of the kit's own such as "level_started".
    void Report(std::string_view name, const EventParameters& parameters = {}) const;

    Event<> onInitialized;
    FullScreenAdvertSlot interstitial{false};
    FullScreenAdvertSlot rewardedVideo{true};
    BannerSlot banner;

private:
    void Initialize();

    bool m_isInitialized = false;
};

} // namespace Zorvik
