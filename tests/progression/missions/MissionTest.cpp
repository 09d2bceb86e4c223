/*
 * Runs small mission libraries, written as YAML text inside the tests, to check how missions
 * count, save, guide the player and get validated. BootWith writes the list as missions/chores,
 * makes it the main quest, boots and waits for the controller; Chore builds the entries and Claim
 * plays the part of the reward display. The save keeps the library's progress under "chores",
 * which is what the tests that reboot depend on. The tests of the content check and of the
 * exporter need no running world: they load a mission or library directly and look at the recorded
 * errors or the printed text.
 */
#include "core/utility/VectorExtensions.h"
#include "progression/guidance/ArrowInstance.h"
#include "progression/guidance/IndicatorArrows.h"
#include "progression/guidance/TaskManager.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/missions/MissionLibrairy.h"
#include "stations/fields/SeedGeneratorInteractable.h"
#include "stations/fishing/DockBoat.h"
#include "stations/fishing/DockManager.h"
#include "support/WorldTest.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

/// Runs a library of its own, with no display: the test claims the rewards.
class MissionTest : public WorldTest {
protected:
    // The files and the setting have to be in place before BootWorld, since the quest is built
    // from them. The optional objects are YAML list items that are placed in the world.
    void BootWith(std::string_view missions, std::string_view objects = {}) {
        // Doubled braces are fmt's way to write a single one. The entries arrive joined, each
        // usually with a comma behind it, and a YAML flow list accepts the comma after the last.
        AddFile("assets/missions/chores.yaml", fmt::format("{{type: MissionLibrairy, allMissions: [{}]}}", missions));
        AddFile(
            "templates/loading/main_quest.yaml",
            "components: [LoadingElement: {m_priority: 40}, MainQuestManager: {m_questLibrairies: [missions/chores]}]");
        EditSettings([](GameConfig& config) { config.mission.mainQuestControllerSettings.displayKey = "None"; });
        BootWorld(objects);
        AwaitQuest();
    }
    // Waits only until the controller exists, not until it runs, because after the last mission
    // there is still a controller but nothing left to run.
    void AwaitQuest() {
        ASSERT_TRUE(StepUntil([] { return bool(MainQuestManager::Instance()->mainQuestController()); }));
    }
    // Fetched anew at each call, so it stays right across a Reboot; a reference kept from before
    // one would not. It needs AwaitQuest to have succeeded first.
    static MissionController& Quest() { return *MainQuestManager::Instance()->mainQuestController(); }
    // Gives one list entry that fills in the template of that kind, with the parameters in "with"
    // added to the shared title, icon and reward. It ends in a comma, so several results can
    // simply be joined with a plus.
    static std::string Chore(std::string_view kind, std::string_view with) {
        return fmt::format(
            "missionInfo: {{base: missions/kinds/{}, with: {{title: Chore, icon: goods/wood, reward: 1, {}}}}},", kind,
            with);
    }
    // The steps let the quest take in what has just happened, so that the claim meets up-to-date
    // progress.
    void Claim() {
        Step(3);
        Quest().onMissionRewardClaimed.Invoke();
    }
};

