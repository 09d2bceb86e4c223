/*
 * Evaluates curves and gradients. Both find the keys around a time through Sample and differ in
 * how they blend them: Hermite for curves, plain interpolation for colour and alpha.
 */
#include "engine/base/Curve.h"

namespace Zorvik {
namespace {

/// Blends the two keys around `time`; outside the keys, the nearest one holds.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    // The keys must be sorted and not empty; the callers check for empty. Before the first key or
    // from the last one on, both ends are the same key.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = after == keys.begin() ? keys.front() : after[-1];
    const Key& to = after == keys.end() ? keys.back() : *after;
    return blend(from, to, InverseLerp(from.time, to.time, time));
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float t) {
    // Tangents are in value per unit of time while t runs from 0 to 1, hence the factor span.
    const float span = to.time - from.time;
    const float rest = 1 - t;
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Tangents equal to the slope make the cubic a straight line: from 0 to 1 over one second, t =
    // 0.25 gives 0.15625 + 0.09375 = 0.25.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve is flat at both ends.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Wrapping counts from the first key: with keys from 2 to 5, time 6 is wrapped as 4 over a
    // length of 3.
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    if (wrap == Wrap::Loop)
        time = start + Repeat(time - start, length);
    else if (wrap == Wrap::PingPong)
        time = start + PingPong(time - start, length);
    return Sample(keys, time, Hermite);
}

Color Gradient::Evaluate(float time) const {
    const auto blendColor = [](const ColorKey& from, const ColorKey& to, float t) {
        return Lerp(from.color, to.color, t);
    };
    const auto blendAlpha = [](const AlphaKey& from, const AlphaKey& to, float t) {
        return Lerp(from.alpha, to.alpha, t);
    };
    const Color color = colorKeys.empty() ? kWhite : Sample(colorKeys, time, blendColor);
    return color.WithAlpha(alphaKeys.empty() ? 1 : Sample(alphaKeys, time, blendAlpha));
}

} // namespace Zorvik
