#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace Zorvik {

/// A function of time, as cubic pieces between keys that are sorted by time.
struct Curve {
    enum class Wrap { Clamp, Loop, PingPong };

    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Key> keys;
    Wrap wrap = Wrap::Clamp;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;
};

/// Colours over 0..1, with colour and alpha keyed separately.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    /// White without colour keys, opaque without alpha keys.
    Color Evaluate(float time) const;
};

} // namespace Zorvik
