/*
 * Makes small random changes to bytes or text, drawing every choice from one random stream, so the
 * same seed and the same calls give the same damage. The text methods find runs of letters as
 * views into the string, pick one and splice something else in its place. Text without a fitting
 * run comes back as it was.
 */
#include "support/Mutator.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Zorvik {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix keeps the zero bytes, at which a plain C string would end.
constexpr std::array kAwkwardBytes = {"\0"sv,           "\xFF"sv,       "\x80"sv,     "\xFF\xFF\xFF\x7F"sv,
                                      "\0\0\xC0\x7F"sv, "\0\0\0\x80"sv, "\0\0\0\0"sv, "\xFF\xFF\xFF\xFF\x0F"sv};
constexpr std::array kAwkwardWords = {"null",  "[]", "{}",   "[[0]]", "\"\"",  "true",
                                      "-1",    "0",  "1e39", "nan",   "inf",   "0.5",
                                      "1e-40", "..", "$",    "&a *a", "\"{\"", "99999999999999999999"};
constexpr std::array kExtremes = {"0", "1", "2", "3", "7", "100", "65536", "2147483647"};

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsInWord(char letter) {
    // The cast matters: std::isalnum is undefined for a negative char, which a byte above 127 can
    // be.
    return std::isalnum(uint8_t(letter)) || "_./$#-"sv.find(letter) != std::string_view::npos;
}

/// Every run of letters that pass a test.
std::vector<std::string_view> RunsOf(std::string_view text, bool (*passes)(char)) {
    std::vector<std::string_view> runs;
    // A run starts at a letter that passes, so it is never empty and the loop moves on. "a: 12"
    // gives "a" and "12" with IsInWord. The views point into the text, which must outlive them.
    for (auto at = text.begin(); (at = std::find_if(at, text.end(), passes)) != text.end(); at += runs.back().size())
        runs.emplace_back(at, std::find_if_not(at, text.end(), passes));
    return runs;
}

std::string Replace(const std::string& text, std::string_view part, std::string_view replacement) {
    // `part` must be a view into `text` itself, as its offset comes from the two pointers. The
    // change is made in a copy, so a replacement that is also a view into `text` stays valid.
    return std::string(text).replace(size_t(part.data() - text.data()), part.size(), replacement);
}

} // namespace

// gtest's seed is used only when shuffling; otherwise it is 0, and a failure comes back in the
// next run.
Mutator::Mutator() : m_chance(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0) {}

std::string Mutator::DamageBytes(std::string bytes) {
    constexpr size_t kLongestSpan = 40;
    // One to three changes. An erase may leave nothing, and then there is no position left to
    // pick, so the loop stops.
    for (size_t left = 1 + Below(3); left > 0 && !bytes.empty(); --left) {
        // Headers are where the lengths and counts are.
        const size_t at = Below(OneIn(4) ? std::min(bytes.size(), kLongestSpan) : bytes.size());
        // Spans may reach past the end: replace, substr and erase all cut the length to what is
        // left.
        const size_t span = 1 + Below(kLongestSpan);
        const std::string_view awkward = kAwkwardBytes[Below(kAwkwardBytes.size())];
        // The chained odds come to a third for a flipped bit, a third for an overwrite, and a
        // sixth each for a repeat and a cut. One cut in four takes all the rest.
        if (OneIn(3))
            bytes[at] = char(bytes[at] ^ (1 << Below(8)));
        else if (OneIn(2))
            bytes.replace(at, awkward.size(), awkward);
        else if (OneIn(2))
            bytes.insert(at, bytes.substr(Below(bytes.size()), span));
        else
            bytes.erase(at, OneIn(4) ? std::string::npos : span);
    }
    return bytes;
}

std::string Mutator::DamageWord(std::string text) {
    const std::vector<std::string_view> words = RunsOf(text, IsInWord);
    if (words.empty())
        return text;
    const std::string_view word = words[Below(words.size())];
    // Both picks may fall on the same word, which leaves the text unchanged.
    return Replace(text, word, OneIn(2) ? words[Below(words.size())] : kAwkwardWords[Below(kAwkwardWords.size())]);
}

std::string Mutator::DamageNumber(std::string text) {
    std::vector<std::string_view> numbers = RunsOf(text, IsInWord);
    // The index is 1 after a leading minus and 0 otherwise, so "-5" is judged by its 5, and a lone
    // "-" by itself. A word like "2x" counts as a number too.
    std::erase_if(numbers, [](std::string_view word) { return !IsDigit(word[word.size() > 1 && word[0] == '-']); });
    if (numbers.empty())
        return text;
    const std::string sign = OneIn(4) ? "-" : "";
    const std::string_view number = numbers[Below(numbers.size())];
    // The old minus is part of the run and goes with it: "-5" may become "7" or "-7".
    return Replace(text, number, sign + kExtremes[Below(kExtremes.size())]);
}

} // namespace Zorvik
