#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

// x is right, y up and z forward. Lengths are metres and angles degrees. Vectors start at zero, rotations at identity.
namespace Zorvik {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An axis-aligned rectangle, from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool Overlaps(const Rect& r) const {
        return r.max.x > min.x && r.max.y > min.y && r.min.x < max.x && r.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A half-line; the direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A set of the 32 layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static constexpr LayerMask All() { return {~0u}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Interpolates with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 if they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// Bounces `value` between 0 and length.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Equal but for rounding errors.
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
double Round(double value);
int RoundToInt(double value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Zero for a vector shorter than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The unsigned angle between two directions; 0 if one is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}

inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z into `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Angle(Quat from, Quat to);
/// Takes the shorter way, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Zorvik