TEST_F(MissionTest, EachKindStartsFromWhatTheSaveSays) {
    EditSave([](GameDatas& datas) {
        datas.totalCurrenciesGot[CurrencyType::Wood] = 12;
        datas.totalCurrenciesSpent[CurrencyType::Wood] = 9;
        datas.totalCurrenciesSpent[CurrencyType::Cow] = 2;
        datas.currencies[CurrencyType::Wood] = 3;
        datas.upgradeLevels["Boots"] = 2;
        // The barn stands at level 1 but is under renovation. The table expects "build" to still
        // read 1 of 3, while "buy" takes level 2 as already paid for and level 3 as not.
        const auto barn = datas.unlockableSavedInfosDictionary["Barn"] = std::make_shared<UnlockableSavedInfos>();
        barn->SetCurrentLevel(1);
        barn->SetState(UnlockableState::Renovation);
    });
    // The same save gives different starts depending on how a mission counts. For wood, 12 were
    // ever gained, 9 spent and 3 are held: a plain "get" starts at 12, one that counts as
    // Requirement at the 3 in hand, and one that counts as Quest at 0. Keys or goods the save does
    // not know start at 0.
    const struct {
        const char* kind;
        const char* with;
        uint64_t start;
        uint64_t target;
    } cases[] = {
        {"get", "good: Wood, amount: 50", 12, 50},
        {"get", "good: Wood, amount: 5, counts: Requirement", 3, 5},
        {"get", "good: Wood, amount: 5, counts: Quest", 0, 5},
        {"get", "good: Seed, amount: 1, counts: Requirement", 0, 1},
        {"spend", "good: Wood, amount: 20", 9, 20},
        {"spend", "good: Wood, amount: 20, counts: Requirement", 0, 20},
        {"spend", "good: Cow, amount: 3, counts: Requirement", 2, 3},
        {"build", "key: Barn, level: 3", 1, 3},
        {"build", "key: Nowhere", 0, 1},
        {"buy", "key: Barn, level: 2", 1, 1},
        {"buy", "key: Barn, level: 3", 0, 1},
        {"buy", "key: Nowhere", 0, 1},
        {"upgrade", "key: Boots, level: 3", 2, 3},
        {"upgrade", "key: Nothing, level: 1", 0, 1},
    };
    // The entries are joined in table order, so mission i of the library belongs to row i below.
    std::string missions;
    for (const auto& row : cases)
        missions += Chore(row.kind, row.with);
    BootWith(missions);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const MissionInfo& info = *MainQuestManager::Instance()->CurrentMissionLibrairy()->allMissions[i].missionInfo;
        EXPECT_EQ(std::pair(info.MissionStartProgress(), info.CurrentMissionTargetValue()),
                  std::pair(cases[i].start, cases[i].target))
            << cases[i].kind << ' ' << cases[i].with;
    }
}

TEST_F(MissionTest, MissionsCountTheirEventsWaitForTheClaimAndResumeAfterARestart) {
    BootWith(Chore("get", "good: Wood, amount: 5") + Chore("spend", "good: Wood, amount: 2, counts: Quest"));
    // Stone must not count for a wood mission: after 9 stone and 4 wood the progress is 4, not 13.
    Datas().AddCurrency(CurrencyType::Stone, 9);
    Datas().AddCurrency(CurrencyType::Wood, 4);
    // A claim before the goal is met has no effect; the mission stays at 4 of 5.
    Claim();
    EXPECT_EQ(Quest().Current(), 4u);
    Datas().AddCurrency(CurrencyType::Wood, 1);
    // The fifth wood meets the goal, but without a claim the quest stays on this mission however
    // long it waits.
    StepSeconds(5);
    EXPECT_EQ(Quest().currentMission->index, 0);

    // Quitting in the pause after a claim does not offer the same reward again.
    Claim();
    Reboot();
    AwaitQuest();
    EXPECT_EQ(Quest().currentMission->index, 1);
    // This mission counts as Quest, so only wood spent while it runs matters, and these two of the
    // five held are enough.
    Datas().RemoveCurrency(CurrencyType::Wood, 2);
    Claim();
    // With the last mission claimed the quest stops and the library is saved as completed.
    EXPECT_FALSE(Quest().IsRunning());
    EXPECT_EQ(Datas().taskSavesDictionary.At("chores"), GameDatas::kCompletedMilestone);
    Reboot();
    AwaitQuest();
    // After a restart a completed library still gets a controller, but one with no current
    // mission.
    EXPECT_EQ(Quest().currentMission, nullptr);
}

TEST_F(MissionTest, ModulesRunAtTheStartAndAfterTheClaimEvenWithNothingToDo) {
    // An amount of 0 makes the mission complete from the start, so the modules must run without
    // any progress event to trigger them. The levels 2 and 3 tell the start module from the
    // completion module.
    BootWith(R"(missionInfo: {
        base: missions/kinds/get, with: {title: Rest, icon: goods/wood, reward: 1, good: Wood, amount: 0},
        onStartModules: [{base: missions/modules/level, with: {level: 2}}],
        onCompleteModules: [{base: missions/modules/level, with: {level: 3}}]})");
    StepSeconds(1);
    // Current and target are both 0 here, and the expected progress is a full 1, not the undefined
    // result of zero divided by zero.
    EXPECT_EQ((MissionData{.current = Quest().Current(), .targetValue = Quest().TargetValue()}.progress()), 1);
    EXPECT_EQ(Datas().progressionLevel, 2);
    Claim();
    EXPECT_EQ(Datas().progressionLevel, 3);
}

