/*
 * Supplies the default ways to read an asset: a node fills the fields of Describe, and raw bytes
 * are refused with an error.
 */
#include "engine/content/Asset.h"

#include "engine/content/Fields.h"

#include <fmt/core.h>

namespace Zorvik {

void Asset::Read(const DataNode& node, ContentReader& reader) {
    reader.ReadFields(Fields::Of(*this), node);
}

void Asset::ReadBytes(std::string, std::string_view extension, ContentReader& reader) { // NOLINT(performance-*)
    reader.Error(m_where, fmt::format("a {} cannot be read from a '{}' file", TypeName(typeid(*this)), extension));
}

} // namespace Zorvik
