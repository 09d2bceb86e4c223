#pragma once

#include "playtest/Commands.h"
#include "playtest/Farmhand.h"
#include "playtest/HumanHand.h"
#include "playtest/LayoutAudit.h"

namespace Zorvik {

class AUIPopup;
class MissionController;
class WorldMapPanel;

/// Plays as a patient player would: answers the windows, follows the missions, and works for what they cost. It reads
/// the game freely, but acts only through its Fingers, and never watches a rewarded video.
class Bot {
public:
    Bot(Session& session, PlayOptions options);

    /// Until the missions asked for are done, or it is stuck, or the time is up. Then it quits the game.
    Report Play();
    /// In a running game, and whatever the mission is: answers the windows, then runs an errand. False if something
    /// broke it off.
    bool RunErrand(const std::function<void(Farmhand&)>& errand);

private:
    /// Thrown by a frame to break an errand off.
    struct Rethink {};
    struct Stuck {
        std::string why;
    };
    struct WorldFigures {
        double seconds = 0;
        float completion = 0;
    };
    /// What an errand takes for granted.
    struct Situation {
        ObjectId map;
        const void* mission = nullptr;
        bool isInProgress = false;
        bool isNeedMet = false;
        ObjectId target;
        bool isScreenCovered = false;

        static Situation Now();
        bool operator==(const Situation&) const = default;
    };

    void Frame();
    void Observe();
    bool HasRunOutOfPatience();
    void MeasureCompletion();
    void Think();
    bool AnswerScreens();
    void AnswerPopup(AUIPopup& popup);
    void AnswerWorldMap(WorldMapPanel& map);
    void TapMapButton();
    void Pursue(MissionController& quest);
    void WatchTheCamera(double now);
    /// Draws a picture and reads it. One taken in motion is read as such, and kept only if a fault is found in it.
    void Shoot(const std::string& subject, bool isInMotion = false);
    bool IsFinished() const;
    Report MakeReport() const;

    Session& m_session;
    PlayOptions m_options;
    Fingers m_fingers;
    Farmhand m_farmhand;
    /// Absent for the bot's own exact hand.
    std::unique_ptr<HumanHand> m_human;
    /// What the human hand last took in.
    std::optional<Situation> m_seen;
    /// Set while an errand runs.
    std::optional<Situation> m_assumed;
    std::string m_errand;
    double m_nextRestart;
    bool m_isFollowingMissions = false;

    int m_missionsDone = -1;
    int m_missionsTotal = 0;
    std::string m_missionTitle;
    double m_lastMissionEnd = 0;
    double m_lastSaving = 0;
    uint64_t m_purse = 0;
    double m_longestMission = 0;
    std::optional<double> m_firstSale;
    std::vector<WorldFigures> m_worlds;
    int m_shotCount = 0;
    /// Found in the pictures.
    int m_layoutFaults = 0;
    /// What to draw a picture of, and when.
    std::vector<std::pair<double, std::string>> m_dueShots;
    std::string m_lastWindow;
    int m_lastHands = 0;
    /// Where the camera was a frame ago, when the next run of pictures in motion is due, and the frames left of one.
    Vec3 m_cameraAt{0};
    double m_nextMotionShot = 0;
    int m_motionFrames = 0;
    Overhangs m_overhangs;
    int m_overhangsDrawnIn = -2;
};

} // namespace Zorvik
