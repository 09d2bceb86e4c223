#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

struct CsvRow {
    /// Where the row begins, from 1.
    int line = 1;
    std::vector<std::string> cells;
};

/// Splits a text at commas and line ends. Blanks around a cell go, empty rows are skipped, and double quotes protect
/// commas, line ends and (doubled) themselves. An unclosed quote throws std::runtime_error, naming the file and line.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName);

} // namespace Zorvik
