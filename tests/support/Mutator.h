#pragma once

#include "engine/base/Random.h"

#include <string>

namespace Zorvik {

/// Damages data at random, for fuzzing whatever reads it. The seed is the same in every run, unless the tests are
/// shuffled: `--gtest_filter='*Fuzz*' --gtest_shuffle --gtest_repeat=100` is a long run, and prints each seed.
class Mutator {
public:
    Mutator();

    /// Flips, overwrites, cuts or repeats bytes in a few places.
    std::string DamageBytes(std::string bytes);
    /// Swaps a word or a number for another of the text's, or for an awkward one. JSON and YAML mostly still parse.
    std::string DamageWord(std::string text);
    /// Puts an extreme in place of one of the numbers.
    std::string DamageNumber(std::string text);
    bool OneIn(int count) { return m_chance.Range(0, count) == 0; }

private:
    size_t Below(size_t limit) { return size_t(m_chance.Range(0, int(limit))); }

    RandomStream m_chance;
};

} // namespace Zorvik
