/*
 * Builds the parameter maps of the game's common events and sends them through AnalyticsManager.
 * Level events share state in the saved GameDatas events record: LevelStart fills it,
 * GetCurrentLevelParameters reads it for level and advert events, and LevelFinish reads it a last
 * time and clears it. Starts and finishes must therefore alternate, and a call out of turn is
 * logged and dropped. Both flush the buffering modules after their event.
 */
#include "services/analytics/CommonEvents.h"

#include "core/device/NetworkManager.h"
#include "core/save/GameDatas.h"
#include "core/time/TimeManager.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/base/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace Zorvik {

namespace {

constexpr int kFullProgress = 100;

// Only the first letter of the enum's name is lowered, so a name like "RewardedVideo" would become
// "rewardedVideo". Without a NetworkManager instance the connection is reported as false.
EventParameters AdParameters(AdType adType, std::string_view placement, std::string_view result) {
    std::string typeName = EnumName(adType);
    typeName.front() = char(std::tolower(typeName.front()));
    const Ref<NetworkManager> network = NetworkManager::Instance();
    return {{"ad_type", typeName},
            {"placement", CommonEvents::FormatEventParameter(placement)},
            {"result", std::string(result)},
            {"connection", network && network->connected()}};
}

const char* NameOf(CommonEvents::LevelResult result) {
    switch (result) {
    case CommonEvents::LevelResult::Win:
        return "win";
    case CommonEvents::LevelResult::Lose:
        return "lose";
    case CommonEvents::LevelResult::Leave:
        return "leave";
    case CommonEvents::LevelResult::GameClosed:
        return "game_closed";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    // Leaving out a default case lets compilers warn when a new result is not handled.
    return "unknown";
}

} // namespace

// Availability travels in the result parameter: "success" for true, "not_available" for false.
void CommonEvents::VideoAdsAvailable(AdType adType, std::string_view placement, bool available) {
    AnalyticsManager::SendEvent("video_ads_available",
                                AdParameters(adType, placement, available ? "success" : "not_available"));
}

void CommonEvents::VideoAdsStarted(AdType adType, std::string_view placement) {
    AnalyticsManager::SendEvent("video_ads_started", AdParameters(adType, placement, "start"));
}

// Adds the level's parameters when a level is running. Outside a level that map is empty, and the
// event carries just the advert's own values.
void CommonEvents::VideoAdsWatch(AdType adType, std::string_view placement, std::string_view result) {
    EventParameters parameters = AdParameters(adType, placement, result);
    for (const auto& [key, value] : GetCurrentLevelParameters())
        parameters.Add(key, value);
    AnalyticsManager::SendEvent("video_ads_watch", std::move(parameters));
}

void CommonEvents::LevelStart(int levelNumber, std::string_view levelName, std::string_view levelType,
                              std::string_view gameMode, std::string_view levelDifficulty, bool isRandomLevel,
                              int levelLoop) {
    GameDatas::Events& events = GameDatas::current().events;
    // Returns before anything is changed, so a refused start neither raises the count nor
    // overwrites the running level.
    if (events.wasInLevel) {
        Log::Error("Can't call level start multiple times without calling level finish!");
        return;
    }
    // A number of 0 or below is only logged; the level still starts and its event is sent.
    if (levelNumber <= 0)
        Log::Error("Level number should start from 1! Sending event anyway.");

    // Counted before the parameters are built, so level_count includes this start: with 4 starts
    // saved, the event says 5. SetCurrentLevel must also come first, because the parameters are
    // read back from the saved record.
    ++events.levelStartedAmount;
    events.SetCurrentLevel(levelNumber, FormatEventParameter(levelName), FormatEventParameter(levelType),
                           FormatEventParameter(gameMode), FormatEventParameter(levelDifficulty), isRandomLevel,
                           levelLoop);
    AnalyticsManager::SendEvent("level_start", GetCurrentLevelParameters());
    AnalyticsManager::SendBuffer();
}

// The parameters and the elapsed time come from the saved level, so both are taken before
// ClearCurrentLevel. A negative progress means none is known and leaves the key out; 0 is sent,
// and 130 is capped to 100.
void CommonEvents::LevelFinish(LevelResult result, int rvRetryAmount, int progress) {
    GameDatas::Events& events = GameDatas::current().events;
    if (!events.wasInLevel) {
        Log::Error("Can't call level finish when no level started!");
        return;
    }

    EventParameters parameters = GetCurrentLevelParameters();
    parameters.Add("result", NameOf(result));
    parameters.Add("time", TimeManager::GetTimestamp() - events.levelStartedTimestamp);
    if (progress >= 0)
        parameters.Add("progress", std::min(progress, kFullProgress));
    parameters.Add("continue", rvRetryAmount);
    AnalyticsManager::SendEvent("level_finish", std::move(parameters));
    events.ClearCurrentLevel();
    AnalyticsManager::SendBuffer();
}

void CommonEvents::LevelUp(int level) {
    AnalyticsManager::SendEvent("level_up", {{"level", level}});
}

// All four texts pass through FormatEventParameter, so the event may carry a different spelling
// from the caller's.
void CommonEvents::SkinUnlocked(std::string_view skinType, std::string_view skinName, std::string_view skinRarity,
                                std::string_view unlockType) {
    AnalyticsManager::SendEvent("skin_unlock", {{"skin_type", FormatEventParameter(skinType)},
                                                {"skin_name", FormatEventParameter(skinName)},
                                                {"skin_rarity", FormatEventParameter(skinRarity)},
                                                {"unlock_type", FormatEventParameter(unlockType)}});
}

void CommonEvents::RateUs(std::string_view showReason, int rateResult) {
    AnalyticsManager::SendEvent("rate_us",
                                {{"show_reason", FormatEventParameter(showReason)}, {"rate_result", rateResult}});
}

// Sends no event and ignores both arguments; a call only logs the warning.
void CommonEvents::Tutorial(int, std::string_view) {
    Log::Warning("Tutorial event is deprecated. Use ProgressionEvents.TutorialStep, ProgressionEvents.MissionStep or "
                 "ProgressionEvents.Checkpoint instead.");
}

bool CommonEvents::ParameterIsValid(std::string_view text) {
    return ObjectsExtensions::ParameterIsValid(text);
}

std::string CommonEvents::FormatEventParameter(std::string_view text) {
    return ObjectsExtensions::FormatAsEventParameter(text);
}

// Gives an empty map when no level is running, so callers can merge the result without a check of
// their own. A blank difficulty and a loop of 0 or less are left out, so their absence means "not
// set", whereas level_random is sent even when false.
EventParameters CommonEvents::GetCurrentLevelParameters() {
    const GameDatas::Events& events = GameDatas::current().events;
    if (!events.wasInLevel)
        return {};

    EventParameters parameters = {{"level_number", events.levelNumber},
                                  {"level_name", events.levelName},
                                  {"level_count", events.levelStartedAmount}};
    if (!ObjectsExtensions::IsBlank(events.levelDifficulty))
        parameters.Add("level_diff", events.levelDifficulty);
    if (events.levelLoop > 0)
        parameters.Add("level_loop", events.levelLoop);
    parameters.Add("level_random", events.isRandomLevel);
    parameters.Add("level_type", events.levelType);
    parameters.Add("game_mode", events.gameMode);
    return parameters;
}

} // namespace Zorvik
