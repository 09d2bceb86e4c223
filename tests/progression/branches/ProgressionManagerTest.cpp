/*
 * These tests cover a world's purchase chain, from its numbering to the checks on it. Sync puts a
 * world template and a price sheet into the content, applies the planned text edits and restarts,
 * so that the manager loaded afterwards reads the synced world. Later tests build on that state:
 * one edits the manager's list and has it written back into the unlockers, another breaks the
 * synced text in one place at a time and expects a matching complaint. The first test needs no
 * world, as it compares bare index strings.
 */
#include "progression/branches/ProgressionManager.h"
#include "core/sheets/ContentSync.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/RenovationInteractable.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An index reads as main steps, such as 01.03, with an optional side branch after the underscore,
// such as 01.03_02.00 for the first entry of branch 02 hanging from that step.
TEST(TheChain, OpensWhatFollowsACompletedPurchaseAndNothingElse) {
    const std::vector<std::string> all = {"01.00",       "01.03",       "01.04",       "02.04",       "01.03_00.00",
                                          "01.03_02.00", "01.03_02.01", "01.03_00.01", "01.04_02.00", "nonsense"};
    const auto openedBy = [&](std::string_view completed) {
        std::vector<std::string> opened;
        CurrenciesUnlockerInteractable unlocker;
        std::ranges::copy_if(all, std::back_inserter(opened), [&](const std::string& index) {
            // One unlocker is reused for the whole list, since the answer depends on its index and
            // the completed one.
            unlocker.progressionIndex = index;
            return unlocker.Follows(completed);
        });
        return opened;
    };
    // Completing 01.03 opens the next step of the same map, 01.04, and the first entry of both its
    // branches, 00 and 02. Second entries such as 01.03_02.01 stay shut, and so does 02.04, which
    // belongs to another map.
    EXPECT_THAT(openedBy("01.03"), ElementsAre("01.04", "01.03_00.00", "01.03_02.00"));
    // Inside a branch the chain goes on along that branch: 01.03_02.00 opens 01.03_02.01, but
    // neither 01.03_00.01 in the sister branch nor the main step 01.04.
    EXPECT_THAT(openedBy("01.03_02.00"), ElementsAre("01.03_02.01"));
    EXPECT_THAT(openedBy(""), IsEmpty());
}

constexpr std::string_view kWorld = R"(base: worlds/base
with: {id: m_002}
children:
  - {name: Land, layer: Ground, components: [GroundCollider: {outlines: [[[-20, -20], [20, -20], [20, 20], [-20, 20]]]}]}
  - {name: Field, base: stations/corn_field, position: [-10, 0, 8]}
  - {name: Mill, base: stations/mill, position: [0, 0, 8]}
  - name: Progression
    components: [ProgressionManager: {m_mapIndex: 1, m_spreadsheet: sheets/trial}]
    children:
      - base: unlockers/owned
        children:
          - {base: unlockers/build, with: {station: Field, key: field, title: Corn, icon: goods/corn}}
      - base: unlockers/step
        children:
          - {base: unlockers/build, with: {station: Mill, key: mill, title: Mill, icon: goods/flour}}  # Keep me.
          - base: unlockers/side
            children:
              - {base: unlockers/upgrade, with: {station: Field, key: field, level: 2, title: Corn, icon: goods/corn}}
              - {base: unlockers/upgrade, with: {station: Field, key: field, level: 3, title: Corn, icon: goods/corn}}
      - base: unlockers/step
        children:
          - {base: unlockers/upgrade, with: {station: Mill, key: mill, level: 2, title: Mill, icon: goods/flour}}
)";
// A row is matched by save key and level, so mill_2 prices the unlocker with key mill and level 2.
// The row mill_4 has no unlocker in the world, and the plan must still come out without errors.
constexpr std::string_view kSheet = "Id,Money,Wood,Stone,Delay\nmill_1,50,0,0,0\nmill_2,500,20,0,40\nfield_2,70,0,0,5\n"
                                    "field_3,90,0,3,0\nmill_4,1,0,0,0\n";

