#pragma once

#include "core/economy/CurrencyType.h"
#include "core/save/SerializableDictionary.h"
#include "core/settings/ButtonType.h"
#include "core/settings/Feedback.h"
#include "core/settings/MissionSettings.h"
#include "core/settings/NotificationPreset.h"
#include "engine/content/Asset.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace Zorvik {

class AGDPRExternalModule;
class ContextInfoLibrairy;
class ShadingSettingsInfo;
enum class VerbType;

/// The game's settings, which play only reads. Times are in seconds unless they say otherwise.
class GameConfig : public Asset {
public:
    struct Application {
        void Describe(Fields& fields);
        /// Applies the frame cap and the physics step.
        void UpdateFramerate() const;
        /// The game panel reads `showDebugBtnInGamePanel` for itself.
        void UpdateDebugBtnVisibility() const {}

        int targetFramerate = 60;
        int targetPhysicsFramerate = 30;
        bool enableAds = true;
        bool requireInternetToLaunch = false;
        bool requireInternetToPlay = false;
        bool useNotifications = true;
        bool enableCheatMode = false;
        bool worldBtnAlwaysVisible = false;
        bool showDebugBtnInGamePanel = false;
    };

    struct Debug {
        void Describe(Fields& fields);

        bool showAppManagerLog = false;
        bool showUIManagerLog = false;
        bool showAdsLog = false;
        bool showAnalyticsLog = false;
        bool showHapticLog = false;
        bool showDatasLog = false;
    };

    struct IntList {
        void Describe(Fields& fields);

        std::vector<int> list;
    };

    using ToolDamagesDictionary = SerializableDictionary<CurrencyType, IntList>;

    struct GameSettings {
        GameSettings();
        void Describe(Fields& fields);

        /// The bills on the first world's tutorial pile.
        int startingAmountOfBill = 0;
        /// The weight of each good among customers' requests.
        SerializableDictionary<CurrencyType, int> customerTradeChancesPool;
        SerializableDictionary<CurrencyType, Vec2Int> minMaxAmountPerTrade;
        /// A line takes newcomers while it is shorter than this share of `maxCustomersPerLine`.
        float customerRatioBeforeRefill = 0.5f;
        int maxCustomersPerLine = 10;
        int maxCustomersOnMap = 30;
        /// With this many goods on sale, a new request avoids those already asked for.
        int minimumUnlockedCurrenciesForUniqueTrade = 3;
        /// Per resource, the damage of one hit by tool level.
        ToolDamagesDictionary toolDamageDictionary;
        int messageNotAllowedToChaseMaxShow = 5;
        float timeBetweenTwoNotAllowedToChaseMessageShow = 10;
        /// The share of a paddock's cycle that is spent producing; the rest is spent eating.
        float paddockCurrencyProductionDurationRatio = 0.9f;
        float electricityProductionMultiplier = 0;
        float electricityDuration = 0;
        float connectCableFromStructureDuration = 10;
        float connectCableFromWheelDuration = 5;
        /// Builds when the renovation ends, without waiting for the player.
        bool buildStructureAutomaticallyAfterBuy = false;
        float nextBuildCameraDuration = 3;
        float newHelperFocusCameraDuration = 3.5f;
        float delayBeforeOpeningRatingPopup = 4;
        bool useMusicAndAmbiance = false;
    };

    struct InputSettings {
        void Describe(Fields& fields);

        /// Applied once, on the first launch.
        bool defaultJoystickVisibility = false;
    };

    struct Notifications {
        void Describe(Fields& fields);

        std::string notificationChannel = "MainNotificationChannel";
        std::vector<NotificationPreset> notificationPresets;
        int maxRepeatCount = 5;
    };

    struct UISettings {
        void Describe(Fields& fields);

        float fadeTransitionDelay = 0.3f;
        float fadeTransitionDuration = 0.8f;
        float freezeFrameTransitionDuration = 0.3f;
        float noThanksApparitionDelay = 2.5f;
        float noInputDurationBeforeTuto = 5;
        bool displayRVBtnOriginalPriceCounter = true;
        Gradient defaultRainbowGradient;
        /// How many icons fly (x) for a gain (y), in ascending gains.
        std::vector<Vec2> amountToSpawnPerGainArray;
        bool bubbleResizeEnabled = true;
        float bubbleCloseSize = 1;
        float bubbleFarSize = 0.6f;
        float resizeBubbleDuration = 0.3f;
        Ease resizeBubbleEase = Ease::OutQuad;
    };

    struct DatasConfigs {
        void Describe(Fields& fields);

        bool editorLoadDatasFromGamedatasFile = true;
        CurrencyType mainCurrency = CurrencyType::AnyMoney;
        /// Seconds of play between the saves that catch whatever changed without a save of its own.
        float autosaveSeconds = 30;
    };

    struct Feedbacks {
        void Describe(Fields& fields);

        float hapticMinimumIntervalTime = 0.2f;
        Feedback addCurrencyFeedback;
        Feedback removeCurrencyFeedback;
        FeedbackFlags zorvikButtonFeedbackFlags = FeedbackFlags::Haptic;
        SerializableDictionary<ButtonType, Feedback> zorvikButtonFeedbacks;
    };

