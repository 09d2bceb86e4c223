/*
 * Rewrites text for display, identifiers and analytics, mostly by walking it one byte at a time
 * and building a new string. What counts as a letter, a capital or a blank follows the C library's
 * character functions. Some conversions trim first, because they look at the previous character or
 * rely on matching indices. Only the byte size depends on the player's culture.
 */
#include "core/utility/ObjectsExtensions.h"

#include "core/loading/ApplicationManager.h"
#include "engine/platform/Culture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Zorvik::ObjectsExtensions {

namespace {

// The cast matters: the C function is undefined for most negative values, which a plain char may
// hold.
bool IsSpace(char c) {
    return std::isspace(uint8_t(c)) != 0;
}

bool IsUpper(char c) {
    return std::isupper(uint8_t(c)) != 0;
}

char ToUpper(char c) {
    return char(std::toupper(uint8_t(c)));
}

char ToLower(char c) {
    return char(std::tolower(uint8_t(c)));
}

} // namespace

// An empty text passes.
bool ParameterIsValid(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::isalnum(uint8_t(c)) != 0 || c == '_'; });
}

std::string FormatAsEventParameter(std::string_view text) {
    if (ParameterIsValid(text))
        return std::string(text);
    constexpr std::string_view kOpeners = "<[{(\"'";
    constexpr std::string_view kClosers = ">]})\"'";
    // Without this, a leading blank would put an underscore at the front.
    text = Trim(text);
    std::string name;
    // Brackets, quotes and what they enclose do not count as the previous character.
    char previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (const size_t pair = kOpeners.find(c); pair != std::string_view::npos) {
            // An opener without a partner is dropped alone, and the text behind it stays.
            const size_t partner = text.find(kClosers[pair], i + 1);
            i = partner == std::string_view::npos ? i : partner;
        } else if (kClosers.find(c) == std::string_view::npos) {
            const bool startsWord = IsUpper(c) && i > 0 && !IsUpper(previous);
            // A capital after a blank adds nothing, as the blank already gave the underscore:
            // "Main Quest" gets one, not two.
            if ((startsWord || IsSpace(c)) && !IsSpace(previous))
                name += '_';
            if (!IsSpace(c))
                name += ToLower(c);
            previous = c;
        }
    }
    return name;
}

std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms) {
    if (IsBlank(text))
        return "";
    std::string sentence(1, text[0]);
    for (size_t i = 1; i < text.size(); ++i) {
        // With acronyms preserved, the last capital of a run opens a new word if something other
        // than a capital follows: "HTTPServer" becomes "HTTP Server". Otherwise the run stays
        // joined.
        const bool endsAcronym = preserveAcronyms && i + 1 < text.size() && !IsUpper(text[i + 1]);
        if (IsUpper(text[i]) && (IsUpper(text[i - 1]) ? endsAcronym : text[i - 1] != ' '))
            sentence += ' ';
        sentence += text[i];
    }
    return sentence;
}

std::string RemoveWhitespace(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, IsSpace);
    return kept;
}

std::string ToPascalCase(std::string_view text) {
    std::string joined;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsSpace(text[i]) || text.size() == 1)
            joined += i == 0 || IsSpace(text[i - 1]) ? ToUpper(text[i]) : text[i];
    }
    return joined;
}

std::string ToCamelCase(std::string_view text) {
    if (text.size() < 2)
        return std::string(text);
    text = Trim(text);
    std::string joined = ToPascalCase(text);
    // The trimmed text starts without a blank, so its first word has the same indices in both
    // strings: "Wheat Field" becomes "wheatField".
    for (size_t i = 0; i < text.size() && !IsSpace(text[i]); ++i)
        joined[i] = ToLower(joined[i]);
    return joined;
}

std::string ToProperCase(std::string_view text) {
    std::string words;
    for (const char c : text) {
        // Each capital but a leading one gets its own space, so "HTTP" is spread into "H T T P".
        if (!words.empty() && IsUpper(c))
            words += ' ';
        words += words.empty() ? ToUpper(c) : c;
    }
    return words;
}

std::string ToReadableByteSize(int64_t bytes, int decimalPlaces) {
    if (decimalPlaces < 0)
        throw std::out_of_range("decimalPlaces");
    constexpr double kUnit = 1024;
    constexpr double kTooLong = 1000;
    const double scale = std::pow(10.0, decimalPlaces);
    const auto rounded = [scale](double value) { return std::round(value * scale) / scale; };

    // Converted before abs, which would overflow for the lowest int64_t.
    double amount = std::abs(double(bytes));
    size_t unit = 0;
    // Moves on at 1000 rather than 1024, judged after rounding, so the number never has four whole
    // digits: 1000 bytes read "1.0 KB".
    for (; rounded(amount) >= kTooLong; ++unit)
        amount /= kUnit;
    std::string number = fmt::format("{:.{}f}", rounded(amount), decimalPlaces);
    std::ranges::replace(number, '.', ApplicationManager::currentCulture().decimalMark);
    return fmt::format("{}{} {}", bytes < 0 ? "-" : "", number, SizeSuffixes.at(unit));
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

// The view points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

} // namespace Zorvik::ObjectsExtensions
