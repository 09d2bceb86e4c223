/*
 * Sends the events about worlds, animals and the water wheel, and closes a quest's tutorial steps
 * when its world is left early. EnterWorld and SkipMissions depend on the save: the first compares
 * with the last world entered, the second starts from the current tutorial step.
 */
#include "services/analytics/DustmeadowEvents.h"

#include "core/save/GameDatas.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ProgressionEvents.h"

namespace Zorvik {

void DustmeadowEvents::EnterWorld(const std::string& worldName, int worldIndex) {
    GameDatas::Events& events = GameDatas::current().events;
    // Only the last world is remembered, so going from one world to another and back sends three
    // events.
    if (events.hasEnteredLocation && events.worldName == worldName && events.worldIndex == worldIndex)
        return;
    events.hasEnteredLocation = true;
    events.worldName = worldName;
    events.worldIndex = worldIndex;
    AnalyticsManager::SendEvent("enter_world", {{"world_name", worldName}, {"world_index", worldIndex}});
}

void DustmeadowEvents::CatchAnimal(std::string animalType) {
    constexpr std::string_view kDropped = "Currency";
    // A name without the word is sent as it is.
    if (const size_t start = animalType.find(kDropped); start != std::string::npos)
        animalType.erase(start, kDropped.size());
    AnalyticsManager::SendEvent("catch_animal", {{"animal_type", animalType}});
}

void DustmeadowEvents::IncubatorSpawnedAnimal(const std::string& animalType) {
    AnalyticsManager::SendEvent("incubator_spawned_animal", {{"animal_type", animalType}});
}

void DustmeadowEvents::WaterWheelBoostActivation() {
    AnalyticsManager::SendEvent("water_wheel_boost");
}

void DustmeadowEvents::WaterWheelProduction(const OrderedMap<CurrencyType, int>& production) {
    EventParameters parameters;
    // Each currency becomes a parameter of its own, keyed by its enum name.
    for (const auto& [type, amount] : production)
        parameters.Add(EnumName(type), amount);
    AnalyticsManager::SendEvent("water_wheel_production", std::move(parameters));
}

void DustmeadowEvents::SkipMissions(std::span<const std::string> missionTitles, int indexOffset) {
    const GameDatas::Events& events = GameDatas::current().events;
    // Copied, because the TutorialStep calls below move the counter in the save.
    const int lastStep = events.currentTutorialStep;
    const int endStep = indexOffset + int(missionTitles.size());
    // The current step must lie within this quest, which also keeps the title index in range. With
    // offset 10 and four titles, steps 10 to 13 pass; with no titles, nothing does.
    if (lastStep < indexOffset || lastStep >= endStep)
        return;

    const auto report = [&](int step, ProgressionStatus status) {
        ProgressionEvents::TutorialStep(step, missionTitles[step - indexOffset], status);
    };
    AnalyticsManager::SendEvent("missions_skipped", {{"last_mission_index", lastStep}});
    // An open step has to be completed first, since ProgressionEvents refuses to start another
    // while one is open. If step 11 of 10 to 13 is open, this completes 11, and the loop starts
    // and completes 12 and then 13.
    if (events.isInTutorialStep)
        report(lastStep, ProgressionStatus::Completed);
    for (int step = lastStep + 1; step < endStep; ++step) {
        report(step, ProgressionStatus::Started);
        report(step, ProgressionStatus::Completed);
    }
}

} // namespace Zorvik
