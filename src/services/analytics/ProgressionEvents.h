#pragma once

#include "engine/base/Event.h"
#include "services/analytics/AnalyticsEvent.h"

#include <string>

namespace Zorvik {

enum class ProgressionStatus { Started, Completed, Failed };

/// The events of the player's progress. Their counters are in the save; a call that breaks their order is logged and
/// sends nothing.
class ProgressionEvents : public AnalyticsEvent {
public:
    /// Steps go up by one, each started and then finished. One below the current step is ignored.
    static void TutorialStep(int tutorialIndex, std::string_view tutorialName, ProgressionStatus status);
    /// The same, but starting the current step again is always ignored.
    static void LevelStep(int levelIndex, std::string_view levelName, ProgressionStatus status);
    /// A mission may be started again once it has finished.
    static void MissionStep(const std::string& missionName, ProgressionStatus status);
    /// Each name is sent once per install.
    static void Checkpoint(const std::string& checkpointName);
    static void GameEnded();
    static void GameplayStarted() { onGameplayStarted(); }

    /// Raised after the matching event, with names as they were sent.
    static inline StaticEvent<int, const std::string&, ProgressionStatus> onTutorialStep;
    static inline StaticEvent<int, const std::string&, ProgressionStatus> onLevelStep;
    static inline StaticEvent<const std::string&, ProgressionStatus> onMissionStep;
    static inline StaticEvent<const std::string&> onCheckpoint;
    static inline StaticEvent<> onGameEnded;
    static inline StaticEvent<> onGameplayStarted;
};

} // namespace Zorvik