    struct Graphics {
        void Describe(Fields& fields);
        /// Applies `renderCameraDepth` to the scene's first camera.
        void UpdateCameraDepth() const;

        Ref<ShadingSettingsInfo> selectedShadingSettings;
        bool renderCameraDepth = true;
    };

    struct Ads {
        void Describe(Fields&) {}
    };

    struct Analytics {
        /// Which parameters go with every event.
        struct GlobalEvents {
            void Describe(Fields& fields);

            bool sessionCount = true;
            bool totalPlaytime = true;
            bool firstOpenDate = true;
            bool firstOpenVersion = true;
            bool deviceTier = true;
            bool fpsTier = true;
            bool worldIndex = true;
            bool highestUnlockedWorldIndex = true;
            bool buildNumber = true;
            bool retention = true;
        };

        /// The keys under which remote configuration may replace the advert timers.
        struct RemoteConfigs {
            void Describe(Fields& fields);

            bool useAdsRemoteConfigs = true;
            std::string timeBeforeVeryFirstInterstitial = "timeBeforeVeryFirstInterstitial";
            std::string vFirstInterInFirstSessionOnly = "vFirstInterInFirstSessionOnly";
            std::string timeBeforeSessionFirstInterstitial = "timeBeforeSessionFirstInterstitial";
            std::string timeBetweenInterstitials = "timeBetweenInterstitials";
            std::string autoStartInterstitials = "autoStartInterstitials";
            std::string resetInterstitialsTimerOnReward = "resetInterstitialsTimerOnReward";
            std::string timeBeforeShowingBanners = "timeBeforeShowingBanners";
            std::string timeBeforeShowingBannersAfterFirstSession = "timeBeforeShowingBannersAfterFirstSession";
            std::string autoStartBanners = "autoStartBanners";
        };

        void Describe(Fields& fields);

        GlobalEvents globalEvents;
        RemoteConfigs remoteConfigs;
        /// A repeated event is held back until it has been quiet this long.
        float spamEventsCooldown = 30;
        /// In hours.
        int remoteConfigCacheExpiration = 0;
    };

    /// Adverts and rating.
    struct Meta {
        enum class BannerPosition { Top, Bottom };

        void Describe(Fields& fields);

        float timeBeforeVeryFirstInterstitial = 120;
        bool vFirstInterInFirstSessionOnly = false;
        float timeBeforeSessionFirstInterstitial = 60;
        float timeBetweenInterstitials = 60;
        bool autoStartInterstitials = false;
        bool resetInterstitialsTimerOnReward = true;
        float timeBeforeShowingBanners = 60;
        float timeBeforeShowingBannersAfterFirstSession = 5;
        bool autoStartBanner = false;
        BannerPosition bannerPosition = BannerPosition::Bottom;
        int minRateForStoreRedirection = 4;
        std::string androidStoreLink;
        std::string IOSStoreLink;
        int defaultRatingValue = 0;
    };

    struct Other {
        void Describe(Fields&) {}
    };

    struct CharacterController {
        void Describe(Fields& fields);

        float maxPlayerSpeed = 7;
        LayerMask walkableLayer = LayerMask::Of(3);
    };

    struct Chunk {
        void Describe(Fields& fields);

        /// The edge of a streaming chunk, in metres.
        float chunkSize = 10;
    };

    struct Entity {
        void Describe(Fields& fields);

        LayerMask entityLayermask = LayerMask::Of(6);
        int maxSensorAllocation = 30;
        int sensorCheckFrameInterval = 1;
    };

    struct GDPR {
        void Describe(Fields& fields);

        std::string privacyLink;
        std::string TOSLink;
        std::string defaultGDPRTitle = "We've updated our Terms";
        std::string defaultGDPRText =
            "By using this app I agree to Quillet’ Terms of Use and confirm that I have read Privacy Policy";
        std::string defaultPrivacyText = "Privacy Policy";
        std::string defaultTOSText = "Terms of Services";
        std::string defaultAcceptText = "Accept";
        Ref<AGDPRExternalModule> externalModuleToUse;
    };

    struct MissionSettings {
        void Describe(Fields& fields);

        bool useCurrencyNeed = false;
        MissionControllerSettings mainQuestControllerSettings;
        SerializableDictionary<VerbType, VerbConfig> verbConfigDictionary;
        Ref<ContextInfoLibrairy> contextInfoLibrairy;
    };

    /// The settings of the running game; throws before the ApplicationManager exists.
    static GameConfig& current();

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    /// The settings are ready as they are read.
    void Initialize() const {}

    Application app;
    Debug debug;
    GameSettings game;
    InputSettings input;
    Notifications notifications;
    UISettings ui;
    DatasConfigs datas;
    Feedbacks feedbacks;
    Graphics graphics;
    Ads ads;
    Analytics analytics;
    Meta meta;
    Other other;
    CharacterController characterController;
    Chunk chunk;
    Entity entity;
    GDPR gdpr;
    MissionSettings mission;
};

} // namespace Zorvik
