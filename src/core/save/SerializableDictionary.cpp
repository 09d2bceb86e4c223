/*
 * Words the complaints about stored dictionaries whose two lists do not fit together. Two
 * functions throw and never return; the third only hands back text, for a read that reports the
 * mismatch and carries on.
 */
#include "core/save/SerializableDictionary.h"

#include <fmt/core.h>

namespace Zorvik {

void ThrowUnevenDictionary(size_t keyCount, size_t valueCount, const std::type_info& key, const std::type_info& value) {
    throw std::runtime_error(fmt::format("SerializableDictionary: {} keys and {} values after deserialization. "
                                         "Something may not be serializable. ({}, {})",
                                         keyCount, valueCount, TypeName(key), TypeName(value)));
}

void ThrowDuplicateKey(const std::string& key) {
    throw std::runtime_error("SerializableDictionary: the key " + key + " is stored twice.");
}

std::string DescribeUneven(size_t keyCount, size_t valueCount) {
    // With 3 keys and 2 values, the third key is what gets dropped.
    return fmt::format("{} keys and {} values; the entries past the shorter list are dropped", keyCount, valueCount);
}

} // namespace Zorvik
