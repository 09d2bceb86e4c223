#pragma once

#include "engine/base/Math.h"

#include <iterator>

namespace Zorvik {

/// A seeded stream of chance that is the same on every platform.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(uint64_t seed) : m_state(seed) {}

    uint64_t Next();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both bounds are included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t m_state = 0;
};

/// The run's one generator. Whatever happens only when there is a window must use a RandomStream of its own.
namespace Random {

void Seed(uint64_t seed);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
/// Both bounds are included.
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

/// One element of a list; throws if it is empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, int(std::size(list))));
}

} // namespace Random
} // namespace Zorvik
