/*
 * Holds a fixed table that pairs the names of event operations with a type, a description and an
 * expected number of uses, and hands it out as a read-only view. The operations are named by text
 * alone, so the compiler does not tie an entry to the function it names: after a rename, the
 * string here has to be changed by hand.
 */
#include "services/analytics/AnalyticsEvent.h"

namespace Zorvik {

namespace {

using enum AnalyticsEventType;

// An entry that leaves out the last value gets minimumReferences = 1. VideoAdsWatch and
// LevelFinish state 2, so two places are expected to send them.
constexpr AnalyticsEventAttribute kAttributes[] = {
    {"CommonEvents::VideoAdsAvailable", Mandatory, "Request to watch an ad event"},
    {"CommonEvents::VideoAdsStarted", Mandatory, "Started to watch an ad event, if the ad was ready to show"},
    {"CommonEvents::VideoAdsWatch", Mandatory, "Watched the video ad", 2},
    {"CommonEvents::LevelFinish", Optional, "Called when a level finished", 2},
    {"CommonEvents::LevelUp", Optional, "Called when the user's level increased"},
    {"CommonEvents::SkinUnlocked", Optional, "Called when a skin has been unlocked"},
    {"CommonEvents::RateUs", Optional, "Called when the user rated the app"},
    {"ProgressionEvents::TutorialStep", Mandatory, "Sent when a LINEAR tutorial step is done."},
    {"ProgressionEvents::LevelStep", Optional, "Sent when a LINEAR level step is done."},
    {"ProgressionEvents::MissionStep", Optional, "Sent when a mission step occurs. Missions can be repeatable."},
    {"ProgressionEvents::Checkpoint", Optional, "Sent when a non-repeatable progression event occurs."},
    {"DustmeadowEvents::EnterWorld", Mandatory, "When the player enters a world/location"},
    {"DustmeadowEvents::CatchAnimal", Mandatory, "When the player catch an animal"},
    {"DustmeadowEvents::IncubatorSpawnedAnimal", Mandatory, "When the player catch an animal"},
    {"DustmeadowEvents::WaterWheelBoostActivation", Mandatory, "When the waterwheel boost is turned on"},
    {"DustmeadowEvents::WaterWheelProduction", Mandatory, "When the waterwheel boost is turned on"},
    {"DustmeadowEvents::SkipMissions", Mandatory,
     "When the player changed world without finishing all previous missions"},
};

} // namespace

// The span points at an array with static storage, so callers may keep it as long as the program
// runs.
std::span<const AnalyticsEventAttribute> AnalyticsEvent::Attributes() {
    return kAttributes;
}

} // namespace Zorvik
