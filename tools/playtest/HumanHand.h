#pragma once

#include "playtest/Eyes.h"
#include "playtest/Farmhand.h"

#include <nlohmann/json.hpp>

namespace Zorvik {

class MissionController;
class NavigationSurface;
class ZorvikButton;

/// Plays as a person holding the phone would: it taps anywhere on what it means to press, walks with the stick to any
/// point of a marking, follows what the guidance shows, and takes a moment to react. It sees only what is drawn.
/// While it works the farm by itself it leans on the farmhand, and that time is counted.
class HumanHand final : public Aim, public Stance {
public:
    /// Marks the time in which it works without guidance.
    class Alone {
    public:
        explicit Alone(HumanHand* hand) : m_hand(hand) {
            if (m_hand)
                ++m_hand->m_aloneDepth;
        }
        ~Alone() {
            if (m_hand)
                --m_hand->m_aloneDepth;
        }
        Alone(const Alone&) = delete;
        Alone& operator=(const Alone&) = delete;

    private:
        HumanHand* m_hand;
    };

    HumanHand(Fingers& fingers, Farmhand& farmhand, uint64_t seed);

    std::optional<Vec2> PointOn(const SceneObject& object) override;
    double Moment() override;
    void OnTapBegin(const SceneObject& object) override;
    void OnTapEnd() override;
    Vec3 Sway(Vec3 direction) override;

    std::optional<Vec3> SpotAt(const Transform& place) override;
    bool IsWorthStaying() override;
    bool KeepsToTheWay(const NavigationPath& way) override;
    NavigationPath FindWay(Vec3 from, Vec3 to) override;

    /// After every frame in a world: keeps the figures.
    void Watch(double now);
    /// Presses what the pointing hand points at.
    void TapHand();
    /// Goes where the guidance shows, for a moment; false if it shows nothing that can be done now.
    bool FollowGuidance(const MissionController& quest);
    /// Reads a new mission's card in the middle of the screen and now and then taps it as it leaves for its corner.
    void ReadNewCard();
    /// Now and then, right after a hire, puts the window away and taps the card to see what comes next; true if it
    /// looked.
    bool LookUpAfterHire();
    /// Adds the hand's own figures to a report.
    void Report(nlohmann::ordered_json& figures) const;

private:
    struct Spot {
        Eyes::Marking marking;
        Vec3 point;
    };

    bool StandOn(const Eyes::Marking& marking);
    /// Presses a button standing in the world near a place, if one can be seen; false if none.
    bool TapWorldButtonNear(Vec3 place);
    /// A fresh point of the marking, unless the farmer already stands on the one drawn for it.
    Vec3 ChooseSpot(const Eyes::Marking& marking);
    /// What changes when something happens: goods, missions, purchases, a till's sales.
    uint64_t Happenings() const;
    /// What changes when the game moves on: purchases, missions, what they need, and the bills earned while saving.
    uint64_t Progress() const;

    Fingers& m_fingers;
    Farmhand& m_farmhand;
    RandomStream m_chance;
    int m_aloneDepth = 0;

    std::optional<Spot> m_spot;
    bool m_wantsNewSpot = false;
    /// Until when it stands at its spot to use it.
    double m_usingUntil = -1;
    double m_idleOnSpot = 0;
    int m_nudges = 0;
    /// A marking where standing did nothing is left alone for a while.
    double m_patientAgainAt = 0;

    Ref<ZorvikButton> m_tapped;
    /// When it last hired a helper, and for which mission; negative once it has looked up since.
    double m_hiredAt = -1;
    uintptr_t m_hiredFor = 0;
    Vec2 m_tappedAt{};
    /// Degrees by which the finger drifts off the way it means.
    float m_drift = 0;

    double m_lastNow = -1;
    Vec3 m_lastFeet{};
    double m_pushedFor = 0;
    uint64_t m_lastHappenings = 0;
    uint64_t m_lastPurse = 0;
    double m_lastHappening = 0;
    uint64_t m_lastProgress = 0;
    double m_progressAt = 0;
    double m_idleStreak = 0;
    double m_blockedStreak = 0;
    /// The ground as it is seen, and of which world and which of its changes.
    std::unique_ptr<NavigationMesh> m_ground;
    Ref<NavigationSurface> m_groundOf;
    int m_groundRevision = -1;
    /// Held up, it goes round by the way until then.
    double m_roundUntil = -1;

    int m_missedTaps = 0;
    double m_stoodIdle = 0;
    double m_blocked = 0;
    /// Nothing drawn shows a place that can serve the mission.
    double m_unguided = 0;
    /// The span without guidance that goes on, and what was seen as it began.
    double m_unguidedStreak = 0;
    std::string m_unguidedWhy;
    /// It leans on the farmhand.
    double m_leaning = 0;
    double m_longestWithoutProgress = 0;
};

} // namespace Zorvik
