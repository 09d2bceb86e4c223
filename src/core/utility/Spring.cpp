/*
 * Solves the motion of a damped spring exactly for one time step, so a long step stays as accurate
 * as several short ones. The damping ratio picks one of three solutions. Each returns four
 * factors: what the old offset and the old velocity add to the new offset, then what they add to
 * the new velocity.
 */
#include "core/utility/Spring.h"

#include "engine/content/Fields.h"

namespace Zorvik {

void BaseSpring::Describe(Fields& fields) {
    fields("m_angularFreq", m_angularFreq);
    fields("m_damp", m_damp);
}

namespace SpringUtils {
namespace {

// The margin around a ratio of 1 keeps the divisors spread and frequency away from zero.
constexpr float kEpsilon = 0.0001f;

// Two decays without a swing: omega 10 and zeta 1.25 give a spread of 7.5 and rates of -20 and -5.
DampedSpringMotionParams OverDamped(float time, float omega, float zeta) {
    const float spread = omega * std::sqrt(zeta * zeta - 1);
    const float fastRate = -omega * zeta - spread;
    const float slowRate = -omega * zeta + spread;
    const float slowDecay = std::exp(slowRate * time);
    const float fast = std::exp(fastRate * time) / (2 * spread);
    const float slow = slowDecay / (2 * spread);
    return {fast * slowRate - slow * slowRate + slowDecay, slow - fast,
            (fast * fastRate - slow * slowRate + slowDecay) * slowRate, slow * slowRate - fast * fastRate};
}

DampedSpringMotionParams UnderDamped(float time, float omega, float zeta) {
    const float rate = omega * zeta;
    const float frequency = omega * std::sqrt(1 - zeta * zeta);
    const float decay = std::exp(-rate * time);
    const float sine = decay * std::sin(frequency * time);
    const float cosine = decay * std::cos(frequency * time);
    const float drift = rate * sine / frequency;
    return {cosine + drift, sine / frequency, -sine * frequency - rate * drift, cosine - drift};
}

// The limit where both rates meet at -omega. A time of 0 gives 1, 0, 0, 1, which changes nothing.
DampedSpringMotionParams CriticallyDamped(float time, float omega) {
    const float decay = std::exp(-omega * time);
    const float drift = time * decay * omega;
    return {drift + decay, time * decay, -omega * drift, decay - drift};
}

} // namespace

DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio) {
    if (angularFrequency < kEpsilon)
        return {};
    if (dampingRatio > 1 + kEpsilon)
        return OverDamped(deltaTime, angularFrequency, dampingRatio);
    // A negative ratio counts as 0, an endless swing, since it would otherwise make the motion
    // grow.
    if (dampingRatio < 1 - kEpsilon)
        return UnderDamped(deltaTime, angularFrequency, std::max(dampingRatio, 0.0f));
    return CriticallyDamped(deltaTime, angularFrequency);
}

} // namespace SpringUtils

} // namespace Zorvik
