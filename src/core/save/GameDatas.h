#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/economy/UnlockableSavedInfos.h"
#include "core/save/AdType.h"
#include "core/save/StoredRewardController.h"
#include "core/settings/FeedbackFlags.h"
#include "core/time/TimeDatas.h"
#include "engine/base/Event.h"
#include "engine/content/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zorvik {

/// The player's whole save. It is read once at start-up, changed in memory, and written by the ApplicationManager.
class GameDatas : public Asset {
public:
    struct App {
        void Describe(Fields& fields);

        bool hapticEnabled = true;
        float musicVolume = 1;
        float sfxVolume = 1;
    };

    /// A section that the file reserves.
    struct Game {
        void Describe(Fields&) {}
    };

    struct UI {
        void Describe(Fields& fields);
        void SetFakeRVSeen(const std::string& buttonName, bool seen);
        bool IsFakeRVAlreadySeen(const std::string& buttonName) const { return Contains(fakeRVUsedList, buttonName); }

        /// The names of the advert buttons whose one free use is spent.
        std::vector<std::string> fakeRVUsedList;
        bool isFPSCounterVisible = false;
    };

    class Input {
    public:
        void Describe(Fields& fields);
        bool isJoystickVisible() const { return m_visibleJoystick; }
        void SetJoystickVisibility(bool visible);

    private:
        bool m_visibleJoystick = false;
    };

    struct Meta {
        void Describe(Fields& fields);

        SerializableDictionary<std::string, StoredRewardController> availableRvs;
        /// -1 until the player rates the game.
        int lastRatingValue = -1;
        bool ratingPopupWasShown = false;
    };

    struct Notification {
        void Describe(Fields& fields);

        /// From our id of a notification to the system's.
        SerializableDictionary<std::string, int> localNotifications;
        bool enableNotifications = true;
    };

    /// What analytics must remember across a restart.
    struct Events {
        struct StringHashset : OrderedSet<std::string> {
            void Describe(Fields& fields);
        };

        void Describe(Fields& fields);
        void SetCurrentAd(AdType type, const std::string& placement);
        void ClearCurrentAd() { wasWatchingAd = false; }
        void SetCurrentLevel(int number, const std::string& name, const std::string& type, const std::string& mode,
                             const std::string& difficulty, bool isRandom, int loop);
        void ClearCurrentLevel() { wasInLevel = false; }

        bool hasEnteredLocation = false;
        std::string worldName;
        int worldIndex = 0;
        bool wasWatchingAd = false;
        AdType currentAdType = AdType::Interstitial;
        std::string currentAdPlacement;
        bool wasInLevel = false;
        int levelStartedAmount = 0;
        int levelNumber = 0;
        std::string levelName;
        std::string levelType = "normal";
        std::string gameMode = "classic";
        std::string levelDifficulty;
        bool isRandomLevel = false;
        int levelLoop = -1;
        int64_t levelStartedTimestamp = 0;
        int currentTutorialStep = -1;
        bool isInTutorialStep = false;
        int currentLevelStep = -1;
        bool isInLevelStep = false;
        StringHashset currentMissions;
        StringHashset checkpointsDone;
    };

    struct GDPR {
        void Describe(Fields& fields);

        bool GDPRAccepted = false;
        bool ATTAnswered = false;
        bool ATTAccepted = false;
    };

    using UnlockableSavedInfosDictionary = SerializableDictionary<std::string, std::shared_ptr<UnlockableSavedInfos>>;

    static constexpr std::string_view defaultSaveFile = "product.sav";
    /// The milestone of a task that is done for good.
    static constexpr int kCompletedMilestone = -1;

    /// The save of the running game; throws before the ApplicationManager exists.
    static GameDatas& current();

    void Describe(Fields& fields) override;

    /// The balance of the current world's money.
    uint64_t mainCurrency() const;
    /// A balance or a total that would overflow stops at the largest amount, and only what was added is announced.
    void AddCurrency(CurrencyType type, uint64_t amount, FeedbackFlags feedback = FeedbackFlags::Everything);
    /// Asked for more than there is, it warns and takes what there is.
    void RemoveCurrency(CurrencyType type, uint64_t amount, FeedbackFlags feedback = FeedbackFlags::Everything,
                        CurrencyRemoveMode mode = CurrencyRemoveMode::Spent);

    /// The unlock record under a key; null if there is none yet.
    std::shared_ptr<UnlockableSavedInfos> FindRecord(std::string_view key) const;
    bool IsAlreadyLockedByProgression(const std::string& id) const { return Contains(progressionSave, id); }
    /// Notes a step of the unlock chain, "01.03" or "01.03_02.01", and forgets the earlier steps of its branch.
    void AddProgressionSave(const std::string& id);

    void OnMilestoneSet(const std::string& key, int value);
    /// 0 for an unknown key.
    int OnMilestoneRead(const std::string& key) const;
    void OnMilestoneClear(const std::string& key) { taskSavesDictionary.Remove(key); }
    void OnTaskCompletedPermanent(const std::string& key) { taskSavesDictionary[key] = kCompletedMilestone; }

    // An empty `savePath` is the default file. With `usePersistentPath` the path is taken inside the data folder.

