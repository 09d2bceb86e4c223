/*
 * Boots the game on damaged saves and compares what it then holds with a save from late in the
 * game. Both tests run a table of cases: each case edits a fresh copy of that late save as JSON,
 * wraps it and writes it to the save path before the boot, then inspects the live records,
 * missions and world objects. The first test also controls whether a previous save lies beside the
 * damaged one, and checks the message for the player and the kept copy. Every round ends with a
 * stop and a new start, so the next case begins with a fresh game.
 */
#include "core/economy/AUpgradeAsset.h"
#include "core/save/BinaryStream.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionLibrairy.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace Zorvik {
namespace {

using Json = nlohmann::ordered_json;

// Serves both as the cost that the last case of the second test writes and as the value it looks
// for afterwards.
constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();

/// Each unlock record of the save.
void ForEachRecord(Json& save, const std::function<void(Json&)>& edit) {
    for (Json& record : save["unlockableSavedInfosDictionary"]["values"])
        edit(record);
}

/// Starts from what the bot saved near the end of the game, in the harbour.
class SaveRepairTest : public GameTest {
protected:
    // Parses the file anew on each call, so a caller may edit the result freely. The ordered JSON
    // type keeps the members in the file's order when the text is dumped again.
    static Json LateGame() {
        const std::string bytes =
            Files::Read(FindContentFolder() / "../tests/support/late-game.sav", SIZE_MAX / 2).value_or("");
        return Json::parse(Nrbf::UnwrapString(bytes));
    }
    void WriteSave(const Json& json) const { Files::WriteAtomically(SavePath(), Nrbf::WrapString(json.dump())); }
    static Ref<MissionController> Quest() { return MainQuestManager::Instance()->mainQuestController(); }
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and does not wrap
    // round to a huge index.
    static int LastMission() {
        return int(MainQuestManager::Instance()->CurrentMissionLibrairy()->allMissions.size()) - 1;
    }
    /// The record of a key of the world, with the levels that the world sells of it.
    struct Levels {
        uint64_t saved = 0;
        uint64_t highest = 0;
        /// How many levels stand as the record has it: one, unless the key is lost.
        int standing = 0;
    };
    static Levels LevelsOf(const std::string& key) {
        // Only the saved level is set here; the other two start at 0 and are gathered from the
        // world. The key must have a record, because the result of the search is dereferenced at
        // once.
        Levels levels{Datas().FindRecord(key)->CurrentLevel()};
        for (const Ref<CurrenciesUnlockerInteractable>& level :
             World::Get().FindAll<CurrenciesUnlockerInteractable>()) {
            if (level->Key() != key)
                continue;
            // Several objects can share one key, each selling one level. With levels 1, 2 and 3 on
            // sale and only 2 unlocked, the highest becomes 3 and the standing count 1.
            levels.highest = std::max(levels.highest, level->interactLevel);
            levels.standing += level->IsUnlocked();
        }
        return levels;
    }
    /// The names in the data folder of the files that hold these very bytes, but for the save itself.
    std::vector<std::string> CopiesOf(const std::string& bytes) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dataFolder)) {
            // A read that yields nothing compares unequal to any string, so an entry that cannot
            // be read is passed over. Subfolders are not searched.
            if (entry.path() != SavePath() && Files::Read(entry.path(), SIZE_MAX / 2) == bytes)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(SaveRepairTest, WhateverTheSaveHoldsNothingEarnedIsLostAndThePlayerIsToldWhatBecameOfIt) {
    const Json late = LateGame();
    const std::string good = Nrbf::WrapString(late.dump());
    // Works on a copy, so that the late game stays intact both for the next case and as the
    // yardstick for the checks in the loop. The edits run while the table is being built, before
    // the first round.
    const auto edited = [&](const std::function<void(Json&)>& edit) {
        Json save = late;
        edit(save);
        return std::optional(Nrbf::WrapString(save.dump()));
    };
    const auto everyRecord = [&](const std::function<void(Json&)>& edit) {
        return edited([&](Json& save) { ForEachRecord(save, edit); });
    };
    // Expected where a part cannot be read and a previous save exists to fall back on.
    constexpr const char* kLost = "Part of the save is lost (the original is kept as product.sav.original); the save "
                                  "before it is loaded.";
    // Expected where no previous save exists, so that the damaged file itself has to be used.
    constexpr const char* kMended = "Part of the save was mended (the original is kept as product.sav.original).";
    // An empty message means that the player should be told nothing. A case that leaves out the
    // last two members gets a check that passes and no kill.
    const struct {
        const char* name;
        /// The save, if there is one, and whether the save before it is the late game.
        std::optional<std::string> save;
        bool hasPrevious;
        const char* told;
        /// What must be true besides all that the late game had.
        std::function<bool()> holds = [] { return true; };
        bool isKilledDuringStartUp = false;
    } cases[] = {
        {"harbour money that is no number", edited([](Json& save) { save["currencies"]["values"][28] = "abc"; }), true,
         kLost},
        {"analytics of the wrong type, with every checkpoint", edited([](Json& save) { save["events"] = 7; }), true,
         kLost},
        {"unlock records that are null", everyRecord([](Json& record) { record = nullptr; }), true, kLost},
        {"states outside their list, and nothing before", everyRecord([](Json& record) { record["m_state"] = 7; }),
         false, kMended,
         // The second row of nets was on sale, and still is.
         [] { return Datas().FindRecord("m_002_LobsterNets")->State() == UnlockableState::Locked; }},
        {"a level below 0",
         edited([](Json& save) { save["unlockableSavedInfosDictionary"]["values"][38]["m_currentLevel"] = -1; }), false,
         kMended, [&] { return LevelsOf("m_002_CornField").saved == 1 && LevelsOf("m_002_CornField").standing == 1; }},
        {"a mission index just past the end", edited([](Json& save) {
             // The size is the first index that is not valid: with 80 missions this writes 80, and
             // the check expects 79. No message is expected, although a previous save is there.
             save["taskSavesDictionary"]["values"][4] =
                 Content::Get().Load<MissionLibrairy>("missions/harbour")->allMissions.size();
         }),
         true, "", [] { return Quest()->currentMission->index == LastMission(); }},
        {"no save beside a good one before it", std::nullopt, true,
         "The save is missing; the save before it is loaded."},
        {"a damaged save and a kill during the start-up after it", "damaged", true, "", [] { return true; }, true},
    };
    // Taken from the undamaged late game, so the case that overwrites entry 28 still has to end
    // with the original amount.
    const auto lateMoney = late["currencies"]["values"];
    for (const auto& [name, save, hasPrevious, told, holds, isKilledDuringStartUp] : cases) {
        SCOPED_TRACE(name);
        for (const auto& entry : std::filesystem::directory_iterator(m_dataFolder)) {
            // The prefix also matches the files named after the save, such as the previous one and
            // the kept original. A copy left over from an earlier case could otherwise satisfy the
            // check for a kept original.
            if (entry.path().filename().string().starts_with(SavePath().filename().string()))
                std::filesystem::remove(entry.path());
        }
        if (save)
            Files::WriteAtomically(SavePath(), *save);
        // Holds the late game in full, so whatever the damaged file lacks can be found here.
        if (hasPrevious)
            Files::WriteAtomically(SavePath().string() + ".prev", good);
        // Ends a first session as soon as the load is announced, then starts another on the files
        // it left. The checks below therefore see the second start-up, which should have nothing
        // to tell, while the error about the damage belongs to the first.
        if (isKilledDuringStartUp) {
            Launch();
            bool isRead = false;
            GameDatas::onAfterLoad.AddStatic([&] { isRead = true; });
            ASSERT_TRUE(StepUntil([&] { return isRead; }));
            Stop();
            TakeErrors("damaged");
            Start();
        }
        Boot();
        StepSeconds(5);
        // A world whose missions are all done offers none.
        const bool isOnAMission = Quest() && Quest()->currentMission;
        // Does not end the test on failure, so the remaining checks still report. The result is
        // used again further down to guard the case's own check.
        EXPECT_TRUE(isOnAMission);
        EXPECT_EQ(Balance(CurrencyType::MoneyWorld001), lateMoney[27]);
        EXPECT_EQ(Balance(CurrencyType::MoneyWorld002), lateMoney[28]);
        EXPECT_EQ(Datas().events.checkpointsDone.size(), late["events"]["checkpointsDone"]["m_keys"].size());
        // Asks for mission 76 or the last one, whichever is lower: with a last index of 50 it asks
        // for 50, with 90 for 76. A higher mission passes too.
        EXPECT_GE(Datas().OnMilestoneRead("harbour"), std::min(76, LastMission()));
        // Every structure stands at its level, and what was bought with no level is still bought.
        for (size_t i = 0; i < late["unlockableSavedInfosDictionary"]["keys"].size(); ++i) {
            const std::string key = late["unlockableSavedInfosDictionary"]["keys"][i];
            const Json& was = late["unlockableSavedInfosDictionary"]["values"][i];
            const auto record = Datas().FindRecord(key);
            EXPECT_TRUE(record) << key;
            // A missing record has already been reported and must not be dereferenced. The corn
            // field is left out in every round because one case spoils its level; that case checks
            // it by itself.
            if (!record || key == "m_002_CornField")
                continue;
            EXPECT_EQ(record->CurrentLevel(), was["m_currentLevel"]) << key;
            // For something bought without a level, the comparison of levels only shows 0 on both
            // sides, so its state has to be compared as well.
            if (was["m_state"] == int(UnlockableState::Unlocked) && was["m_currentLevel"] == 0) {
                EXPECT_EQ(record->State(), UnlockableState::Unlocked) << key;
            }
        }
        // The check of a case may dereference the current mission, so it runs only if there is
        // one.
        EXPECT_TRUE(isOnAMission && holds());
        EXPECT_EQ(*GameDatas::trouble, told);
        // Without a file at the start there is nothing to keep. Otherwise the exact damaged bytes
        // must still be found under another name.
        if (*told && save) {
            EXPECT_FALSE(CopiesOf(*save).empty());
        }
        // A session that ends at any moment from now on leaves a save to start from.
        EXPECT_TRUE(std::filesystem::exists(SavePath()));
        // The game has to be down before the next round deletes and replaces its files.
        Stop();
        TakeErrors("");
        Start();
    }
}

// Here no previous save is written, so the expected values have to come from the edited file and
// the content. Each check asks for a number within today's range, not for the late game's own.
TEST_F(SaveRepairTest, NumbersBeyondTodaysContentAreBroughtIntoItAndTheGamePlaysOn) {

    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        std::function<bool()> isMended;
    } cases[] = {
        {"a mission index past the list",
         [](Json& save) { save["taskSavesDictionary"]["values"][4] = std::numeric_limits<int>::max(); },
         [] {
             // The largest int must come down to the last valid index, both in the milestone and
             // in the running mission: with 80 missions, to 79.
             const int last = int(MainQuestManager::Instance()->CurrentMissionLibrairy()->allMissions.size()) - 1;
             return Datas().OnMilestoneRead("harbour") == last && Quest()->currentMission->index == last;
         }},
        {"a station level past its table",
         [](Json& save) { ForEachRecord(save, [](Json& record) { record["m_currentLevel"] = 99; }); },
         [] {
             // If the world sells the corn field up to level 3, a saved 99 must become 3, with
             // exactly one of its levels standing.
             const Levels corn = LevelsOf("m_002_CornField");
             return corn.saved == corn.highest && corn.standing == 1;
         }},
        {"an upgrade level past its table",
         [](Json& save) {
             for (Json& level : save["upgradeLevels"]["values"])
                 level = std::numeric_limits<int>::max();
         },
         [] {
             // An infinite upgrade has no upper level to compare with, so it passes whatever its
             // level is.
             return std::ranges::all_of(GameAssets::current().upgrades, [](const Ref<AUpgradeAsset>& upgrade) {
                 return upgrade->IsInfinite() || upgrade->GetCurrentLevel() == upgrade->maxLevel();
             });
         }},
        {"unlock records that are null",
         [](Json& save) { ForEachRecord(save, [](Json& record) { record = nullptr; }); },
         [] {
             // Each null must have been replaced by a record, since other code dereferences what
             // it finds under a key.
             return std::ranges::all_of(Datas().unlockableSavedInfosDictionary,
                                        [](const auto& entry) { return bool(entry.second); });
         }},
        {"costs at the top of the range",
         [](Json& save) {
             ForEachRecord(save, [](Json& record) {
                 record["m_currentCosts"] = {{"keys", {27, 28}}, {"values", {kTop, kTop}}};
             });
         },
         [] {
             // Only a locked record still has a price to pay, so the costs of records in other
             // states are ignored.
             return std::ranges::none_of(Datas().unlockableSavedInfosDictionary, [](const auto& entry) {
                 return entry.second->State() == UnlockableState::Locked &&
                        std::ranges::any_of(*entry.second->CurrentCosts(),
                                            [](const auto& cost) { return cost.second == kTop; });
             });
         }},
    };
    for (const auto& [name, edit, isMended] : cases) {
        SCOPED_TRACE(name);
        // Loaded again for each case, so that the edits do not add up.
        Json save = LateGame();
        edit(save);
        WriteSave(save);
        Boot();
        StepSeconds(5);
        // Ends the test on failure, because the check of the first case dereferences the current
        // mission.
        ASSERT_TRUE(Quest() && Quest()->currentMission);
        EXPECT_TRUE(isMended());
        // Analytics notes the missions that the save skipped.
        TakeErrors("Tried to start tutorial");
        Stop();
        Start();
    }
}

} // namespace
} // namespace Zorvik
