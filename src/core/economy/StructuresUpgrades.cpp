/*
 * Holds the tables that say what each kind of structure consumes and makes at each level.
 * ParseLevels turns a sheet's text into levels, and kKinds ties each kind's name to its list, so
 * that loading, checking and syncing walk the same kinds. In a level, the settings are looked up
 * by good while the list beside them keeps the order; the two must name the same goods, because
 * GetInput and GetOutput go from an index to a good and from there to its settings.
 */
#include "core/economy/StructuresUpgrades.h"

#include "core/sheets/Spreadsheet.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/content/Content.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Zorvik {

namespace {

// What a level can be and still play: a stock past this is more than a station can show, a feed or a conversion past
// these leaves the station standing still for the player, and the paddocks have no more spots than this for a queue.
constexpr float kLargestStock = 1000;
constexpr float kLongestFeed = 60;
constexpr int kMostQueues = 12;
constexpr int kLargestOutput = 10'000;
constexpr double kShortestConversion = 0.1;
constexpr float kLongestConversion = 3600;

using ObjectsExtensions::Split;
using SmartRemoteConverter::ToFloat;
using SmartRemoteConverter::ToWholeNumber;
using Cells = std::vector<std::string>;

// The name serves as the field's name in the asset and as the row's ID in the sheet, so renaming
// one here affects both. A new kind needs its entry here, or it is neither loaded, checked nor
// synced.
constexpr std::pair<std::string_view, StructuresUpgrades::Levels StructuresUpgrades::*> kKinds[] = {
    {"TomatoField", &StructuresUpgrades::TomatoField},
    {"KetchupConverter", &StructuresUpgrades::KetchupConverter},
    {"WheatField", &StructuresUpgrades::WheatField},
    {"Mill", &StructuresUpgrades::Mill},
    {"ChickenRanch", &StructuresUpgrades::ChickenRanch},
    {"EggPacking", &StructuresUpgrades::EggPacking},
    {"Bakery", &StructuresUpgrades::Bakery},
    {"CowRanch", &StructuresUpgrades::CowRanch},
    {"Fishermen", &StructuresUpgrades::Fishermen},
    {"CornField", &StructuresUpgrades::CornField},
    {"Dock", &StructuresUpgrades::Dock},
    {"DuckRanch", &StructuresUpgrades::DuckRanch},
    {"Net", &StructuresUpgrades::Net},
    {"Grill", &StructuresUpgrades::Grill},
    {"FrenchKitchen", &StructuresUpgrades::FrenchKitchen},
    {"JapanKitchen", &StructuresUpgrades::JapanKitchen},
};

CurrencyType ParseGood(std::string_view cell) {
    // Spaces inside the name go too, so "Packed Eggs" is read as PackedEggs. An empty cell counts
    // as Unknown, which ParseSide skips, while a name that is not in the enum throws.
    const std::string name = ObjectsExtensions::RemoveWhitespace(cell);
    const std::optional<CurrencyType> type = name.empty() ? CurrencyType::Unknown : ParseEnum<CurrencyType>(name);
    if (!type)
        throw std::invalid_argument(fmt::format("\"{}\" is not a currency", name));
    return *type;
}

void ReadEntry(const Cells& cells, StructureUpgrade::StructureInputSettings& input) {
    input = {ToFloat(cells[1]), ToFloat(cells[2]), ToWholeNumber(cells[3])};
}

void ReadEntry(const Cells& cells, StructureUpgrade::StructureOutputSettings& output) {
    output = {ToWholeNumber(cells[1]), ToWholeNumber(cells[2]), ToFloat(cells[3]), ToWholeNumber(cells[4])};
}

// Reads one side of a level into its settings and its list. fieldCount includes the good's name: 4
// for an input, 5 for an output. ReadEntry is chosen by the type of Settings.
template <class Settings>
void ParseSide(std::string_view text, size_t fieldCount, OrderedMap<CurrencyType, Settings>& settings,
               std::vector<CurrencyType>& goods) {
    for (const std::string& entry : Split(text, '_')) {
        const Cells cells = Split(entry, '-');
        const CurrencyType good = ParseGood(cells[0]);
        // Comes before the count of fields, so a lone "Unknown" can stand for a side without
        // goods.
        if (good == CurrencyType::Unknown)
            continue;
        // ReadEntry indexes the cells without a check of its own, so the count must be right
        // before it is called.
        if (cells.size() != fieldCount)
            throw std::invalid_argument(fmt::format("\"{}\" should have {} fields", entry, fieldCount));
        if (settings.Contains(good))
            throw std::invalid_argument(fmt::format("\"{}\" names {} twice", text, EnumName(good)));
        // Creates the entry and fills it. The good joins the list right after, which keeps both in
        // step and in the order of the text; the first one named becomes the default.
        ReadEntry(cells, settings[good]);
        goods.push_back(good);
    }
}

// The sizes are compared as well, since a good that has settings but is missing from the list
// would otherwise go unnoticed: settings for Wheat and Corn with only Wheat listed do not match.
bool HoldSameGoods(const auto& settings, const std::vector<CurrencyType>& goods) {
    return settings.size() == goods.size() &&
           std::ranges::all_of(goods, [&](CurrencyType good) { return settings.Contains(good); });
}

} // namespace

