/*
 * Checks how spreadsheet cells become typed values and how these are written back into content
 * files. The first two tests call the parsers directly. The others build a small content set from
 * a sheet, a template and two component types, plan a synchronisation and compare the resulting
 * text. A plan only holds the new texts and errors, so the helper stores the result itself and
 * plans again to show that nothing is left to change.
 */
#include "core/economy/CurrencyTable.h"
#include "core/economy/StructuresUpgrades.h"
#include "core/sheets/ContentSync.h"
#include "core/sheets/Spreadsheet.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using SmartRemoteConverter::To;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SheetCells, AreReadByTheirTargetType) {
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    EXPECT_EQ(To<int>("12.5"), 12);
    EXPECT_EQ(To<int>("13.5"), 14);
    // The first whole number that a float cannot hold; going through one would give 16777216.
    EXPECT_EQ(To<uint64_t>("16777217"), 16'777'217u);
    EXPECT_EQ(To<bool>("tRUE"), true);
    EXPECT_EQ(To<std::string>("a;b_c"), "a,b\nc");
    EXPECT_EQ(To<Vec3>("1-2.5-3"), Vec3(1, 2.5f, 3));
    // The underscore parts the items here, so the minus remains a sign, unlike in the vector
    // above.
    EXPECT_THAT(*To<std::vector<float>>("1_-2.5"), ElementsAre(1, -2.5f));
    EXPECT_EQ(To<Color>("red"), std::nullopt);
    // The fourth amount is one more than the largest int, and is refused although the target type
    // could hold it.
    for (const char* amount : {"", "12x", "-3", "2147483648", "nan"})
        EXPECT_THROW(To<uint64_t>(amount), std::invalid_argument) << amount;
}

TEST(SheetCells, HoldAStructuresLevelsInOrder) {
    // A semicolon parts the levels, a slash the inputs from the outputs, and an underscore the
    // items. The first level has nothing before its slash, hence no input, and the Unknown item of
    // the second is dropped.
    const auto levels =
        StructureUpgrade::ParseLevels("/Fish-1-2-6-12; Unknown-0-0-0_ Milk-1-0.5-9_Flour-2-0.1-12/Cake-1-3-4.5-6");
    const StructureUpgrade& second = StructuresUpgrades::RowOf(levels, 2);
    EXPECT_THAT(second.inputList, ElementsAre(CurrencyType::Milk, CurrencyType::Flour));
    EXPECT_EQ(second.GetInput(1).storage, 12);
    // An index past the end falls back to the first input: 0.5 belongs to Milk, while Flour has
    // 0.1.
    EXPECT_EQ(second.GetInput(5).inputDuration, 0.5f);
    EXPECT_EQ(second.DefaultOutput().amount, 3);
    EXPECT_EQ(second.DefaultOutput().conversionDuration, 4.5f);
    EXPECT_THROW(levels[0].DefaultInput(), std::out_of_range);
    // Levels count from 1, and a number outside the list gives the nearest end. An empty list has
    // no end to give, so it throws.
    EXPECT_EQ(&StructuresUpgrades::RowOf(levels, 0), &levels.front());
    EXPECT_EQ(&StructuresUpgrades::RowOf(levels, 99), &levels.back());
    EXPECT_THROW(StructuresUpgrades::RowOf({}, 1), std::out_of_range);
    // In turn: no slash, a name that is no currency, an item short of a number, and the same
    // currency twice.
    for (const char* text : {"Egg-1-1-1", "Eg-1-1-1/", "Egg-1-1/", "Egg-1-1-1_Egg-2-2-2/"})
        EXPECT_THROW(StructureUpgrade::ParseLevels(text), std::invalid_argument) << text;
}

class Stall : public Component, public ISpreadsheetSync {
public:
    void Describe(Fields& fields) override {
        fields("sheet", m_sheet);
        fields("cost", m_cost);
        fields("label", label);
    }
    Ref<Spreadsheet> GetSpreadsheet() const override { return m_sheet; }
    void OnSpreadsheetSync(const SmartDatas& data) override {
        // The object's name is the ID of its row. Without such a row the cost stays as it is;
        // otherwise the whole table is replaced, so the template's Stone disappears.
        if (data.GotID(Name()))
            m_cost = {{CurrencyType::Wood, data.GetValue<uint64_t>(Name(), "Wood")}};
    }

    std::string label;

private:
    Ref<Spreadsheet> m_sheet;
    CurrencyTable m_cost;
};

class StallNumbering : public Component, public IAuthoringSync {
    void OnAuthoringSync() override {
        int number = 0;
        // Numbers follow the order of the children from 0, so the second gets 01.01.
        for (const Ref<Stall>& stall : GetComponentsInChildren<Stall>())
            stall->label = fmt::format("01.{:02}", number++);
    }
};

class ContentSyncTest : public GameTest {
protected:
    void Configure(EngineOptions& options) override {
        GameTest::Configure(options);
        // Comes after the base's settings, so that only the files added by the tests are left as
        // content.
        options.contentFolders.clear();
    }

