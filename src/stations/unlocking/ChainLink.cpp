/*
 * Reads, writes and compares the indices that order the purchases of a world, and decides when a
 * completed purchase puts the next one on sale. AdvanceChain compares the completed index with the
 * predecessor of its own and stores its index in the save when the chain arrives.
 */
#include "stations/unlocking/ChainLink.h"

#include "core/save/GameDatas.h"
#include "core/sheets/Spreadsheet.h"
#include "core/utility/ParseNumber.h"
#include "engine/content/Fields.h"

#include <fmt/core.h>

namespace Zorvik {
namespace {

// Splits at the first dot, so "01.03" gives 1 and 3. A missing dot or an unreadable half gives
// nothing.
std::optional<std::pair<int, int>> ParsePair(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> first = ParseNumber<int>(text.substr(0, dot));
    const std::optional<int> second = ParseNumber<int>(text.substr(dot + 1));
    return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

// The sign is written apart from the padding, so -1 becomes "-01" and not "-1".
std::string TwoDigits(int number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

} // namespace

std::optional<ProgressionIndex> ProgressionIndex::Parse(std::string_view text) {
    const size_t split = text.find('_');
    // Without an underscore, split is npos and substr takes the whole text.
    const auto step = ParsePair(text.substr(0, split));
    if (!step)
        return std::nullopt;
    if (split == std::string_view::npos)
        return ProgressionIndex{step->first, step->second, {}};
    const auto side = ParsePair(text.substr(split + 1));
    if (!side)
        return std::nullopt;
    return ProgressionIndex{step->first, step->second, Side{side->first, side->second}};
}

std::string ProgressionIndex::ToString() const {
    const std::string step = TwoDigits(world) + "." + TwoDigits(branch);
    return side ? step + "_" + TwoDigits(side->branch) + "." + TwoDigits(side->position) : step;
}

// Going back from "01.03_02.01" gives "01.03_02.00", then "01.03", then "01.02". Step 0 leads to
// -1, the owned step.
ProgressionIndex ProgressionIndex::Previous() const {
    if (!side)
        return {world, branch - 1, {}};
    if (side->position == 0)
        return {world, branch, {}};
    return {world, branch, Side{side->branch, side->position - 1}};
}

bool ChainLink::Follows(std::string_view completedIndex) const {
    const std::optional<ProgressionIndex> own = ProgressionIndex::Parse(progressionIndex);
    // An unreadable completed index compares as unequal, so it never advances the chain.
    return own && own->Previous() == ProgressionIndex::Parse(completedIndex);
}

bool ChainLink::AdvanceChain(std::string_view completedIndex, bool isNextLevelOfThatKey) const {
    GameDatas& datas = GameDatas::current();
    // If level 2 comes up in the chain while level 1 is still being bought, its index is saved
    // then. Completing level 1 later finds it there, although the completed index need not be the
    // one just before.
    const bool wasReachedEarly = isNextLevelOfThatKey && datas.IsAlreadyLockedByProgression(progressionIndex);
    if (!wasReachedEarly && !Follows(completedIndex))
        return false;
    datas.AddProgressionSave(progressionIndex);
    return true;
}

void ChainLink::DescribeLink(Fields& fields) {
    fields("spreadsheet", spreadsheet);
    fields("mapIndex", mapIndex);
    fields("defaultCurrenciesCost", *defaultCurrenciesCost);
    fields("progressionIndex", progressionIndex);
}

void ChainLink::AddCost(const SmartDatas& data, std::string_view row, std::string_view column, CurrencyType type) {
    // A cell of 0 makes no entry, so the price lists only currencies that are really owed.
    if (const auto amount = data.GetValue<uint64_t>(row, column); amount != 0)
        defaultCurrenciesCost->Add(type, amount);
}

} // namespace Zorvik