void StructureUpgrade::StructureInputSettings::Describe(Fields& fields) {
    fields("amountRequired", amountRequired).InRange(0, kLargestStock);
    fields("inputDuration", inputDuration).InRange(0, kLongestFeed);
    fields("storage", storage).InRange(0, kLargestStock);
}

void StructureUpgrade::StructureOutputSettings::Describe(Fields& fields) {
    // A level makes nothing, ever, without these.
    fields.Required("queueCount", queueCount).InRange(1, kMostQueues);
    fields.Required("amount", amount).InRange(1, kLargestOutput);
    fields.Required("conversionDuration", conversionDuration).InRange(kShortestConversion, kLongestConversion);
    fields("storage", storage).InRange(0, kLargestStock);
}

void StructureUpgrade::Describe(Fields& fields) {
    fields("inputSettings", inputSettings);
    fields("inputList", inputList);
    fields("outputSettings", outputSettings);
    fields("outputList", outputList);
}

// For example, "Wheat-2-0.5-10/Flour-1-3-4-20" gives one level that takes 2 Wheat at 0.5 seconds
// each with room for 10, and has 1 queue making 3 Flour in 4 seconds with room for 20.
std::vector<StructureUpgrade> StructureUpgrade::ParseLevels(std::string_view text) {
    std::vector<StructureUpgrade> levels;
    for (const std::string& levelText : Split(text, ';')) {
        const Cells sides = Split(levelText, '/');
        if (sides.size() != 2)
            throw std::invalid_argument(fmt::format("\"{}\" should be inputs/outputs", levelText));
        // The reference holds only until the next emplace_back, which may move the levels; both
        // sides are filled before that.
        StructureUpgrade& level = levels.emplace_back();
        ParseSide(sides[0], 4, level.inputSettings, level.inputList);
        ParseSide(sides[1], 5, level.outputSettings, level.outputList);
    }
    return levels;
}

const StructureUpgrade::StructureInputSettings& StructureUpgrade::GetInput(int index) const {
    // The cast turns a negative index into a huge one, so a single comparison sends both -1 and an
    // index past the end to the default.
    return size_t(index) < inputList.size() ? inputSettings.At(inputList[index]) : DefaultInput();
}

const StructureUpgrade::StructureOutputSettings& StructureUpgrade::GetOutput(int index) const {
    return size_t(index) < outputList.size() ? outputSettings.At(outputList[index]) : DefaultOutput();
}

const StructureUpgrade& StructuresUpgrades::RowOf(const Levels& levels, uint64_t level) {
    // Also guards the clamp below, whose upper bound must not be less than 1.
    if (levels.empty())
        throw std::out_of_range(fmt::format("The structure's table has no row for level {}.", level));
    // With 3 rows, level 0 gives entry 0, level 2 gives entry 1 and level 9 gives entry 2.
    return levels[std::clamp<uint64_t>(level, 1, levels.size()) - 1];
}

void StructuresUpgrades::Describe(Fields& fields) {
    fields("spreadSheet", spreadSheet);
    for (const auto& [name, levels] : kKinds)
        fields(name, this->*levels);
}

void StructuresUpgrades::Check(ContentCheck& check) {
    for (const auto& [name, levels] : kKinds) {
        for (const StructureUpgrade& level : this->*levels) {
            // Fishermen are the one kind that may produce without consuming; each level of any
            // kind needs an output.
            if (level.outputList.empty() || (level.inputList.empty() && levels != &StructuresUpgrades::Fishermen))
                check.Error(fmt::format("a level of {} lacks its input or its output", name));
            if (!HoldSameGoods(level.inputSettings, level.inputList) ||
                !HoldSameGoods(level.outputSettings, level.outputList))
                check.Error(fmt::format("a level of {} lists other goods than it has settings for", name));
        }
    }
}

void StructuresUpgrades::OnSpreadsheetSync(const SmartDatas& data) {
    for (const auto& [name, levels] : kKinds) {
        // A kind without a row keeps the levels it has; one with a row has its whole list
        // replaced.
        if (data.GotID(name))
            this->*levels = data.GetValue<Levels>(name, "Levels");
    }
}

} // namespace Zorvik
