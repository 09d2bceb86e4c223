/*
 * Binds the game's settings to names and ranges, gives the trade tables their defaults and applies
 * the few settings that act on the engine directly. GameConfig::Describe passes its sections to
 * Fields, and each section's own Describe passes on its values, many with limits taken from the
 * constants at the top. Check adds what a single range can't express, such as two tables that must
 * agree, and tests the values that others are divided by. The Update methods read the current
 * values when called, so a later change needs another call.
 */
#include "core/settings/GameConfig.h"

#include "core/loading/ApplicationManager.h"
#include "core/settings/ShadingSettingsInfo.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "services/consent/GDPRExternalModules.h"
#include "world/missions/ContextInfo.h"
#include "world/missions/VerbType.h"

namespace Zorvik {

namespace {

// What the game can run with: more customers than this choke the frame, and a frame rate past the top is no rate.
constexpr int kMostCustomers = 200;
constexpr int kHighestFramerate = 240;
// The slowest physics allowed makes a step of 1 / 10 = 0.1 seconds.
constexpr int kLowestPhysicsFramerate = 10;
// A wait longer than an hour is one that a player never sees end; a transition longer than this holds the screen up.
constexpr float kLongestWait = 3600;
constexpr float kLongestTransition = 10;
// The advert timers may hold adverts back for a whole day.
constexpr float kLongestAdvertWait = 24 * 3600;
// A request or a hit larger than this is no longer one that play can meet; 0 leaves a tool locked at that level.
constexpr int kLargestRequest = 100;
constexpr int kLargestToolDamage = 10'000;
// Weights are compared with each other, so their scale is free. Even 29 goods at this limit add up
// to 29'000'000, which still fits a 32-bit int.
constexpr int kLargestWeight = 1'000'000;
// This is a written number, not one taken from EnumValues<CurrencyType>(), so a change to the enum
// does not move it.
constexpr int kCurrencyCount = 29;
constexpr int kMostBills = 1000;
constexpr int kHighestRating = 5;

/// The advert timers, and the remote keys that may replace them, go by the same names.
template <class Timers>
void DescribeAdvertTimers(Fields& fields, Timers& timers) {
    // The remote keys are names, which no range limits.
    const auto timer = [&fields](std::string_view name, auto& value) {
        // The field comes first, because the InRange below belongs to the field described last.
        fields(name, value);
        // In Meta the value is a float and gets the range; in RemoteConfigs it is a std::string
        // and this branch is dropped when the template is compiled.
        if constexpr (std::is_arithmetic_v<std::remove_reference_t<decltype(value)>>)
            fields.InRange(0, kLongestAdvertWait);
    };
    timer("timeBeforeVeryFirstInterstitial", timers.timeBeforeVeryFirstInterstitial);
    // The switches bypass the timer lambda: std::is_arithmetic_v also holds for bool, so in Meta
    // they would be given a range of seconds.
    fields("vFirstInterInFirstSessionOnly", timers.vFirstInterInFirstSessionOnly);
    timer("timeBeforeSessionFirstInterstitial", timers.timeBeforeSessionFirstInterstitial);
    timer("timeBetweenInterstitials", timers.timeBetweenInterstitials);
    fields("autoStartInterstitials", timers.autoStartInterstitials);
    fields("resetInterstitialsTimerOnReward", timers.resetInterstitialsTimerOnReward);
    timer("timeBeforeShowingBanners", timers.timeBeforeShowingBanners);
    timer("timeBeforeShowingBannersAfterFirstSession", timers.timeBeforeShowingBannersAfterFirstSession);
}

} // namespace

GameConfig& GameConfig::current() {
    return ApplicationManager::config();
}

// Fills both trade tables from one list of goods, because Check wants an amount range for each
// good in the pool. A good added to one table has to be added to the other.
GameConfig::GameSettings::GameSettings() {
    using enum CurrencyType;
    for (const CurrencyType good : {Wheat, Flour, Egg, PackedEggs, Fish, GrilledFishCurrency}) {
        // Equal weights favour no good: each of the six has 50 of a total of 300.
        customerTradeChancesPool.Add(good, 50);
        // The pair is the smallest and largest amount of one request, here 1 to 3.
        minMaxAmountPerTrade.Add(good, {1, 3});
    }
}

// The two rates are independent: the cap is passed on as frames per second, while physics takes
// the length of a step.
void GameConfig::Application::UpdateFramerate() const {
    Time::SetFrameCap(targetFramerate);
    // The rate is turned into seconds per step, so 30 gives about 0.033. A rate of 0 would make
    // the step infinite, which is why Describe and Check both keep it above 0.
    Time::SetPhysicsDelta(1.0f / float(targetPhysicsFramerate));
}

void GameConfig::Graphics::UpdateCameraDepth() const {
    // A scene without a camera is left alone, and a camera that appears later keeps its own value
    // until the next call.
    if (const Ref<Camera> camera = World::Get().FindFirst<Camera>())
        camera->keepsDepth = renderCameraDepth;
}

// Reports rules that join several settings, or a setting and an enum. A new entry in
// customerTradeChancesPool or a new ButtonType therefore brings a new entry elsewhere with it.
void GameConfig::Check(ContentCheck& check) {
    if (app.targetFramerate <= 0 || app.targetPhysicsFramerate <= 0)
        check.Error("frame rates must be above 0");
    // Positions are divided by it.
    if (chunk.chunkSize <= 0)
        check.Error("chunkSize must be above 0");
    // Every pause of the main quest is divided by it: at 0 no reward would ever be paid.
    if (mission.mainQuestControllerSettings.speedMultiplier <= 0)
        check.Error("the main quest's speedMultiplier must be above 0");
    // Being in the pool is what counts here, not the weight: a good with weight 0 needs its range
    // too.
    for (const auto& [good, weight] : game.customerTradeChancesPool) {
        // A good without an entry gets zeros, which the test below refuses, so missing and badly
        // filled ranges share one error. {1, 3} passes, {0, 3} fails on its minimum and {3, 1} on
        // its order.
        const Vec2Int amounts = game.minMaxAmountPerTrade.ValueOr(good, Vec2Int(0));
        if (amounts.x < 1 || amounts.y < amounts.x)
            check.Error(EnumName(good) + " is sold, so minMaxAmountPerTrade needs a range for it, from 1 up");
    }
    // A click of a button whose kind has none stops short of its bounce, with an error each time.
    for (const ButtonType type : EnumValues<ButtonType>()) {
        if (!feedbacks.zorvikButtonFeedbacks.Contains(type))
            check.Error("zorvikButtonFeedbacks needs a feedback for " + EnumName(type) + " buttons");
    }
}

// The text is the name that Fields is given and the second argument is the member bound to it.
// They are written separately, so renaming a member leaves the name in the data as it was.
void GameConfig::Describe(Fields& fields) {
    fields("app", app);
    fields("debug", debug);
    fields("game", game);
    fields("input", input);
    fields("notifications", notifications);
    fields("ui", ui);
    fields("datas", datas);
    fields("feedbacks", feedbacks);
    fields("graphics", graphics);
    // Ads describes no fields of its own; the advert timers are in meta and the enableAds switch
    // is in app.
    fields("ads", ads);
    fields("analytics", analytics);
    fields("meta", meta);
    fields("other", other);
    fields("characterController", characterController);
    fields("chunk", chunk);
    fields("entity", entity);
    fields("gdpr", gdpr);
    fields("mission", mission);
}

void GameConfig::Application::Describe(Fields& fields) {
    // Check also reports 0 and below, so a rate from 1 to 240 passes both.
    fields("targetFramerate", targetFramerate).InRange(-1, kHighestFramerate);
    fields("targetPhysicsFramerate", targetPhysicsFramerate).InRange(kLowestPhysicsFramerate, kHighestFramerate);
    fields("enableAds", enableAds);
    fields("requireInternetToLaunch", requireInternetToLaunch);
    fields("requireInternetToPlay", requireInternetToPlay);
    fields("useNotifications", useNotifications);
    fields("enableCheatMode", enableCheatMode);
    fields("worldBtnAlwaysVisible", worldBtnAlwaysVisible);
    fields("showDebugBtnInGamePanel", showDebugBtnInGamePanel);
}

void GameConfig::Debug::Describe(Fields& fields) {
    fields("showAppManagerLog", showAppManagerLog);
    fields("showUIManagerLog", showUIManagerLog);
    fields("showAdsLog", showAdsLog);
    fields("showAnalyticsLog", showAnalyticsLog);
    fields("showHapticLog", showHapticLog);
    fields("showDatasLog", showDatasLog);
}

void GameConfig::IntList::Describe(Fields& fields) {
    // The limits are for the damage of a hit, not for the number of tool levels.
    fields("list", list).InRange(0, kLargestToolDamage);
}

void GameConfig::GameSettings::Describe(Fields& fields) {
    fields("startingAmountOfBill", startingAmountOfBill).InRange(0, kMostBills);
    fields("customerTradeChancesPool", customerTradeChancesPool).InRange(0, kLargestWeight);
    fields("minMaxAmountPerTrade", minMaxAmountPerTrade).InRange(1, kLargestRequest);
    // With the defaults, 0.5 of 10 customers is 5: a line of 4 takes newcomers and a line of 5
    // does not. At 0 no line is short enough to take any.
    fields("customerRatioBeforeRefill", customerRatioBeforeRefill).InRange(0, 1);
    fields("maxCustomersPerLine", maxCustomersPerLine).InRange(1, kMostCustomers);
    fields("maxCustomersOnMap", maxCustomersOnMap).InRange(0, kMostCustomers);
    fields("minimumUnlockedCurrenciesForUniqueTrade", minimumUnlockedCurrenciesForUniqueTrade)
        .InRange(0, kCurrencyCount);
    fields("toolDamageDictionary", toolDamageDictionary);
    fields("messageNotAllowedToChaseMaxShow", messageNotAllowedToChaseMaxShow).InRange(0, 1000);
    fields("timeBetweenTwoNotAllowedToChaseMessageShow", timeBetweenTwoNotAllowedToChaseMessageShow)
        .InRange(0, kLongestWait);
    // At 0.9, a cycle of 10 seconds has 9 of producing and 1 of eating. The lower limit keeps some
    // producing time in each cycle, while 1 leaves no time to eat.
    fields("paddockCurrencyProductionDurationRatio", paddockCurrencyProductionDurationRatio).InRange(0.05, 1);
    fields("electricityProductionMultiplier", electricityProductionMultiplier).InRange(0, 100);
    fields("electricityDuration", electricityDuration).InRange(0, kLongestWait);
    fields("connectCableFromStructureDuration", connectCableFromStructureDuration).InRange(0, 60);
    fields("connectCableFromWheelDuration", connectCableFromWheelDuration).InRange(0, 60);
    fields("buildStructureAutomaticallyAfterBuy", buildStructureAutomaticallyAfterBuy);
    fields("nextBuildCameraDuration", nextBuildCameraDuration).InRange(0, 30);
    fields("newHelperFocusCameraDuration", newHelperFocusCameraDuration).InRange(0, 30);
    fields("delayBeforeOpeningRatingPopup", delayBeforeOpeningRatingPopup).InRange(0, kLongestWait);
    fields("useMusicAndAmbiance", useMusicAndAmbiance);
}

void GameConfig::InputSettings::Describe(Fields& fields) {
    fields("defaultJoystickVisibility", defaultJoystickVisibility);
}

void GameConfig::Notifications::Describe(Fields& fields) {
    fields("notificationChannel", notificationChannel);
    fields("notificationPresets", notificationPresets);
    fields("maxRepeatCount", maxRepeatCount).InRange(0, 1000);
}

void GameConfig::UISettings::Describe(Fields& fields) {
    fields("fadeTransitionDelay", fadeTransitionDelay).InRange(0, kLongestTransition);
    fields("fadeTransitionDuration", fadeTransitionDuration).InRange(0, kLongestTransition);
    fields("freezeFrameTransitionDuration", freezeFrameTransitionDuration).InRange(0, kLongestTransition);
    fields("noThanksApparitionDelay", noThanksApparitionDelay).InRange(0, 60);
    fields("noInputDurationBeforeTuto", noInputDurationBeforeTuto).InRange(0, kLongestWait);
    fields("displayRVBtnOriginalPriceCounter", displayRVBtnOriginalPriceCounter);
    fields("defaultRainbowGradient", defaultRainbowGradient);
    // One range serves both halves of each pair, and it is this wide because y holds gains, not
    // icons. The data itself has to keep the gains ascending.
    fields("amountToSpawnPerGainArray", amountToSpawnPerGainArray).InRange(0, 1e6);
    fields("bubbleResizeEnabled", bubbleResizeEnabled);
    fields("bubbleCloseSize", bubbleCloseSize).InRange(0, 5);
    fields("bubbleFarSize", bubbleFarSize).InRange(0, 5);
    fields("resizeBubbleDuration", resizeBubbleDuration).InRange(0, kLongestTransition);
    fields("resizeBubbleEase", resizeBubbleEase);
}

void GameConfig::DatasConfigs::Describe(Fields& fields) {
    fields("editorLoadDatasFromGamedatasFile", editorLoadDatasFromGamedatasFile);
    fields("mainCurrency", mainCurrency);
    // At the upper limit, a change without a save of its own can wait five minutes of play to be
    // saved.
    fields("autosaveSeconds", autosaveSeconds).InRange(5, 300);
}

void GameConfig::Feedbacks::Describe(Fields& fields) {
    fields("hapticMinimumIntervalTime", hapticMinimumIntervalTime).InRange(0, kLongestTransition);
    fields("addCurrencyFeedback", addCurrencyFeedback);
    fields("removeCurrencyFeedback", removeCurrencyFeedback);
    // The flags combine as bits: Haptic (1) with Sound (2) is 3, and Everything (-1) has all bits
    // set.
    fields("zorvikButtonFeedbackFlags", zorvikButtonFeedbackFlags);
    // Check wants an entry here for each ButtonType, whichever flags are set above.
    fields("zorvikButtonFeedbacks", zorvikButtonFeedbacks);
}

void GameConfig::Graphics::Describe(Fields& fields) {
    fields("selectedShadingSettings", selectedShadingSettings);
    fields("renderCameraDepth", renderCameraDepth);
}

void GameConfig::Analytics::Describe(Fields& fields) {
    fields("globalEvents", globalEvents);
    fields("remoteConfigs", remoteConfigs);
    fields("spamEventsCooldown", spamEventsCooldown).InRange(0, kLongestWait);
    // The unit is hours, so the upper limit of 24 * 365 = 8760 is one year.
    fields("remoteConfigCacheExpiration", remoteConfigCacheExpiration).InRange(0, 24 * 365);
}

void GameConfig::Analytics::GlobalEvents::Describe(Fields& fields) {
    fields("sessionCount", sessionCount);
    fields("totalPlaytime", totalPlaytime);
    fields("firstOpenDate", firstOpenDate);
    fields("firstOpenVersion", firstOpenVersion);
    fields("deviceTier", deviceTier);
    fields("fpsTier", fpsTier);
    fields("worldIndex", worldIndex);
    fields("highestUnlockedWorldIndex", highestUnlockedWorldIndex);
    fields("buildNumber", buildNumber);
    fields("retention", retention);
}

// The fields that share a name with Meta's timers and switches hold key names here, each one's
// default being its own field name.
void GameConfig::Analytics::RemoteConfigs::Describe(Fields& fields) {
    fields("useAdsRemoteConfigs", useAdsRemoteConfigs);
    DescribeAdvertTimers(fields, *this);
    // This name ends in an s and Meta's autoStartBanner does not, so each struct describes its own
    // outside the shared template.
    fields("autoStartBanners", autoStartBanners);
}

void GameConfig::Meta::Describe(Fields& fields) {
    DescribeAdvertTimers(fields, *this);
    fields("autoStartBanner", autoStartBanner);
    fields("bannerPosition", bannerPosition);
    fields("minRateForStoreRedirection", minRateForStoreRedirection).InRange(0, kHighestRating);
    fields("androidStoreLink", androidStoreLink);
    fields("IOSStoreLink", IOSStoreLink);
    fields("defaultRatingValue", defaultRatingValue).InRange(0, kHighestRating);
}

void GameConfig::CharacterController::Describe(Fields& fields) {
    fields("maxPlayerSpeed", maxPlayerSpeed).InRange(0, 100);
    fields("walkableLayer", walkableLayer);
}

void GameConfig::Chunk::Describe(Fields& fields) {
    // The range starts at 1, stricter than Check's rule of above 0. With the default of 10, a
    // position of 25 metres divides to 2.5 chunks.
    fields("chunkSize", chunkSize).InRange(1, 1000);
}

void GameConfig::Entity::Describe(Fields& fields) {
    fields("entityLayermask", entityLayermask);
    fields("maxSensorAllocation", maxSensorAllocation).InRange(1, 1000);
    // Counted in frames, so the real time depends on the frame rate: 60 is about one second at 60
    // frames per second and two at 30. The lowest value, 1, stands for every frame.
    fields("sensorCheckFrameInterval", sensorCheckFrameInterval).InRange(1, 60);
}

void GameConfig::GDPR::Describe(Fields& fields) {
    fields("privacyLink", privacyLink);
    fields("TOSLink", TOSLink);
    fields("defaultGDPRTitle", defaultGDPRTitle);
    fields("defaultGDPRText", defaultGDPRText);
    fields("defaultPrivacyText", defaultPrivacyText);
    fields("defaultTOSText", defaultTOSText);
    fields("defaultAcceptText", defaultAcceptText);
    fields("externalModuleToUse", externalModuleToUse);
}

void GameConfig::MissionSettings::Describe(Fields& fields) {
    fields("useCurrencyNeed", useCurrencyNeed);
    // These settings bring their own ranges from MissionControllerSettings::Describe; Check looks
    // at their speedMultiplier again.
    fields("mainQuestControllerSettings", mainQuestControllerSettings);
    fields("verbConfigDictionary", verbConfigDictionary);
    fields("contextInfoLibrairy", contextInfoLibrairy);
}

} // namespace Zorvik
