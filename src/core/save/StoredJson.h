#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

class Fields;
struct DataNode;

/// Described fields as JSON, the inner layer of the save.
namespace StoredJson {

/// One object with no white space, in the order of the fields.
std::string Write(const Fields& fields);
/// Overwrites the fields that the text names, and ignores keys that are no field. A value that cannot be used is
/// mended where it stands: a number is brought into its range, a dictionary's entry is dropped, anything else keeps
/// the field's value; each mend is returned as a line. Throws std::runtime_error, perhaps halfway through, for a text
/// that is malformed, larger than any save could be, lacks one of the `required` keys, or has a garbled field name.
/// With `parsed`, the text's own tree is kept there, to hold against what was read.
std::vector<std::string> Read(const Fields& fields, std::string_view json,
                              std::span<const std::string_view> required = {}, DataNode* parsed = nullptr);

} // namespace StoredJson
} // namespace Zorvik
