/*
 * Loads a balancing sheet from its CSV file and answers lookups by row ID and column.
 * Spreadsheet::smartData parses and checks the file on first use and keeps the resulting
 * SmartDatas, through which the lookups go. Bad files throw, and Check turns that into a content
 * error; failed lookups log and return null or an empty string.
 */
#include "core/sheets/Spreadsheet.h"

#include "core/sheets/Csv.h"
#include "core/time/TimeDatas.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"

#include <stdexcept>

namespace Zorvik {

namespace {

/// The first row names the columns. An empty cell is no cell.
SmartDatas::Table MakeTable(const std::vector<CsvRow>& rows, const std::string& file) {
    // Needs at least one row, which smartData makes sure of before calling.
    const std::vector<std::string>& columns = rows.front().cells;
    SmartDatas::Table table;
    for (size_t index = 1; index < rows.size(); ++index) {
        const auto& [line, cells] = rows[index];
        // Shorter rows are fine: their missing cells count as empty.
        if (cells.size() > columns.size())
            throw std::runtime_error(fmt::format("{}:{}: more cells than there are columns", file, line));
        if (!table.Add(cells.front(), {}))
            throw std::runtime_error(fmt::format("{}:{}: a second row named {}", file, line, cells.front()));
        SmartDatas::Row& row = table[cells.front()];
        for (size_t column = 1; column < cells.size(); ++column) {
            // Columns with the same heading gather into one list, and empty cells leave no gap: 5,
            // empty and 7 under "cost" give 5 and 7, with 7 at index 1.
            if (!cells[column].empty())
                row[columns[column]].push_back(cells[column]);
        }
    }
    return table;
}

} // namespace

bool SmartDatas::GotID(std::string_view id) const {
    if (!data)
        Log::Debug("SmartData in not null");
    return data && data->Contains(id);
}

std::string SmartDatas::GetIDContaining(std::string_view subID) const {
    if (!data) {
        Log::Debug("SmartData is null");
        return "";
    }
    // The first match in table order wins, so a subID found in several IDs gives just one of them.
    for (const auto& [id, row] : *data) {
        if (id.find(subID) != std::string::npos)
            return id;
    }
    return "";
}

const SmartDatas::Row* SmartDatas::TryGetAtID(std::string_view id) const {
    const Row* row = data ? data->Find(id) : nullptr;
    if (!row)
        Log::Info("Cannot find the ID : {} in Spreadsheet : {}", id, spreadsheet->Name());
    return row;
}

const std::vector<std::string>* SmartDatas::TryGetValues(std::string_view id, std::string_view column) const {
    // A missing ID is logged twice, by TryGetAtID and again below as a missing value.
    const Row* row = spreadsheet->ContainValue(column) ? TryGetAtID(id) : nullptr;
    const std::vector<std::string>* cells = row ? row->Find(column) : nullptr;
    if (!cells)
        Log::Info("Cannot find the Value : {} in Spreadsheet : {}", column, spreadsheet->Name());
    return cells;
}

const std::string* SmartDatas::TryGetValueAtIndex(std::string_view id, std::string_view column, int index) const {
    const std::vector<std::string>* cells = TryGetValues(id, column);
    if (!cells)
        return nullptr;
    // A negative index becomes a huge size_t, so this one comparison rejects both ends.
    if (size_t(index) < cells->size())
        return &(*cells)[index];
    Log::Info("Specified index : {} at ID : {} at Key : {} in Spreadsheet : {} is outside of bounds", index, id, column,
              spreadsheet->Name());
    return nullptr;
}

void Spreadsheet::Describe(Fields& fields) {
    fields("sheetName", sheetName);
    fields.Required("url", url);
    fields.Required("values", values);
}

void Spreadsheet::Check(ContentCheck& check) {
    try {
        // Called for its exceptions; on success the parsed sheet stays cached.
        smartData();
    } catch (const std::runtime_error& error) {
        check.Error(error.what());
    }
}

const SmartDatas& Spreadsheet::smartData() {
    if (m_smartData)
        return *m_smartData;
    // A file that cannot be read counts as empty text and ends in the same error as an empty one.
    const std::vector<CsvRow> rows = ParseCsv(Content::Get().ReadFile(url).value_or(""), url);
    if (rows.empty())
        throw std::runtime_error(url + " is missing or empty");
    const CsvRow& header = rows.front();
    for (const std::string& column : values) {
        if (!Contains(header.cells, column))
            throw std::runtime_error(fmt::format("{}:{}: no column is named {}", url, header.line, column));
    }
    // Set after the checks, so a failed load leaves nothing cached and the next call tries again.
    m_smartData.emplace(MakeTable(rows, url), this);
    columnSize = int(header.cells.size());
    // Includes the header: three data rows give 4.
    rowSize = int(rows.size());
    TimeDatas now;
    now.UpdateTimestamp();
    currentTime = now.time();
    return *m_smartData;
}

void Spreadsheet::InspectClassForSmartParsing(const std::vector<SmartAutoParse>& markedFields) {
    for (const SmartAutoParse& field : markedFields) {
        // A cell that is not found leaves the marked field as it was.
        if (const std::string* cell = smartData().TryGetRawValue(field.fieldName, field.targetValue))
            field.store(*cell);
    }
}

} // namespace Zorvik
