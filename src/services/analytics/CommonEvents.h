#pragma once

#include "core/save/AdType.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/EventParameters.h"

namespace Zorvik {

/// The standard events: adverts, levels, skins and rating.
class CommonEvents : public AnalyticsEvent {
public:
    enum class LevelResult { Win, Lose, Leave, GameClosed };

    static void VideoAdsAvailable(AdType adType, std::string_view placement, bool available);
    static void VideoAdsStarted(AdType adType, std::string_view placement);
    static void VideoAdsWatch(AdType adType, std::string_view placement, std::string_view result);

    /// One level is open at a time. It is kept in the save, so that the next run can report one left open.
    static void LevelStart(int levelNumber, std::string_view levelName, std::string_view levelType = "normal",
                           std::string_view gameMode = "classic", std::string_view levelDifficulty = "",
                           bool isRandomLevel = false, int levelLoop = -1);
    /// `progress` is a percentage, or negative for none.
    static void LevelFinish(LevelResult result, int rvRetryAmount = 0, int progress = -1);
    static void LevelUp(int level);
    static void SkinUnlocked(std::string_view skinType, std::string_view skinName, std::string_view skinRarity,
                             std::string_view unlockType);
    static void RateUs(std::string_view showReason, int rateResult);
    /// Only warns: ProgressionEvents took its place.
    static void Tutorial(int stepNumber, std::string_view stepName);

    static bool ParameterIsValid(std::string_view text);
    static std::string FormatEventParameter(std::string_view text);
    /// Empty when no level is open.
    static EventParameters GetCurrentLevelParameters();
};

} // namespace Zorvik