    void RegisterTypes(TypeRegistry& types) override {
        types.Add<Stall>();
        types.Add<StallNumbering>();
    }

    void SetUp() override {
        AddFile("assets/sheet.yaml", "{type: Spreadsheet, url: sheets/all.csv, values: [Wood, Selling Price, Levels]}");
        // Mixes line endings, a quoted cell, empty lines and short rows, all of which must be read
        // without an error.
        AddFile("sheets/all.csv",
                "Id,Wood,Selling Price,Levels\r\nA,5\n\"B\", 7\n\nWheat,,2.5\nMill,,,Wheat-2-0.1-9/Flour-1-1-3-8\n");
        AddFile("templates/stall.yaml",
                "params: {cost: {Stone: 1}}\ncomponents: [Stall: {sheet: sheet, cost: <cost>}]\n");
    }

    SyncPlan Plan() {
        // The restart makes the content come from the files as they are now, and the sources are
        // kept before the plan needs their text.
        Restart();
        Content::Get().KeepSources();
        return PlanContentSync(Content::Get());
    }

    /// Also requires that nothing is left to do afterwards.
    std::string Synchronised(const std::string& path, std::string_view text) {
        AddFile(path, text);
        const SyncPlan plan = Plan();
        EXPECT_TRUE(plan.errors.empty()) << plan.errors.front().ToString();
        EXPECT_EQ(plan.files.size(), 1u);
        AddFile(path, plan.files.At(path));
        EXPECT_TRUE(Plan().changes.empty());
        return plan.files.At(path);
    }
};

TEST_F(ContentSyncTest, AnAssetKeepsItsCommentsAndLayout) {
    // Wheat's row sells at 2.5. The cases replace a value between its spaces and comment, add a
    // missing key after the last one, and do the same without a final line break.
    const std::string start = "type: Currency\ncurrencyType: Wheat\nspreadSheet: sheet";
    const std::pair<std::string, std::string> cases[] = {
        {"\nsellingPrice:   9   # each\n# The end\n", "\nsellingPrice:   2.5   # each\n# The end\n"},
        {"  # here\n\n# The end\n", "  # here\nsellingPrice: 2.5\n\n# The end\n"},
        {"", "\nsellingPrice: 2.5"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(Synchronised("assets/wheat.yaml", start + before), start + after);
    // The accented letter takes two bytes in UTF-8, so a position counted in characters would miss
    // the number.
    EXPECT_THAT(Synchronised("assets/wheat.yaml",
                             "{type: Currency, name: Blé, sellingPrice: 9, currencyType: 4, spreadSheet: sheet}"),
                HasSubstr("Blé, sellingPrice: 2.5, "));
    EXPECT_THAT(Synchronised("assets/levels.yaml",
                             "type: StructuresUpgrades\nspreadSheet: sheet\nMill:\n  - inputList: []\n# Next\n"),
                testing::EndsWith("    outputList: [Flour]\n# Next\n"));
}

TEST_F(ContentSyncTest, AComponentIsChangedInItsOwnWorldThroughParametersAndOverrides) {
    // The first stall gets its cost through the template's parameter. The second has no parameters
    // but its own component entry, so the cost goes there, marked to replace the inherited table
    // and not to merge with it. The labels are quoted because YAML would otherwise read them as
    // numbers.
    EXPECT_EQ(Synchronised("templates/world.yaml", R"(components: [StallNumbering]
children:
  - {name: A, base: stall, with: {cost: {}}, components: [Stall: {}]}  # first
  - name: B
    base: stall
    components:
      - Stall:
          label: old
)"),
              R"(components: [StallNumbering]
children:
  - {name: A, base: stall, with: {cost: {Wood: 5}}, components: [Stall: {label: "01.00"}]}  # first
  - name: B
    base: stall
    components:
      - Stall:
          label: "01.01"
          cost: !replace {Wood: 7}
)");
}

TEST_F(ContentSyncTest, WhatCannotBeWrittenOrReadIsAnError) {
    // Neither stall has an entry of its own for the cost, and their rows ask for 5 and 7, which
    // one shared template cannot hold.
    AddFile("templates/world.yaml", "children: [{name: A, base: stall}, {name: B, base: stall}]");
    const SyncPlan shared = Plan();
    EXPECT_TRUE(shared.files.empty());
    EXPECT_THAT(shared.errors.at(0).what, HasSubstr("cost comes from a base that others share"));

    const std::pair<const char*, const char*> rows[] = {
        {"A,lots", "\"lots\" is not a number"},
        {"A,1\nA,2", "all.csv:3: a second row"},
        {"A,1,2,3,4", "all.csv:2: more cells"},
        {"A,\"1", "all.csv:2: a quote"},
    };
    for (const auto& [row, message] : rows) {
        AddFile("sheets/all.csv", std::string("Id,Wood,Selling Price,Levels\n") + row);
        EXPECT_THAT(Plan().errors.at(0).what, HasSubstr(message));
    }
}

} // namespace
} // namespace Zorvik