TEST_F(MissionTest, GuidanceFollowsTheNearestTargetAndWhatItNeeds) {
    // Both objects match the mission's Barn key. Near, at distance 3, asks for 10 wood first,
    // while Far, at distance 9, asks for nothing.
    BootWith("missionInfo: {base: missions/kinds/build, with: {title: Barn, icon: goods/wood, reward: 1, key: Barn}, "
             "missionAttributes: None}",
             R"(
        - name: Near
          position: [3, 0, 0]
          components: [MissionTarget: {context: {contextType: Structure, m_structureContext: {key: Barn}}, currencyNeed: {Wood: 10}}]
        - name: Far
          position: [9, 0, 0]
          components: [MissionTarget: {context: {contextType: Structure, m_structureContext: {key: Barn}}}]
    )");
    const auto settle = [&] { StepSeconds(0.5); };
    EXPECT_EQ(Quest().CurrentTarget()->Name(), "Near");
    Datas().AddCurrency(CurrencyType::Wood, 6);
    settle();
    // Of the 10 wood that Near needs 6 are held, so 4 remain, and no arrow shows while anything is
    // still lacking.
    EXPECT_EQ(Quest().currentCurrencyNeeds.at(0)->amountNeeded(), 4u);
    EXPECT_FALSE(Find<ArrowInstance>());
    Datas().AddCurrency(CurrencyType::Wood, 4);
    settle();
    EXPECT_TRUE(Quest().CurrencyNeedValidated() && Find<ArrowInstance>());
    // A need cannot grow beyond what the target asks for: 99 ends up as 10. The need is open again
    // by that, so the arrow has to go.
    Quest().currentCurrencyNeeds[0]->UpdateAmountNeeded(99, false);
    settle();
    EXPECT_EQ(Quest().currentCurrencyNeeds[0]->amountNeeded(), 10u);
    EXPECT_FALSE(Find<ArrowInstance>());

    FindObject("Near").SetActive(false);
    settle();
    EXPECT_EQ(Quest().CurrentTarget()->Name(), "Far");
    FindObject("Far").SetActive(false);
    settle();
    // With both objects inactive there is no target, and the result is null, so callers have to
    // test it.
    EXPECT_FALSE(Quest().CurrentTarget());
    FindObject("Near").SetActive(true);
    // There is no settling step here: the target that has come back must be found at once.
    EXPECT_EQ(Quest().CurrentTarget()->Name(), "Near");
}

TEST_F(MissionTest, WhileTheBoatIsOutTheArrowFollowsItHomeAndThenPointsAtItsCatch) {
    // The dock is placed inactive, so the test decides when it wakes and gets built, once the
    // quest is already running.
    BootWith(Chore("get", "good: Swordfish, amount: 3"), "- {base: stations/dock, position: [0, 0, 6], active: false}");
    DockManager& dock = *Find<DockManager>();
    dock.SetObjectActive(true);
    dock.Build();
    StepSeconds(1.6);
    // Gives false while there is no arrow, so a missing one fails the check instead of being
    // dereferenced. Height is left out, and a distance below 1 counts as over the place.
    const auto isArrowOver = [this](const Component& place) {
        const Ref<PointingDownArrow> arrow = Find<PointingDownArrow>();
        return arrow && glm::length(Flatten(arrow->GetTransform().Position() - place.GetTransform().Position())) < 1;
    };
    const TakeCurrencyFromSlotInteractable& catchShelf = *dock.takeCurrencyFromSlotInteractable;

    Give(Player(), CurrencyType::Fish, 3);
    WalkTo(dock.putCurrencyInSlotInteractable);
    // The dock has no boat available as soon as its boat has set out, so a null result marks the
    // departure.
    ASSERT_TRUE(StepUntil([&] { return !dock.GetAvaibleBoat(); }, 3));
    const Ref<DockBoat> boat = Find<DockBoat>();
    ASSERT_FALSE(boat->IsAvailable());
    // The boat keeps moving, so one look could match by chance. Three looks, about 3, 6 and 9
    // seconds after it left, show that the arrow goes along with it.
    for (int look = 0; look < 3; ++look) {
        StepSeconds(3);
        EXPECT_TRUE(isArrowOver(*boat)) << "at " << boat->GetTransform().Position().z;
    }
    ASSERT_TRUE(StepUntil([&] { return boat->IsAvailable(); }, 10));
    StepSeconds(0.5);
    // Once the boat is back, the fish are to be had at the shelf, so the arrow leaves the boat for
    // it.
    EXPECT_TRUE(isArrowOver(catchShelf));
}

