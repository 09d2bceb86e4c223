/*
 * Implements the float, vector and quaternion helpers, choosing a defined result where the plain
 * formula would divide by zero or lose precision. Angle functions build on Repeat, and the
 * direction functions on a shared normalization that gives zero for very short vectors, so callers
 * test for that zero. Degrees are converted to radians only around the trigonometry.
 */
#include "engine/base/Math.h"

#include <limits>

namespace Zorvik {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length < kShortestDirection ? V(0) : v / length;
}

template <class V>
V Shortened(V v, float maxLength) {
    const float length = glm::length(v);
    // The length test matters when maxLength is negative: a zero vector would otherwise be divided
    // by its own length.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp absorbs rounding, and a tiny negative value can come out as `length` itself.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand, so 0 and 1e-10 count as different.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

double Round(double value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined; NaN would pass through the clamp, hence its own test.
    return std::isnan(value) ? 0 : int(std::clamp<double>(Round(value), INT32_MIN, INT32_MAX));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Both terms carry the same factor, the product of the lengths, so the inputs need not be
    // normalized. Unlike acos, atan2 stays precise for nearly parallel directions.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    // Inverts the y * x * z product of FromEuler, so the two must change together. As cosPitch is
    // not negative, pitch stays within -90..90.
    Vec3 radians(std::atan2(-m[2].y, cosPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (cosPitch < 1e-4f)
        radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

    Vec3 degrees = radians * kRadToDeg;
    // Turns -90 into 270, but snaps tiny negatives to 0 so that rounding noise does not read as
    // nearly 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another right axis is needed: kRight without its
    // part along z, unless z itself lies close to kRight.
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // giving 0..180.
    const Quat turn = glm::conjugate(from) * to;
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // A negative maxDegrees leaves `from` in place, since Slerp clamps the fraction to 0.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Zorvik
