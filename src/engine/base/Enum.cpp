/*
 * Builds the table of an enumeration's names by cutting up a compiler-made signature, then answers
 * lookups from it. Items in the signature stand in probe order, so an item's index gives its
 * value.
 */
#include "engine/base/Enum.h"

#include <algorithm>

namespace Zorvik {

// The signature ends in "{Fruit::Apple, (Fruit)1, Fruit::Pear, ...}]": a value with no name is spelled as a number.
EnumInfo::EnumInfo(std::string_view signature, bool isFlags) : m_isFlags(isFlags) {
    std::string_view rest = signature.substr(signature.rfind("= "));
    for (int index = 0; index < kProbeCount; ++index) {
        std::string_view item = rest.substr(0, rest.find(','));
        // The last item has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(item.size() + 1, rest.size()));
        item = item.substr(0, item.find_last_not_of("}>]") + 1);

        // A named item has ':' before its name; "(Fruit)1" has ')' there and is skipped. Names are
        // views into the signature, so its text must outlive the table.
        const size_t separator = item.find_last_of(":) <{");
        if (item[separator] == ':')
            m_entries.push_back({item.substr(separator + 1), Probe(index)});
    }
}

bool EnumInfo::IsValid(int value) const {
    int unnamedBits = value;
    for (const Entry& entry : m_entries) {
        if (entry.value == value)
            return true;
        // A named -1 has all bits set and would make any value pass.
        if (entry.value > 0)
            unnamedBits &= ~entry.value;
    }
    return m_isFlags && unnamedBits == 0;
}

std::string EnumInfo::Name(int value) const {
    const auto exact = std::ranges::find(m_entries, value, &Entry::value);
    if (exact != m_entries.end())
        return std::string(exact->name);
    // An unnamed 0 is valid for flags but has no names to join, so it is written as "0".
    if (value == 0 || !IsValid(value))
        return std::to_string(value);

    std::string names;
    for (const Entry& entry : m_entries) {
        if (entry.value > 0 && (value & entry.value) == entry.value)
            names.append(names.empty() ? "" : ", ").append(entry.name);
    }
    return names;
}

std::optional<int> EnumInfo::Parse(std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found == m_entries.end() ? std::nullopt : std::optional(found->value);
}

} // namespace Zorvik
