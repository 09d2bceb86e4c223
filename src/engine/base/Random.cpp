/*
 * Generates the random numbers and shapes them into ranges and evenly spread points. The Random
 * functions forward to one shared stream, so each draw shifts all that follow, and adding or
 * reordering draws changes a seeded run. That stream is a Static, and a reset takes it back to
 * state 0.
 */
#include "engine/base/Random.h"

#include "engine/base/Static.h"

namespace Zorvik {
namespace {

Static<RandomStream> s_stream;

} // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t z = m_state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
    // The 64-bit arithmetic keeps max - min from overflowing. Range(3, 7) adds a remainder of 0..3
    // to 3.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
    // A float holds every integer up to this one exactly, so the highest draw yields exactly 1 and
    // reaches `max`.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, float(Next() & kSteps) / kSteps);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height on a sphere have equal area, so a uniform y spreads points evenly.
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

void Random::Seed(uint64_t seed) {
    s_stream = RandomStream(seed);
}

int Random::Range(int min, int max) {
    return s_stream->Range(min, max);
}

float Random::Range(float min, float max) {
    return s_stream->Range(min, max);
}

float Random::Value() {
    return s_stream->Value();
}

Vec2 Random::InsideUnitCircle() {
    return s_stream->InsideUnitCircle();
}

Vec3 Random::InsideUnitSphere() {
    return s_stream->InsideUnitSphere();
}

Vec3 Random::OnUnitSphere() {
    return s_stream->OnUnitSphere();
}

} // namespace Zorvik
