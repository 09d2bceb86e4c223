/*
 * Holds a fixed table of number formats and finds the row for a locale. The rows view string
 * literals, so references and spans to them stay valid for the whole run. FromLocale prefers the
 * exact region and falls back on the first row of the same language, which gives the order of the
 * rows a meaning.
 */
#include "engine/platform/Culture.h"

#include <algorithm>
#include <string>

namespace Zorvik {

namespace {

// The no-break space takes two bytes in UTF-8, so a group separator cannot be a single char.
constexpr std::string_view kSpace = "\u00A0";

// Kept out of the table, so neither All nor FromLocale yields it.
constexpr Culture kInvariant = {"", "Invariant", '.', ","};

// The first row of a language serves its unlisted regions: fr-FR stands before fr-CA, so "fr_BE"
// gets fr-FR.
constexpr Culture kCultures[] = {
    {"ar-SA", "Arabic (Saudi Arabia)", '.', ","},
    {"bg-BG", "Bulgarian (Bulgaria)", ',', kSpace},
    {"ca-ES", "Catalan (Spain)", ',', "."},
    {"zh-CN", "Chinese (China)", '.', ","},
    {"cs-CZ", "Czech (Czechia)", ',', kSpace},
    {"da-DK", "Danish (Denmark)", ',', "."},
    {"nl-NL", "Dutch (Netherlands)", ',', "."},
    {"en-US", "English (United States)", '.', ","},
    {"en-GB", "English (United Kingdom)", '.', ","},
    {"fi-FI", "Finnish (Finland)", ',', kSpace},
    {"fr-FR", "French (France)", ',', kSpace},
    {"fr-CA", "French (Canada)", ',', kSpace},
    {"de-DE", "German (Germany)", ',', "."},
    {"de-CH", "German (Switzerland)", '.', "'"},
    {"el-GR", "Greek (Greece)", ',', "."},
    {"he-IL", "Hebrew (Israel)", '.', ","},
    {"hi-IN", "Hindi (India)", '.', ","},
    {"hu-HU", "Hungarian (Hungary)", ',', kSpace},
    {"id-ID", "Indonesian (Indonesia)", ',', "."},
    {"it-IT", "Italian (Italy)", ',', "."},
    {"ja-JP", "Japanese (Japan)", '.', ","},
    {"ko-KR", "Korean (Korea)", '.', ","},
    {"nb-NO", "Norwegian (Norway)", ',', kSpace},
    {"pl-PL", "Polish (Poland)", ',', kSpace},
    {"pt-BR", "Portuguese (Brazil)", ',', "."},
    {"pt-PT", "Portuguese (Portugal)", ',', kSpace},
    {"ro-RO", "Romanian (Romania)", ',', "."},
    {"ru-RU", "Russian (Russia)", ',', kSpace},
    {"es-ES", "Spanish (Spain)", ',', "."},
    {"es-MX", "Spanish (Mexico)", '.', ","},
    {"sv-SE", "Swedish (Sweden)", ',', kSpace},
    {"th-TH", "Thai (Thailand)", '.', ","},
    {"tr-TR", "Turkish (Turkey)", ',', "."},
    {"uk-UA", "Ukrainian (Ukraine)", ',', kSpace},
    {"vi-VN", "Vietnamese (Vietnam)", ',', "."},
};

// A name without a hyphen is returned whole: find gives npos, and substr then takes everything.
std::string_view LanguageCode(std::string_view name) {
    return name.substr(0, name.find('-'));
}

} // namespace

std::span<const Culture> Culture::All() {
    return kCultures;
}

const Culture& Culture::Invariant() {
    return kInvariant;
}

const Culture* Culture::FromLocale(std::string_view locale) {
    // Cuts off the encoding and the modifier: "de_CH.UTF-8" becomes "de_CH", then "de-CH" below.
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(name, '_', '-');

    const Culture* sameLanguage = nullptr;
    for (const Culture& culture : kCultures) {
        if (culture.name == name)
            return &culture;
        // The search goes on after this, as the exact row may come later: "pt_PT" passes pt-BR
        // first.
        if (!sameLanguage && LanguageCode(culture.name) == LanguageCode(name))
            sameLanguage = &culture;
    }
    // Still null for a locale such as "C", which matches no language code.
    return sameLanguage;
}

} // namespace Zorvik
