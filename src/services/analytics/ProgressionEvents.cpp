/*
 * Checks each progress report against the counters in the save, sends the event if the order is
 * right, and then tells the listeners. Tutorial and level steps share StepCounter and SendStep,
 * and differ only in their counters and in how a repeated start is treated. Missions and
 * checkpoints are kept as sets of names instead. The save is changed before the event goes out,
 * and a refused report changes nothing.
 */
#include "services/analytics/ProgressionEvents.h"

#include "core/save/GameDatas.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/base/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace Zorvik {

using ObjectsExtensions::FormatAsEventParameter;

namespace {

/// A run of numbered steps, with its place in the save.
struct StepCounter {
    bool Start(int index) const;
    bool Finish(int index) const;

    /// "tutorial" or "level".
    std::string_view kind;
    // Both references point into the save, so Start and Finish change it directly even though they
    // are const.
    int& current;
    bool& isOpen;
    /// Goes at the end of the errors about a step that is or is not in progress.
    std::string detail{};
};

// Opens a step and makes it the current one. While a step is open every start is refused, but
// starting the same step again is not logged.
bool StepCounter::Start(int index) const {
    if (isOpen) {
        if (index != current)
            Log::Error("A {} step has been started while another one is still in progress. This is not allowed. "
                       "Please check your code.{}",
                       kind, detail);
        return false;
    }
    // A negative current means that no step has been started yet, so the first may have any
    // number. After step 4 only step 5 is accepted.
    if (current >= 0 && index - 1 != current) {
        Log::Error("Tried to start {0} #{1} but previous {0} was #{2}", kind, index, current);
        return false;
    }
    isOpen = true;
    current = index;
    return true;
}

bool StepCounter::Finish(int index) const {
    if (!isOpen) {
        Log::Error("A {0} step has been completed while no {0} step was in progress. This is not allowed. "
                   "Please check your code.{1}",
                   kind, detail);
        return false;
    }
    if (index != current) {
        Log::Error("Tried to finish {0} #{1} but current {0} is #{2}", kind, index, current);
        return false;
    }
    // The number stays as it was, because the next Start compares with it.
    isOpen = false;
    return true;
}

// Completed and Failed both close the step, so the next one may start after either.
void SendStep(const StepCounter& counter, const std::string& eventName,
              const Event<int, const std::string&, ProgressionStatus>& onSent, int index, std::string_view name,
              ProgressionStatus status) {
    // Older steps are dropped without an error, and this test must come before Start and Finish,
    // which would log them.
    if (index < counter.current ||
        !(status == ProgressionStatus::Started ? counter.Start(index) : counter.Finish(index)))
        return;
    // The number goes in front of the formatted name, so step 3 is sent with a name that begins
    // with "3_".
    const std::string stepName = fmt::format("{}_{}", index, FormatAsEventParameter(name));
    AnalyticsManager::SendEvent(eventName,
                                {{"stepIndex", index}, {"stepName", stepName}, {"stepStatus", EnumName(status)}});
    onSent(index, stepName, status);
}

} // namespace

void ProgressionEvents::TutorialStep(int tutorialIndex, std::string_view tutorialName, ProgressionStatus status) {
    GameDatas::Events& events = GameDatas::current().events;
    const StepCounter counter{"tutorial", events.currentTutorialStep, events.isInTutorialStep};
    SendStep(counter, "TutorialStep", onTutorialStep, tutorialIndex, tutorialName, status);
}

void ProgressionEvents::LevelStep(int levelIndex, std::string_view levelName, ProgressionStatus status) {
    GameDatas::Events& events = GameDatas::current().events;
    // Without this, starting a level again after it has finished or failed would be logged as a
    // break in the order.
    if (status == ProgressionStatus::Started && levelIndex == events.currentLevelStep)
        return;
    // The detail holds the reported index and then the current one, as they were before the step
    // is handled.
    const StepCounter counter{"level", events.currentLevelStep, events.isInLevelStep,
                              fmt::format(" ({} - {})", levelIndex, events.currentLevelStep)};
    SendStep(counter, "LevelStep", onLevelStep, levelIndex, levelName, status);
}

void ProgressionEvents::MissionStep(const std::string& missionName, ProgressionStatus status) {
    auto& missions = GameDatas::current().events.currentMissions;
    if (status == ProgressionStatus::Started) {
        // The set holds the raw name, and the formatted one is only for sending, so start and
        // finish must pass the same raw name.
        missions.Add(missionName);
    } else if (!missions.Remove(missionName)) {
        Log::Error("Tried to finish mission {} but it was not started.", missionName);
        return;
    }
    const std::string sentName = FormatAsEventParameter(missionName);
    AnalyticsManager::SendEvent("Mission", {{"missionName", sentName}, {"missionStatus", EnumName(status)}});
    onMissionStep(sentName, status);
}

void ProgressionEvents::Checkpoint(const std::string& checkpointName) {
    if (checkpointName.empty()) {
        Log::Error("Tried to set a checkpoint with a null name.");
        return;
    }
    // Add both tests and records the name, so a repeated checkpoint stops here.
    if (!GameDatas::current().events.checkpointsDone.Add(checkpointName)) {
        Log::Error("Tried to set checkpoint {} but it was already done.", checkpointName);
        return;
    }
    const std::string sentName = FormatAsEventParameter(checkpointName);
    AnalyticsManager::SendEvent("Checkpoint", {{"checkpointName", sentName}});
    onCheckpoint(sentName);
}

void ProgressionEvents::GameEnded() {
    AnalyticsManager::SendEvent("GameEnded");
    onGameEnded();
}

} // namespace Zorvik
