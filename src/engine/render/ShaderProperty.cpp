/*
 * Decides from a property's attributes, and from the keywords in force, whether it is offered for
 * overriding, and picks up its heading on the way.
 */
#include "engine/render/ShaderProperty.h"

#include <algorithm>
#include <cctype>

namespace Zorvik {
namespace {

bool Mentions(std::string_view text, std::string_view word) {
    // Taken as unsigned because tolower is undefined for negative values.
    const auto isSame = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // An empty word would be found in any text, so it is ruled out first.
    return !word.empty() && std::search(text.begin(), text.end(), word.begin(), word.end(), isSame) != text.end();
}

/// Whether a keyword matches one of a list of names, which commas and spaces separate.
bool IsAnyEnabled(std::string_view names, std::span<const std::string_view> keywords) {
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        // The name may be just a part of the keyword: "outline" matches "_OUTLINE_ON".
        if (std::ranges::any_of(keywords, [&](std::string_view keyword) { return Mentions(keyword, name); }))
            return true;
        // Takes the separator along, but no more than is left. "A, B" yields "A", an empty name
        // that matches nothing, then "B".
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return false;
}

} // namespace

// Attributes are read in order, so `header` may already be set when a later one turns the property
// down.
bool IsOffered(const ShaderProperty& property, std::span<const std::string_view> keywords, std::string& header) {
    if (property.isHidden)
        return false;
    for (const std::string_view attribute : property.attributes) {
        const size_t open = attribute.find('(');
        const std::string_view word = attribute.substr(0, open);
        // "ShowIf(A, B)" gives the word "ShowIf" and the arguments "A, B".
        const std::string_view arguments =
            open == std::string_view::npos ? "" : attribute.substr(open + 1, attribute.rfind(')') - open - 1);
        if (Mentions(word, "Toggle") || Mentions(word, "Enum"))
            return false;
        if ((word == "ShowIf" || word == "ShowOnlyIf") && !IsAnyEnabled(arguments, keywords))
            return false;
        if (word == "Header")
            header = arguments;
    }
    return true;
}

} // namespace Zorvik
