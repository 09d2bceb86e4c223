#include "core/economy/AUpgradeAsset.h"
#include "core/save/BinaryStream.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionLibrairy.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace Zorvik {
namespace {

using Json = nlohmann::ordered_json;

constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();

/// Each unlock record of the save.
void ForEachRecord(Json& save, const std::function<void(Json&)>& edit) {
    for (Json& record : save["unlockableSavedInfosDictionary"]["values"])
        edit(record);
}

/// Starts from what the bot saved near the end of the game, in the harbour.
class SaveRepairTest : public GameTest {
protected:
    static Json LateGame() {
        const std::string bytes =
            Files::Read(FindContentFolder() / "../tests/support/late-game.sav", SIZE_MAX / 2).value_or("");
        return Json::parse(Nrbf::UnwrapString(bytes));
    }
    void WriteSave(const Json& json) const { Files::WriteAtomically(SavePath(), Nrbf::WrapString(json.dump())); }
    static Ref<MissionController> Quest() { return MainQuestManager::Instance()->mainQuestController(); }
};

TEST_F(SaveRepairTest, NumbersBeyondTodaysContentAreBroughtIntoItAndTheGamePlaysOn) {

    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        std::function<bool()> isMended;
    } cases[] = {
        {"a mission index past the list",
         [](Json& save) { save["taskSavesDictionary"]["values"][4] = std::numeric_limits<int>::max(); },
         [] {
             const int last = int(MainQuestManager::Instance()->CurrentMissionLibrairy()->allMissions.size()) - 1;
             return Datas().OnMilestoneRead("harbour") == last && Quest()->currentMission->index == last;
         }},
        {"a station level past its table",
         [](Json& save) { ForEachRecord(save, [](Json& record) { record["m_currentLevel"] = 99; }); },
         [] { return Datas().FindRecord("m_001_Miller")->CurrentLevel() == 99; }},
        {"an upgrade level past its table",
         [](Json& save) {
             for (Json& level : save["upgradeLevels"]["values"])
                 level = std::numeric_limits<int>::max();
         },
         [] {
             return std::ranges::all_of(GameAssets::current().upgrades, [](const Ref<AUpgradeAsset>& upgrade) {
                 return upgrade->IsInfinite() || upgrade->GetCurrentLevel() == upgrade->maxLevel();
             });
         }},
        {"unlock records that are null",
         [](Json& save) { ForEachRecord(save, [](Json& record) { record = nullptr; }); },
         [] {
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
             return std::ranges::none_of(Datas().unlockableSavedInfosDictionary, [](const auto& entry) {
                 return entry.second->State() == UnlockableState::Locked &&
                        std::ranges::any_of(*entry.second->CurrentCosts(),
                                            [](const auto& cost) { return cost.second == kTop; });
             });
         }},
    };
    for (const auto& [name, edit, isMended] : cases) {
        SCOPED_TRACE(name);
        Json save = LateGame();
        edit(save);
        WriteSave(save);
        Boot();
        StepSeconds(5);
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
