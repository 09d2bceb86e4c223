#pragma once

#include <span>
#include <string_view>

namespace Zorvik {

/// How a language, as spoken in one region, writes numbers.
struct Culture {
    std::string_view name;        ///< "fr-FR"
    std::string_view englishName; ///< "French (France)"
    char decimalMark = '.';
    std::string_view groupSeparator = ",";

    /// The English name of the language alone: "French".
    std::string_view Language() const { return englishName.substr(0, englishName.find(" (")); }

    /// Every culture we know, each language's main region first.
    static std::span<const Culture> All();
    /// The culture for text that machines read: a decimal point wherever the game runs.
    static const Culture& Invariant();
    /// The best match for a POSIX locale such as "de_CH.UTF-8", or null for an unknown language.
    static const Culture* FromLocale(std::string_view locale);
};

} // namespace Zorvik