class ProgressionBranches : public GameTest {
protected:
    /// Runs `authoring sync` on a world and its sheet, and returns the world's new text.
    std::string Sync(std::string_view world, std::string_view sheet = kSheet) {
        AddFile("assets/sheets/trial.yaml",
                "{type: Spreadsheet, url: sheets/trial.csv, values: [Money, Wood, Stone, Delay]}");
        AddFile("sheets/trial.csv", sheet);
        AddFile(kPath, world);
        // The added files have to be loaded before a plan can be made from them.
        Restart();
        Content::Get().KeepSources();
        const SyncPlan plan = PlanContentSync(Content::Get());
        EXPECT_THAT(plan.errors, IsEmpty());
        // A file that needs no edit is absent from the plan, so the text passed in is returned
        // unchanged.
        std::string synced = plan.files.ValueOr(kPath, std::string(world));
        for (const auto& [path, text] : plan.files)
            EXPECT_FALSE(path.starts_with("templates/unlockers/")) << path << " is shared, and must not take a price";
        // The synced text replaces the input and is loaded again, so that Manager() and the
        // caller's checks see the new numbers and prices.
        AddFile(kPath, synced);
        Restart();
        return synced;
    }
    static Ref<ProgressionManager> Manager() { return Content::Get().Load<ProgressionManager>("trial#Progression"); }

    static constexpr const char* kPath = "templates/trial.yaml";
};

TEST_F(ProgressionBranches, SyncNumbersAndPricesEachLineInPlaceAndThenHasNothingToDo) {
    const std::string synced = Sync(kWorld);
    // The Money column turns into this world's own currency, MoneyWorld002. Zero amounts are left
    // out: field_3 with 90, 0, 3 becomes money and stone without wood, and mill_1 gets no delay
    // because its delay is 0.
    EXPECT_THAT(synced, AllOf(HasSubstr(R"(index: "01.-01"}})"),
                              HasSubstr(R"(flour, cost: {MoneyWorld002: 50}, index: "01.00"}}  # Keep me.)"),
                              HasSubstr(R"(cost: {MoneyWorld002: 90, Stone: 3}, index: "01.00_00.01"}})"),
                              HasSubstr(R"(cost: {MoneyWorld002: 500, Wood: 20}, index: "01.01", delay: 40}})")));
    // Five unlockers stand in the tree, but the total is 4, the number of lines that have a price
    // row; the owned field has none.
    EXPECT_EQ(Manager()->GetTotalAmountOfUnlockerCountedInProgression(), 4);
    // The last entry is the mill's level 2, at 500 money and 20 wood. The trailing space belongs
    // to the expected preview.
    EXPECT_EQ(Manager()->moneyUnlockableConfigs.back().value.PreviewFoldout(), "500M 20W ");
    // Syncing a synced world must change nothing, or each run would leave a new difference in the
    // file.
    EXPECT_EQ(Sync(synced), synced);
    // A price already written is replaced as a whole: the wood disappears with the new row. The
    // delay, being present in the line, is rewritten to 0 rather than removed.
    EXPECT_THAT(Sync(synced, "Id,Money,Wood,Stone,Delay\nmill_2,600,0,0,0\n"),
                HasSubstr(R"(cost: {MoneyWorld002: 600}, index: "01.01", delay: 0}})"));
}

TEST_F(ProgressionBranches, ToolLevelsDoNotCountTowardAWorldsCompletion) {
    const auto manager = Spawn<ProgressionManager>(
        "components: [ProgressionManager: {moneyUnlockableConfigs: [type: structure, type: tool, type: helper]}]");
    // Three entries are listed and the tool is the one left out, which gives 2.
    EXPECT_EQ(manager->GetTotalAmountOfUnlockerCountedInProgression(), 2);
}