    /// The one writer of save files. It keeps the file it replaces as "<name>.prev". A write that fails is logged,
    /// shown to the player, leaves the previous file and gives false; while `isSaveBlocked`, nothing is written. The
    /// game itself saves only through the ApplicationManager, which knows when a save is safe.
    static bool Save(GameDatas* datas, std::string_view savePath = {}, bool usePersistentPath = true);
    /// Saves to the default file as Save does, but the writing is done on a thread of its own, so that no frame waits
    /// for the disk. Every read of a save, every Save and the end of the run wait for it. onAfterSave comes as soon as
    /// the write is handed over; CheckBackgroundWrites learns whether it failed.
    static void SaveInBackground(GameDatas& datas);
    /// Reports the background writes that ended as Save reports its own. After a failure IsSaved is false, so that the
    /// next autosave tries again.
    static void CheckBackgroundWrites();
    /// Waits for the background writes under way.
    static void FinishBackgroundWrites();
    /// Saves the current datas.
    static bool Save(std::string_view savePath) { return Save(&current(), savePath); }
    bool Save() { return Save(this); }
    /// Whether a save would write the very text that the last one in this run wrote, time stamps and all.
    bool IsSaved() const;
    /// The load at start-up: reads the default file or, if there is none, starts a new game. A damaged file is set
    /// aside and the previous good save loaded; a file that cannot be read, or cannot be set aside, is never saved
    /// over in this run. The player is told of either.
    void Load();
    static std::unique_ptr<GameDatas> Load(std::string_view savePath, bool usePersistentPath = true);
    static std::unique_ptr<GameDatas> LoadFromJson(const std::optional<std::string>& json);
    /// Reads a file over the target, mending the values that cannot be used. A damaged file is logged and set aside as
    /// "<name>.bad", or "<name>.2.bad" and so on, never over an earlier one.
    static void Override(GameDatas& target, std::string_view savePath = {}, bool usePersistentPath = true);
    void Overrive(std::string_view savePath = {}) { Override(*this, savePath); }
    /// Fields that the text leaves out keep their values, and values that cannot be used are mended with a warning. A
    /// text that is damaged as a whole is logged, changes nothing and gives false.
    static bool OverrideFromJson(GameDatas& target, const std::optional<std::string>& json);
    static std::optional<std::string> DatasToJson(const GameDatas* datas);
    /// The repair after every load: each currency and upgrade gets its entry, and unsaved currencies go back to 0. What
    /// else it has to mend, a value that today's content cannot use or a record that is empty, it adds to `mends`.
    void Initialize(std::vector<std::string>* mends = nullptr);
    /// Nothing needs marking: every save writes everything, and IsSaved finds what changed.
    static void SetDatasDirty(GameDatas* = nullptr) {}

    /// Raised before every save and before a world is left: whatever is on its way to the balances pays at once, so
    /// that neither loses a gain that its source has already given up.
    /// One line for the player on what keeps the save from being read or written; empty while all is well.
    static inline Static<std::string> trouble;
    static inline StaticEvent<> onTroubleChanged;
    /// Set when the file on disk is the player's last hope: one that could not be read, or not set aside.
    static inline Static<bool> isSaveBlocked;

    static inline StaticEvent<> onLandGainsInFlight;
    /// Asks whoever flies gains whether any is still on its way: each that has one sets the flag.
    static inline StaticEvent<bool&> onFindGainsInFlight;
    static bool AreGainsInFlight();
    static inline StaticEvent<> onBeforeSave;
    static inline StaticEvent<> onAfterSave;
    static inline StaticEvent<> onBeforeLoad;
    static inline StaticEvent<> onAfterLoad;
    static inline StaticEvent<> onFPSCounterVisibilityUpdated;
    static inline StaticEvent<> onJoystickVisibilityUpdated;
    /// Raised before onCurrencyAdded, and after onCurrencyRemoved.
    static inline StaticEvent<CurrencyType> onCurrencyChanged;
    static inline StaticEvent<CurrencyType, uint64_t> onCurrencyAdded;
    static inline StaticEvent<CurrencyType, uint64_t, CurrencyRemoveMode> onCurrencyRemoved;

    std::string appVersion;
    std::string firstLaunchVersion;
    App app;
    Game game;
    UI ui;
    Input input;
    Meta meta;
    Notification notification;
    Events events;
    TimeDatas firstOpenTimestamp;
    TimeDatas openTimestamp;
    TimeDatas lastSaveTimestamp;
    bool firstInterstitialWatched = false;
    int currentMapIndex = 0;
    int highestMapUnlocked = 0;
    /// By world index: the last save made while in that world.
    SerializableDictionary<int, TimeDatas> lastWorldSave;
    int progressionLevel = 1;
    int sessionCount = 0;
    int retention = 1;
    /// Seconds played in earlier sessions.
    float previousTimeSpend = 0;
    CurrencyTable currencies;
    CurrencyTable totalCurrenciesGot;
    CurrencyTable totalCurrenciesSpent;
    SerializableDictionary<std::string, int> upgradeLevels;
    /// The keys of one-time piles that are collected.
    std::vector<std::string> currencyStackOneTimeUse;
    std::vector<std::string> progressionSave;
    UnlockableSavedInfosDictionary unlockableSavedInfosDictionary;
    /// Helpers that can be hired and that the upgrade popup has yet to reveal.
    std::vector<std::string> helperToBeRevealedSaveKeyList;
    /// By world index.
    std::vector<int> currentAmountOfUnlockedAndUpgradedStructures;
    bool hasNewFarmReadyToUnlock = false;
    GDPR gdpr;
    SerializableDictionary<std::string, int> taskSavesDictionary;
};

} // namespace Zorvik
