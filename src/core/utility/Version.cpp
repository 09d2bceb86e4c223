/*
 * Splits dotted text into numbers and joins them back with dots; a part that does not parse is
 * lost, so "1.x.3" prints as "1.-1.3".
 */
#include "core/utility/Version.h"

#include "core/utility/ParseNumber.h"

#include <fmt/format.h>

namespace Zorvik {

std::vector<int> VersionParser::GetParsedVersion(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : ObjectsExtensions::Split(version, '.'))
        numbers.push_back(ParseNumber<int>(part).value_or(-1));
    return numbers;
}

std::string VersionHandler::ToString() const {
    return fmt::format("{}", fmt::join(m_version, "."));
}

} // namespace Zorvik