TEST_F(ProgressionBranches, AnEditedListIsWrittenBackIntoTheUnlockers) {
    Sync(kWorld);
    // The edits go to the manager's list alone, and reach the unlocker through ApplyChanges.
    auto& entry = Manager()->moneyUnlockableConfigs.front();
    *entry.value.currencyCosts = {{CurrencyType::AnyMoney, 77}};
    entry.value.renovationTime = 12;
    Manager()->ApplyChanges();
    const Ref<CurrenciesUnlockerInteractable> mill = Manager()->FocusOnKey("mill_Build", true);
    // The price was entered as AnyMoney and arrives under the world's own currency.
    EXPECT_EQ(mill->defaultCurrenciesCost->At(CurrencyType::MoneyWorld002), 77u);
    EXPECT_EQ(mill->GetComponent<RenovationInteractable>()->renovationTime, 12);
}

TEST_F(ProgressionBranches, CheckFindsWhatWouldStrandAPlayer) {
    // One deliberate mistake: a piece of the synced text, what replaces it, and a part of the
    // message that must result.
    struct Slip {
        std::string_view right, wrong, message;
    };
    const std::string synced = Sync(kWorld);
    // Each entry breaks one rule. Renumbering 01.01 to 01.02 leaves a gap in the chain, and
    // selling mill level 4 straight after level 1 gives two complaints, one for the skipped level
    // 3 and one for the missing table row. In the last entry the land ends at z = 20 and the
    // barrel's middle is at 19.15, so a gap of 0.50 m means that it reaches 0.35 m toward the
    // edge.
    const Slip slips[] = {
        {R"("01.01", delay)", R"("01.02", delay)", "nothing stands at 01.01"},
        {R"(Stone: 3}, index: "01.00_00.01")", R"(Stone: 3}, index: "01.00")", "only a level-1 pay zone"},
        {R"(index: "01.00_00.00")", R"(index: "01.-01_00.00")", "hangs from what is owned"},
        {"{MoneyWorld002: 50}, index", "{MoneyWorld002: 0}, index", "is free"},
        {"key: field, level: 3", "key: field, level: 2", "checkpoint name of another"},
        {"key: field, level: 3", "key: corn, level: 3", "no price in the row corn_3"},
        {"key: mill, level: 2", "key: mill, level: 4", "nothing sells level 3"},
        {"key: mill, level: 2", "key: mill, level: 4", "no table row for level 4"},
        {"- base: unlockers/side",
         "- {base: unlockers/helper, with: {index: '01.00', upgrade: {base: upgrades/helpers/miller, m_saveKey: "
         "mill}}}\n"
         "          - base: unlockers/side",
         "has the save key of a structure"},
        {"[0, 0, 8]", "[0, 0, 28]", "mill_Build/PayZone at"},
        {"  - name: Progression",
         "  - {base: scenery/solid, with: {model: props/barrel}, position: [-1, 0, 12]}\n  - name: Progression",
         "Mill/Building and World/Solid leave 1.00 m between them"},
        {"  - name: Progression",
         "  - {base: scenery/solid, with: {model: props/barrel}, position: [-1, 0, 19.15]}\n  - name: Progression",
         "World/Solid and the edge of World/Land leave 0.50 m between them"},
    };
    const auto mistakesIn = [&](std::string_view world) {
        std::string mistakes;
        // Errors pile up in the content from one call to the next, so the count beforehand marks
        // where this world's own begin.
        const size_t known = Content::Get().Errors().size();
        ContentCheck check(Content::Get(), {});
        const SceneObject& root = *Content::Get().ParseTemplate(world, "slip");
        // Inactive objects are included, so a mistake on a hidden unlocker is found too.
        for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include))
            component->Check(check);
        for (size_t i = known; i < Content::Get().Errors().size(); ++i)
            mistakes += Content::Get().Errors()[i].what + "\n";
        return mistakes;
    };
    // The unbroken world must give no message, or the slips below would prove nothing.
    EXPECT_EQ(mistakesIn(synced), "");
    for (const Slip& slip : slips) {
        std::string world = synced;
        // The text must occur in the synced world exactly as written: otherwise rfind returns npos
        // and replace throws std::out_of_range. Every slip starts from a fresh copy, so mistakes
        // do not add up.
        world.replace(world.rfind(slip.right), slip.right.size(), slip.wrong);
        EXPECT_THAT(mistakesIn(world), HasSubstr(std::string(slip.message)));
    }
    TakeErrors("");
}

} // namespace
} // namespace Zorvik
