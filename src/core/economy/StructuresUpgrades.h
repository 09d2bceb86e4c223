#pragma once

#include "core/economy/CurrencyType.h"
#include "core/save/SerializableDictionary.h"
#include "core/sheets/ISpreadsheetSync.h"
#include "engine/content/Asset.h"

#include <vector>

namespace Zorvik {

/// What one kind of structure consumes and produces at one level. Durations are in seconds.
struct StructureUpgrade {
    struct StructureInputSettings {
        void Describe(Fields& fields);

        /// Consumed by one conversion or trip.
        float amountRequired = 0;
        /// Of handing over one item, or of planting.
        float inputDuration = 0;
        int storage = 0;
    };

    struct StructureOutputSettings {
        void Describe(Fields& fields);

        /// Spots that produce side by side.
        int queueCount = 0;
        /// Made by one conversion, run or trip; for an animal, in its life.
        int amount = 0;
        float conversionDuration = 0;
        int storage = 0;
    };

    /// Reads a sheet's cell: levels joined by ";", each "inputs/outputs", entries joined by "_". An input is
    /// "Type-amountRequired-inputDuration-storage", an output "Type-queueCount-amount-conversionDuration-storage".
    /// Entries of type Unknown are skipped. Throws std::invalid_argument.
    static std::vector<StructureUpgrade> ParseLevels(std::string_view text);

    void Describe(Fields& fields);

    /// The first of each list; these throw if it is empty.
    const StructureInputSettings& DefaultInput() const { return inputSettings.At(inputList.at(0)); }
    const StructureOutputSettings& DefaultOutput() const { return outputSettings.At(outputList.at(0)); }
    /// An index outside the list gives the default.
    const StructureInputSettings& GetInput(int index) const;
    const StructureOutputSettings& GetOutput(int index) const;

    SerializableDictionary<CurrencyType, StructureInputSettings> inputSettings;
    std::vector<CurrencyType> inputList;
    SerializableDictionary<CurrencyType, StructureOutputSettings> outputSettings;
    std::vector<CurrencyType> outputList;
};

/// The levels of every kind of structure. Level L is entry L - 1.
class StructuresUpgrades : public Asset, public ISpreadsheetSync {
public:
    using Levels = std::vector<StructureUpgrade>;

    /// The row of a level. A level past the end, from a damaged save or a longer table of another version, gets the
    /// last row, and level 0 the first. Throws if the list is empty.
    static const StructureUpgrade& RowOf(const Levels& levels, uint64_t level);

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    Ref<Spreadsheet> GetSpreadsheet() const override { return spreadSheet; }
    /// Each list comes from the column "Levels" of the row of its own name.
    void OnSpreadsheetSync(const SmartDatas& data) override;

    Ref<Spreadsheet> spreadSheet;
    Levels TomatoField;
    Levels KetchupConverter;
    Levels WheatField;
    Levels Mill;
    Levels ChickenRanch;
    Levels EggPacking;
    Levels Bakery;
    Levels CowRanch;
    Levels Fishermen;
    Levels CornField;
    Levels Dock;
    Levels DuckRanch;
    Levels Net;
    Levels Grill;
    Levels FrenchKitchen;
    Levels JapanKitchen;
};

} // namespace Zorvik
