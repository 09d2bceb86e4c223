/*
 * Walks the text once, character by character, with a flag for being inside quotes, then trims the
 * cells and drops empty rows.
 */
#include "core/sheets/Csv.h"

#include "core/utility/ObjectsExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Zorvik {

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName) {
    std::vector<CsvRow> rows = {{1, {""}}};
    int line = 1;
    bool isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        std::vector<std::string>& cells = rows.back().cells;
        const char c = text[i];
        // Counted before the row is pushed, so a new row gets the number of its own first line.
        line += c == '\n' ? 1 : 0;
        // Must precede the toggle below: inside quotes, "" adds one quote and skips the second.
        if (isQuoted && text.substr(i, 2) == "\"\"")
            cells.back() += text[i++];
        else if (c == '"' && (isQuoted || ObjectsExtensions::IsBlank(cells.back())))
            isQuoted = !isQuoted;
        else if (c == ',' && !isQuoted)
            cells.emplace_back();
        else if (c == '\n' && !isQuoted)
            rows.push_back({line, {""}});
        else
            cells.back() += c;
    }
    if (isQuoted)
        throw std::runtime_error(fmt::format("{}:{}: a quote is never closed", fileName, rows.back().line));

    for (CsvRow& row : rows) {
        for (std::string& cell : row.cells)
            cell = std::string(ObjectsExtensions::Trim(cell));
    }
    // Runs after trimming, so a row of commas and blanks goes too.
    std::erase_if(rows, [](const CsvRow& row) { return std::ranges::all_of(row.cells, &std::string::empty); });
    return rows;
}

} // namespace Zorvik
