/*
 * Holds the rules of the player's save: which fields are stored under which names, how balances,
 * unlock steps and task milestones change, and how loaded values are brought into line with
 * today's content. Reading and writing both walk the pairs of name and member that the Describe
 * methods give. Initialize has to run after a read, and for a new game too, because it gives the
 * tables the entries that the currency methods look up. Changes are made in memory and the
 * currency ones are announced through static events; writing the file is left to Save and
 * SaveInBackground.
 */
#include "core/save/GameDatas.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "core/loading/ApplicationManager.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "core/time/TimeManager.h"
#include "core/utility/ParseNumber.h"
#include "engine/base/Log.h"

#include <limits>

namespace Zorvik {

namespace {

constexpr int kAddFeedbackQueue = 0;
constexpr int kRemoveFeedbackQueue = 1;
constexpr int kHighestRating = 5;
/// Far beyond any player, and far enough from the top of an int that a level can always be added.
constexpr int kHighestEndlessLevel = 1'000'000;

/// A progression id taken apart at its last number: "01.03_02.01" is step 1 of the branch "01.03_02".
struct ChainStep {
    // A view into the id that was parsed, so a step must not outlive that string.
    std::string_view branch;
    int number = 0;
};

std::optional<ChainStep> ParseChainStep(std::string_view id) {
    const size_t dot = id.rfind('.');
    // An id without a dot belongs to no chain, and neither does one whose tail is not a number;
    // AddProgressionSave then stores it without erasing anything.
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> number = ParseNumber<int>(id.substr(dot + 1));
    return number ? std::optional(ChainStep{id.substr(0, dot), *number}) : std::nullopt;
}

/// Stops at the top of the range rather than wrapping round to almost nothing.
void AddWithoutWrapping(uint64_t& total, uint64_t amount) {
    // The room left is worked out first: with a total 5 below the maximum and an amount of 9, only
    // 5 is added.
    total += std::min(amount, std::numeric_limits<uint64_t>::max() - total);
}

} // namespace

// The strings are the keys in the stored text. Renaming one cuts existing saves off from the
// member, which then keeps the value it had before the read.
void GameDatas::Describe(Fields& fields) {
    fields("appVersion", appVersion);
    fields("firstLaunchVersion", firstLaunchVersion);
    fields("app", app);
    fields("game", game);
    fields("ui", ui);
    fields("input", input);
    fields("meta", meta);
    fields("notification", notification);
    fields("events", events);
    fields("firstOpenTimestamp", firstOpenTimestamp);
    fields("openTimestamp", openTimestamp);
    fields("lastSaveTimestamp", lastSaveTimestamp);
    fields("firstInterstitialWatched", firstInterstitialWatched);
    fields("currentMapIndex", currentMapIndex);
    fields("highestMapUnlocked", highestMapUnlocked);
    fields("lastWorldSave", lastWorldSave);
    fields("progressionLevel", progressionLevel);
    fields("sessionCount", sessionCount);
    fields("retention", retention);
    fields("previousTimeSpend", previousTimeSpend);
    fields("currencies", currencies);
    fields("totalCurrenciesGot", totalCurrenciesGot);
    fields("totalCurrenciesSpent", totalCurrenciesSpent);
    fields("upgradeLevels", upgradeLevels);
    fields("currencyStackOneTimeUse", currencyStackOneTimeUse);
    fields("progressionSave", progressionSave);
    fields("unlockableSavedInfosDictionary", unlockableSavedInfosDictionary);
    fields("helperToBeRevealedSaveKeyList", helperToBeRevealedSaveKeyList);
    fields("currentAmountOfUnlockedAndUpgradedStructures", currentAmountOfUnlockedAndUpgradedStructures);
    fields("hasNewFarmReadyToUnlock", hasNewFarmReadyToUnlock);
    fields("gdpr", gdpr);
    fields("taskSavesDictionary", taskSavesDictionary);
}

void GameDatas::App::Describe(Fields& fields) {
    fields("hapticEnabled", hapticEnabled);
    fields("musicVolume", musicVolume).InRange(0, 1);
    fields("sfxVolume", sfxVolume).InRange(0, 1);
}

void GameDatas::UI::Describe(Fields& fields) {
    fields("fakeRVUsedList", fakeRVUsedList);
    fields("isFPSCounterVisible", isFPSCounterVisible);
}

void GameDatas::Input::Describe(Fields& fields) {
    fields("m_visibleJoystick", m_visibleJoystick);
}

void GameDatas::Meta::Describe(Fields& fields) {
    fields("availableRvs", availableRvs);
    // The lower bound is -1 and not 0, because -1 stands for a player who has not rated yet.
    fields("lastRatingValue", lastRatingValue).InRange(-1, kHighestRating);
    fields("ratingPopupWasShown", ratingPopupWasShown);
}

void GameDatas::Notification::Describe(Fields& fields) {
    fields("localNotifications", localNotifications);
    fields("enableNotifications", enableNotifications);
}

void GameDatas::Events::Describe(Fields& fields) {
    fields("hasEnteredLocation", hasEnteredLocation);
    fields("worldName", worldName);
    fields("worldIndex", worldIndex);
    fields("wasWatchingAd", wasWatchingAd);
    fields("currentAdType", currentAdType);
    fields("currentAdPlacement", currentAdPlacement);
    fields("wasInLevel", wasInLevel);
    fields("levelStartedAmount", levelStartedAmount);
    fields("levelNumber", levelNumber);
    fields("levelName", levelName);
    fields("levelType", levelType);
    fields("gameMode", gameMode);
    fields("levelDifficulty", levelDifficulty);
    fields("isRandomLevel", isRandomLevel);
    fields("levelLoop", levelLoop);
    fields("levelStartedTimestamp", levelStartedTimestamp);
    fields("currentTutorialStep", currentTutorialStep);
    fields("isInTutorialStep", isInTutorialStep);
    fields("currentLevelStep", currentLevelStep);
    fields("isInLevelStep", isInLevelStep);
    fields("currentMissions", currentMissions);
    fields("checkpointsDone", checkpointsDone);
}

void GameDatas::GDPR::Describe(Fields& fields) {
    fields("GDPRAccepted", GDPRAccepted);
    fields("ATTAnswered", ATTAnswered);
    fields("ATTAccepted", ATTAccepted);
}

void GameDatas::Events::StringHashset::Describe(Fields& fields) {
    // The cast hands over the plain set as the one field, not the StringHashset whose Describe
    // this is.
    fields("m_keys", static_cast<OrderedSet<std::string>&>(*this));
}

void GameDatas::UI::SetFakeRVSeen(const std::string& buttonName, bool seen) {
    // Marking a button twice adds no second entry, so removing the first match is enough to forget
    // it.
    if (!seen)
        RemoveFirst(fakeRVUsedList, buttonName);
    else if (!IsFakeRVAlreadySeen(buttonName))
        fakeRVUsedList.push_back(buttonName);
}

void GameDatas::Input::SetJoystickVisibility(bool visible) {
    // The new value is stored before the event, so listeners already read the new state. Setting
    // the value it has raises nothing.
    if (std::exchange(m_visibleJoystick, visible) != visible)
        onJoystickVisibilityUpdated();
}

// ClearCurrentAd lowers only the flag, so the type and placement of the last advert stay readable
// until the next one.
void GameDatas::Events::SetCurrentAd(AdType type, const std::string& placement) {
    currentAdPlacement = placement;
    currentAdType = type;
    wasWatchingAd = true;
}

void GameDatas::Events::SetCurrentLevel(int number, const std::string& name, const std::string& type,
                                        const std::string& mode, const std::string& difficulty, bool isRandom,
                                        int loop) {
    levelNumber = number;
    levelName = name;
    levelType = type;
    gameMode = mode;
    levelDifficulty = difficulty;
    isRandomLevel = isRandom;
    levelLoop = loop;
    wasInLevel = true;
    // The start is stamped on each call, so calling this again for the same level restarts its
    // clock.
    levelStartedTimestamp = TimeManager::GetTimestamp();
}

bool GameDatas::AreGainsInFlight() {
    bool isAnyInFlight = false;
    // The listeners get a reference to a local, so they must answer during the call and may not
    // keep it. They may only raise the flag: lowering it would erase another listener's yes. With
    // no listeners the answer is false.
    onFindGainsInFlight(isAnyInFlight);
    return isAnyInFlight;
}

GameDatas& GameDatas::current() {
    return ApplicationManager::datas();
}

uint64_t GameDatas::mainCurrency() const {
    return currencies.ValueOr(Currency::CurrentWorldMoney());
}

void GameDatas::AddCurrency(CurrencyType type, uint64_t amount, FeedbackFlags feedback) {
    GameConfig::current().feedbacks.addCurrencyFeedback.PlayQueue(kAddFeedbackQueue, feedback);
    const uint64_t before = currencies.At(type);
    AddWithoutWrapping(currencies.At(type), amount);
    // The balance and the lifetime total are capped separately, so a full balance does not keep
    // the total from growing.
    AddWithoutWrapping(totalCurrenciesGot.At(type), amount);
    // Taken from the balance, not from the amount asked for: with room for 3 and an amount of 10,
    // listeners hear of 3.
    const uint64_t added = currencies.At(type) - before;
    onCurrencyChanged(type);
    onCurrencyAdded(type, added);
}

void GameDatas::RemoveCurrency(CurrencyType type, uint64_t amount, FeedbackFlags feedback, CurrencyRemoveMode mode) {
    GameConfig::current().feedbacks.removeCurrencyFeedback.PlayQueue(kRemoveFeedbackQueue, feedback);
    const uint64_t balance = currencies.At(type);
    // The amounts are unsigned, so taking more than the balance would wrap round to a huge one; an
    // equal amount is fine and leaves 0.
    if (amount <= balance) {
        currencies.At(type) -= amount;
        AddWithoutWrapping(totalCurrenciesSpent.At(type), amount);
        onCurrencyRemoved(type, amount, mode);
    } else {
        Log::Warning("TRIED TO REMOVE MORE CURRENCY {} THAN POSSESSED ({} - {})", EnumName(type), balance, amount);
        // Only what was there counts as spent: with a balance of 30 and an amount of 50, the total
        // rises by 30 and the balance ends at 0.
        AddWithoutWrapping(totalCurrenciesSpent.At(type), balance);
        onCurrencyRemoved(type, balance, mode);
        currencies.At(type) = 0;
    }
    // Raised after either branch, when the balance has its final value.
    onCurrencyChanged(type);
}

// The pointer is shared with the dictionary, so a change made through it is a change to the save.
std::shared_ptr<UnlockableSavedInfos> GameDatas::FindRecord(std::string_view key) const {
    return unlockableSavedInfosDictionary.ValueOr(key);
}

void GameDatas::AddProgressionSave(const std::string& id) {
    if (const std::optional<ChainStep> reached = ParseChainStep(id)) {
        std::erase_if(progressionSave, [&](const std::string& savedId) {
            const std::optional<ChainStep> saved = ParseChainStep(savedId);
            // Only lower numbers of the very same branch go. Reaching "01.02" erases "01.01" but
            // keeps "01.02_01.01", whose branch is "01.02_01", and a later step such as "01.03"
            // stays as well.
            return saved && saved->branch == reached->branch && saved->number < reached->number;
        });
    }
    progressionSave.push_back(id);
}

void GameDatas::OnMilestoneSet(const std::string& key, int value) {
    // Under an empty key, all tasks without a description would share one entry and overwrite each
    // other's progress.
    if (key.empty()) {
        Log::Warning("Task saving has failed. Task must have a description for it to be saved. Set a description with "
                     "the SetDescriptionID extension method.");
        return;
    }
    taskSavesDictionary[key] = value;
}

int GameDatas::OnMilestoneRead(const std::string& key) const {
    // An empty key is answered without a look at the table, as OnMilestoneSet stores nothing under
    // it.
    return key.empty() ? 0 : taskSavesDictionary.ValueOr(key);
}

void GameDatas::Initialize(std::vector<std::string>* mends) {
    // The wording of these lines matters to ReadFile. One that contains "; it is now " counts as a
    // value kept, any other as something lost, which can make start-up prefer the previous save.
    // Lines that begin with "unlockableSavedInfosDictionary" are also counted as mended records.
    std::vector<std::string> found;
    const GameAssets& assets = GameAssets::current();
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        const Ref<Currency> currency = assets.currencies.ValueOr(type);
        // A missing entry is put in at 0. One that is there already goes back to 0 only if its
        // asset says it is not saved; a type without an asset keeps its balance.
        if (!currencies.Add(type, 0) && currency && !currency->isSaved)
            currencies[type] = 0;
        totalCurrenciesGot.Add(type, 0);
        totalCurrenciesSpent.Add(type, 0);
    }
    for (const Ref<AUpgradeAsset>& upgrade : assets.upgrades) {
        // The lookup also makes the entry for an upgrade that the save does not know yet, and the
        // mended level is written back through the reference.
        int& level = upgradeLevels[upgrade->saveKey()];
        // A level past the table of today's content would be a level that can neither be shown nor bought.
        const int highest = upgrade->IsInfinite() ? kHighestEndlessLevel : upgrade->maxLevel();
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow. With a highest level of 5, 8 becomes 5 and -2 becomes 0.
        const int kept = std::clamp(level, 0, std::max(highest, 0));
        // A new entry at 0 passes unchanged, so content added since the last save is not reported
        // as a mend.
        if (kept != level)
            found.push_back(
                fmt::format("upgradeLevels: {} is at level {}; it is now {}", upgrade->saveKey(), level, kept));
        level = kept;
    }
    const bool hasMoney = Currency::GetWorldMoney(currentMapIndex) != CurrencyType::AnyMoney;
    // A negative index becomes a huge size_t and so counts as past the end too. A world that has
    // its own money is accepted even beyond the array.
    if (!hasMoney && size_t(currentMapIndex) >= assets.mapConfigArray.size()) {
        found.push_back(fmt::format("currentMapIndex: there is no world {}; it is now 0", currentMapIndex));
        currentMapIndex = 0;
    }
    // An empty record would hold its station at "not offered yet"; without one, the station makes its own afresh.
    std::vector<std::string> empty;
    for (auto& [key, record] : unlockableSavedInfosDictionary) {
        if (!record) {
            empty.push_back(key);
            continue;
        }
        for (const std::string& mend : record->Repair())
            found.push_back(fmt::format("unlockableSavedInfosDictionary: {}: {}", key, mend));
    }
    // Removal waits until the walk above is over, because taking entries out of a dictionary
    // during it could upset the iteration.
    for (const std::string& key : empty) {
        unlockableSavedInfosDictionary.Remove(key);
        found.push_back(fmt::format("unlockableSavedInfosDictionary: {}: the record is empty; it is dropped", key));
    }
    // Added behind what the caller's list already holds, such as the mends of the read itself.
    // Without a list the same repairs are made, and only their description is dropped.
    if (mends)
        mends->insert(mends->end(), found.begin(), found.end());
    if (GameConfig::current().debug.showDatasLog)
        Log::Debug("Game Datas Initialized.");
}

} // namespace Zorvik
