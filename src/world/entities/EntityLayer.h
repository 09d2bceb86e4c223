/*
 * Gives each actor role a bit of its own, so that one value can hold several roles at once and a
 * sensor can test them with a mask.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Zorvik {

/// The roles of an actor. Zones and sensors admit actors by them.
enum class EntityLayer {
    Nothing = 0,
    Player = 1 << 0,
    Animal = 1 << 1,
    Worker = 1 << 2,
    CanFeedChickens = 1 << 3,
    EggsWorker = 1 << 4,
    FishWorker = 1 << 5,
    WheatWorker = 1 << 6,
    CanPlantSeeds = 1 << 7,
    CanChopTree = 1 << 8,
    CanPickaxe = 1 << 9,
    PackedEggsWorker = 1 << 10,
    GrilledFishWorker = 1 << 11,
    FlourWorker = 1 << 12,
    SecondCashier = 1 << 13,
    ThirdCashier = 1 << 14,
    FirstCashier = 1 << 15,
    CowWorker = 1 << 16,
    DuckPateWorker = 1 << 17,
    BoatWorker = 1 << 18,
    CakeWorker = 1 << 19,
    CornWorker = 1 << 20,
    JapaneseChefWorker = 1 << 21,
    FrenchChefWorker = 1 << 22,
    FourthCashier = 1 << 23,
    Story = 1 << 24,
    // Minus one has every bit set, so this matches the named roles and also bits that have no name
    // yet.
    Everything = -1,
};

template <>
inline constexpr bool kIsFlags<EntityLayer> = true;

} // namespace Zorvik
