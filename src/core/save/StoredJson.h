#pragma once

#include <string>
#include <string_view>

namespace Zorvik {

class Fields;

/// Described fields as JSON, the inner layer of the save.
namespace StoredJson {

/// One object with no white space, in the order of the fields.
std::string Write(const Fields& fields);
/// Overwrites the fields that the text names, and ignores keys that are no field. Throws std::runtime_error, perhaps
/// halfway through, for a text that is malformed, holds a wrong kind of value or is larger than any save could be.
void Read(const Fields& fields, std::string_view json);

} // namespace StoredJson
} // namespace Zorvik