TEST_F(MissionTest, AFishingSpotWithoutBaitLeadsToTheSeedAndItsBaitPadBeforeItsFish) {
    BootWith(Chore("get", "good: Fish, amount: 1"), R"(
        - {base: stations/fishing_spot, position: [0, 0, 6]}
        - {base: stations/seed_sack, position: [-6, 0, 0]})");
    StepSeconds(1);
    const auto isArrowOver = [this](std::string_view place) {
        const Ref<PointingDownArrow> arrow = Find<PointingDownArrow>();
        const Vec3 at = FindObject(place).GetTransform().Position();
        return arrow && glm::length(Flatten(arrow->GetTransform().Position() - at)) < 1;
    };
    // Fish need bait and bait needs seed, so for a player with empty arms the arrow starts at the
    // far end of that chain.
    EXPECT_TRUE(isArrowOver("SeedSack"));

    Teleport(Player(), Find<SeedGeneratorInteractable>()->interactionZone()->GetTransform().Position());
    ASSERT_TRUE(StepUntil([] { return Player().Stack()->IsCarrying(CurrencyType::Seed); }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(isArrowOver("Bait"));

    Teleport(Player(), FindObject("Bait").GetTransform().Position());
    // The pad must have taken all his seed before the next look, so that only the fishing itself
    // is left to do.
    ASSERT_TRUE(StepUntil([] { return !Player().Stack()->IsCarrying(CurrencyType::Seed); }, 5));
    StepSeconds(0.5);
    // With the bait laid, the arrow reaches the spot that gives the fish the mission asks for.
    EXPECT_TRUE(isArrowOver("Fishing"));
}

TEST_F(MissionTest, TwoQuickStartsLeaveOneQuestRunning) {
    BootWith(Chore("get", "good: Wood, amount: 5"));
    // The subscription is tied to this object, and the counter covers only starts that happen
    // after it is added.
    Object listener;
    int starts = 0;
    MainQuestManager::OnMainQuestControllerStarted.Add(listener, [&] { ++starts; });
    MainQuestManager::Instance()->StartMainQuests();
    EXPECT_TRUE(TaskManager::Instance()->totalTaskList.empty());
    StepSeconds(1);
    // The second call follows one second after the first. Five more seconds leave a doubled start
    // time to show up, which would bring the counter to 2.
    MainQuestManager::Instance()->StartMainQuests();
    StepSeconds(5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Quest().IsRunning());
}

TEST_F(MissionTest, TheCheckFindsAMissionThatNothingCouldEverAdvance) {
    // An empty mistake means the check must stay silent; otherwise the text must be part of the
    // error it records.
    const struct {
        const char* kind;
        const char* context;
        const char* mistake;
    } cases[] = {
        {"GetMissionInfo", "{contextType: Currency, m_currencyContext: {currencyType: Wood, amount: 3}}", ""},
        {"GetMissionInfo", "{contextType: Structure, m_structureContext: {key: Barn}}", ""},
        {"InteractMissionInfo", "{contextType: Structure, m_structureContext: {structureLayer: WATER_WHEEL}}", ""},
        {"InteractMissionInfo", "{contextType: Character, m_characterContext: {characterName: Nubo}}", ""},
        {"SpendMissionInfo", "{contextType: Structure, m_structureContext: {key: Barn}}",
         "Spend missions count no Structure event"},
        {"GetMissionInfo", "{contextType: Character, m_characterContext: {characterName: Nubo}}",
         "Get missions count no Character event"},
        {"BuyMissionInfo", "{contextType: Player, m_playerContext: {upgradeKey: Boots}}",
         "Buy missions count no Player event"},
        {"IncreaseMissionInfo", "{contextType: Currency, m_currencyContext: {currencyType: Wood}}",
         "Increase missions count no Currency event"},
        {"GetMissionInfo", "{contextType: Currency}", "names the kind Currency but holds no context of it"},
    };
    for (const auto& row : cases) {
        AddFile("assets/missions/slip.yaml", fmt::format("{{type: {}, m_context: {}}}", row.kind, row.context));
        const Ref<MissionInfo> mission = Content::Get().Load<MissionInfo>("missions/slip");
        // The error list keeps growing and may already hold entries from loading, so only what is
        // added after this count is taken as a result of the check.
        const size_t known = Content::Get().Errors().size();
        ContentCheck check(Content::Get(), mission->Where());
        mission->Check(check);
        const std::string mistake = known < Content::Get().Errors().size() ? Content::Get().Errors().back().what : "";
        // This line is what catches an unexpected error, because every string contains the empty
        // string and the substring test below would pass.
        EXPECT_EQ(mistake.empty(), *row.mistake == 0) << row.kind << ' ' << row.context;
        EXPECT_THAT(mistake, testing::HasSubstr(row.mistake));
        // Each row writes to the same file name, so everything is started over before the next one
        // is loaded.
        Restart();
    }
}

TEST_F(MissionTest, TheCheckHoldsASavingToThePriceOfThePurchaseAfterIt) {
    // A row name joins the key and the level, as in Barn_2, and the price under it is what it
    // costs to reach that level. Tools have "Upgrade" between the two.
    AddFile("sheets/prices.csv", "Unlocker,Money\nBarn_2,40\nBarn_3,60\nTool Upgrade_Upgrade_3,90\n");
    AddFile("assets/sheets/prices.yaml", "{type: Spreadsheet, url: sheets/prices.csv, values: [Money]}");
    const std::string save = Chore("save", "good: MoneyWorld001, amount: 40");
    // A saving is held against the next mission with a price, past any others in between, such as
    // the "get" in the first row. Without an earlier Barn mission, level 2 costs Barn_2 alone,
    // which is 40. After one that builds level 1, reaching level 3 adds up Barn_2 and Barn_3, 40 +
    // 60 = 100, so saving 40 is reported.
    const struct {
        std::string missions;
        const char* mistake;
    } cases[] = {
        {save + Chore("get", "good: Wood, amount: 3") + Chore("build", "key: Barn, level: 2"), ""},
        {Chore("save", "good: MoneyWorld001, amount: 45") + Chore("build", "key: Barn, level: 2"),
         "'Chore' asks for 45, but Barn_2 costs 40"},
        {save + Chore("build", "key: Tool Upgrade, level: 3"), "asks for 40, but Tool Upgrade_Upgrade_3 costs 90"},
        {Chore("build", "key: Barn") + save + Chore("build", "key: Barn, level: 3"),
         "asks for 40, but Barn_2 to Barn_3 costs 100"},
        {save + Chore("build", "key: Shed"), "but no mission after it names one that sheets/prices prices"},
    };
    for (const auto& row : cases) {
        AddFile(
            "assets/missions/chores.yaml",
            fmt::format("{{type: MissionLibrairy, m_purchaseSheet: sheets/prices, allMissions: [{}]}}", row.missions));
        const Ref<MissionLibrairy> library = Content::Get().Load<MissionLibrairy>("missions/chores");
        // As above, errors from loading are left out by counting them first.
        const size_t known = Content::Get().Errors().size();
        ContentCheck check(Content::Get(), library->Where());
        library->Check(check);
        const std::string mistake = known < Content::Get().Errors().size() ? Content::Get().Errors().back().what : "";
        EXPECT_EQ(mistake.empty(), *row.mistake == 0) << row.missions;
        EXPECT_THAT(mistake, testing::HasSubstr(row.mistake));
        Restart();
    }
}

TEST_F(MissionTest, TheExportedListIsNumberedAcrossLibraries) {
    const std::string chore = Chore("get", "good: Wood, amount: 1");
    AddFile("assets/missions/first.yaml", "{type: MissionLibrairy, allMissions: [" + chore + chore + "]}");
    AddFile("assets/missions/second.yaml",
            "{type: MissionLibrairy, m_prevMissionLibrary: missions/first, allMissions: [" + chore + "]}");
    MissionsToTextExporter exporter;
    // Only the last library is handed over; the exporter reaches the first one through the link to
    // the previous library, and its two missions take the numbers 0 and 1.
    exporter.lastMissionLibrairy = Content::Get().Load<MissionLibrairy>("missions/second");
    exporter.Print();
    EXPECT_EQ(exporter.text, "0 - Chore\n1 - Chore\n2 - Chore\n");
    // The first library's 2 missions are added to the index: 2 + 2.5 = 4.5, and the expected step
    // is the whole number 4.
    EXPECT_EQ(exporter.lastMissionLibrairy->GlobalStep({.index = 2.5f}), 4);
}

} // namespace
} // namespace Zorvik
