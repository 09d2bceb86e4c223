/*
 * Maps a progress of 0..1 to an eased one. Each family is written only as its In curve; Eased
 * mirrors that for Out and joins two halves for InOut.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace Zorvik {
namespace {

/// After Linear, Ease lists each family as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

float BounceOut(float t) {
    const auto arc = [t](float centre, float top) {
        // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75, where the next one
        // begins at 1 too.
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + top;
    };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float overshoot) {
    // Makes the ends exact, as some curves miss them: Expo would give about 0.001 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    // Relies on the order of both enums: value 8 gives family 7 / 3 = 2, Cubic, and side 7 % 3 =
    // 1, Out.
    const auto family = Family((int(ease) - 1) / 3);
    const auto side = Side((int(ease) - 1) % 3);
    if (side == Side::In)
        return EaseIn(family, t, overshoot);
    if (side == Side::Out)
        return 1 - EaseIn(family, 1 - t, overshoot);

    // Each half is squeezed to half the height, so it swings further to overshoot by as much.
    overshoot *= 1.525f;
    // For Quad at 0.75 this is 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

} // namespace Zorvik
