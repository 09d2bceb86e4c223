/*
 * Writes a mission library, a quest loader and a two-step dialogue as files, then boots a flat
 * world that reads them. Chore and GetWood build the YAML of single missions for BootWith to put
 * in the library. The other helpers change or read the save, load a dialogue, or look at the
 * mission card.
 */
#pragma once

#include "engine/ui/Text.h"
#include "progression/missions/MainQuestManager.h"
#include "screens/dialogue/DialogueData.h"
#include "support/ScreenTest.h"

namespace Zorvik {

/// Plays a library of its own with the shipped card and dialogue windows.
class StoryTest : public ScreenTest {
protected:
    static constexpr CurrencyType kMoney = CurrencyType::MoneyWorld001;

    // The files have to be added before BootWorld, which boots at its end. It also puts in a quest
    // loader without missions unless one was added, so this one must be there first.
    void BootWith(std::string_view missions, std::string_view objects = {}) {
        AddFile("assets/missions/chores.yaml", fmt::format("{{type: MissionLibrairy, allMissions: [{}]}}", missions));
        AddFile(
            "templates/loading/main_quest.yaml",
            "components: [LoadingElement: {m_priority: 40}, MainQuestManager: {m_questLibrairies: [missions/chores]}]");
        // The first text is exactly 40 characters long, so a test can time its typing; changing
        // its length changes that time.
        AddFile("assets/dialogues/pair.yaml", R"(
            type: DialogueData
            dialogSteps:
              0: {textContent: Forty characters take one whole second.., textSpeed: 0.6, poppinStayDuration: 1, positionOnScreenIndex: BOT_LEFT}
              1: {textContent: So they do., characterName: Nubo, isLeftSide: false, hideOtherSide: false, positionOnScreenIndex: BOT_RIGHT})");
        BootWorld(objects);
        // The quest may come up some frames after the boot, so tests start only once its
        // controller exists.
        AwaitQuest();
    }
    void AwaitQuest() {
        ASSERT_TRUE(StepUntil([] { return bool(MainQuestManager::Instance()->mainQuestController()); }));
    }
    static std::string Chore(std::string_view kind, std::string_view with, std::string_view more = {}) {
        // The closing comma lets several chores be written one after another into BootWith's list.
        // An empty `more` leaves a comma before the brace, which YAML allows.
        return fmt::format("missionInfo: {{base: missions/kinds/{}, with: {{icon: goods/wood, reward: 37, {}}}, {}}},",
                           kind, with, more);
    }
    static std::string GetWood(int amount, std::string_view more = {}) {
        // GetWood(5) is titled "Chop 5 logs" and asks for an amount of 5.
        return Chore("get", fmt::format("title: Chop {0} logs, good: Wood, amount: {0}", amount), more);
    }
    // The key is the name of the library file that BootWith adds.
    static int Milestone() { return Datas().taskSavesDictionary.ValueOr("chores"); }
    // Goes straight to the save data; no item is spawned here.
    static void GainWood(int amount) { Datas().AddCurrency(CurrencyType::Wood, amount); }
    static Ref<DialogueData> Dialogue(std::string_view name) { return Content::Get().Load<DialogueData>(name); }

    bool CardSays(std::string_view text) {
        // A label must match as a whole; part of its text is not enough.
        return std::ranges::any_of(FindObject("MissionCard").GetComponentsInChildren<Text>(),
                                   [&](const Ref<Text>& label) { return label->GetText() == text; });
    }
};

} // namespace Zorvik
