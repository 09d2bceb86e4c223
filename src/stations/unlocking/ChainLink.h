#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/sheets/ISpreadsheetSync.h"

#include <optional>
#include <string>

namespace Zorvik {

/// A place in a world's chain of purchases: "01.03" is step 3 of world 1, and "01.03_02.00" the first purchase of the
/// side chain 2 that hangs from that step.
struct ProgressionIndex {
    /// The step of what the player owns from the start.
    static constexpr int kOwnedBranch = -1;

    struct Side {
        bool operator==(const Side&) const = default;

        int branch = 0;
        int position = 0;
    };

    /// Nothing for a text that is no index.
    static std::optional<ProgressionIndex> Parse(std::string_view text);
    std::string ToString() const;
    /// The purchase that puts this one on sale.
    ProgressionIndex Previous() const;
    bool operator==(const ProgressionIndex&) const = default;

    int world = 0;
    int branch = 0;
    std::optional<Side> side;
};

/// What all purchases of a chain share, be they structures, helpers or tool levels. Mix it into a component: the
/// ProgressionManager above it then numbers it, and lends it the world's index and sheet.
class ChainLink : public ISpreadsheetSync {
public:
    static constexpr std::string_view kStructure = "structure";
    static constexpr std::string_view kHelper = "helper";
    static constexpr std::string_view kTool = "tool";

    /// One of the three above.
    virtual std::string_view BalancingType() const = 0;
    /// Its name in the balancing list.
    virtual std::string BalancingName() const = 0;

    Ref<Spreadsheet> GetSpreadsheet() const override { return spreadsheet; }
    /// Whether completing the purchase at that index puts this one on sale.
    bool Follows(std::string_view completedIndex) const;

    Ref<Spreadsheet> spreadsheet;
    int mapIndex = 0;
    SharedCosts defaultCurrenciesCost = std::make_shared<CurrencyTable>();
    std::string progressionIndex;

protected:
    void DescribeLink(Fields& fields);
    /// Whether the chain reaches this purchase with that completed one, which the save then remembers. The next level
    /// of the completed key also counts if the chain came to it while the level below was still being bought.
    bool AdvanceChain(std::string_view completedIndex, bool isNextLevelOfThatKey) const;
    /// Adds a sheet's cell to the price, unless it is 0.
    void AddCost(const SmartDatas& data, std::string_view row, std::string_view column, CurrencyType type);
};

} // namespace Zorvik
