/*
 * Shuffles a list in place from its end; with fewer than two elements it draws no random number.
 */
#pragma once

#include "engine/base/Random.h"

#include <utility>

namespace Zorvik::RandomExtensions {

void Shuffle(RandomStream& random, auto& list) {
    for (int count = int(std::size(list)); count > 1; --count)
        std::swap(list[count - 1], list[random.Range(0, count)]);
}

} // namespace Zorvik::RandomExtensions
