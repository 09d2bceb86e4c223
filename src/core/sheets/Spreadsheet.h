#pragma once

#include "core/sheets/SmartRemoteConverter.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/Asset.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Zorvik {

class Spreadsheet;

/// The cells of a sheet. Whatever is asked for and missing is logged.
class SmartDatas {
public:
    /// By column name. Columns that share a name give several cells.
    using Row = OrderedMap<std::string, std::vector<std::string>>;
    /// By row id.
    using Table = OrderedMap<std::string, Row>;

    SmartDatas(std::optional<Table> table, Ref<Spreadsheet> sheet) : spreadsheet(sheet), data(std::move(table)) {}

    bool GotID(std::string_view id) const;
    /// The first row id that contains the text; empty if none does.
    std::string GetIDContaining(std::string_view subID) const;
    /// These three give null for what is missing.
    const Row* TryGetAtID(std::string_view id) const;
    const std::vector<std::string>* TryGetValues(std::string_view id, std::string_view column) const;
    const std::string* TryGetValueAtIndex(std::string_view id, std::string_view column, int index) const;
    const std::string* TryGetRawValue(std::string_view id, std::string_view column) const {
        return TryGetValueAtIndex(id, column, 0);
    }

    /// The first cell, in the formats of SmartRemoteConverter.
    template <class T>
    std::optional<T> TryGetValue(std::string_view id, std::string_view column) const {
        const std::string* cell = TryGetRawValue(id, column);
        return cell ? SmartRemoteConverter::To<T>(*cell) : std::nullopt;
    }
    /// Zero or empty for a missing cell.
    template <class T>
    T GetValue(std::string_view id, std::string_view column) const {
        return TryGetValue<T>(id, column).value_or(T{});
    }
    /// Always nothing: every conversion takes one text, and none a list of them.
    template <class T>
    std::optional<T> GetValues(std::string_view id, std::string_view column) const {
        TryGetValues(id, column);
        return std::nullopt;
    }

    Ref<Spreadsheet> spreadsheet;
    std::optional<Table> data;
};

/// Marks a field to be filled from the row of its own name: `SmartAutoParse("speed", speed, "Value")`.
struct SmartAutoParse {
    template <class T>
    SmartAutoParse(std::string name, T& field, std::string column)
        : fieldName(std::move(name)), targetValue(std::move(column)),
          store([&field](std::string_view cell) { field = SmartRemoteConverter::To<T>(cell).value_or(T{}); }) {}

    std::string fieldName;
    /// The column.
    std::string targetValue;
    std::function<void(std::string_view cell)> store;
};

/// A balancing sheet: a CSV file whose first line names the columns and whose first column holds the row ids.
class Spreadsheet : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Reads the file on first use. Throws std::runtime_error, naming file and line, if it is missing or malformed.
    const SmartDatas& smartData();
    bool ContainValue(std::string_view column) const { return Contains(values, column); }
    bool IsValid() const { return true; }
    bool IsInfosIncomplete() const { return values.empty() || columnSize == 0; }
    /// Fills the marked fields of an object.
    void InspectClassForSmartParsing(const std::vector<SmartAutoParse>& markedFields);

    std::string sheetName;
    /// The file, below the content folder.
    std::string url;
    /// The names of the value columns.
    std::vector<std::string> values;
    /// These three describe the last reading of the file.
    int columnSize = 0;
    int rowSize = 0;
    std::chrono::local_seconds currentTime;

private:
    std::optional<SmartDatas> m_smartData;
};

} // namespace Zorvik
