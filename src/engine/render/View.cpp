#include "engine/render/View.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// What is lower, or wider, is never in the way: crops, fences, goods on a stack, the ground and merged scenery.
constexpr float kLeastHeight = 1.2f;
constexpr float kMostWidth = 12;
/// How far a thing that stands in the way fades.
constexpr float kFadedOpacity = 0.4f;
/// A carried load fades further: its goods lie two or three deep along the line of sight, and what shows through is
/// the product of theirs, so at 0.4 each the carrier kept a fifth of himself; at 0.15 he keeps three fifths.
constexpr float kFadedLoadOpacity = 0.15f;
/// Steps of the search for the closest approach; each narrows it by a golden section.
constexpr int kSearchSteps = 18;

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f));
    return glm::distance(point, from + along * t);
}

/// The least distance between a box and a segment. Along the segment it is convex, so a golden-section search finds it.
float ClosestApproach(const Bounds& box, Vec3 from, Vec3 to) {
    const auto distanceAt = [&](float t) {
        const Vec3 onLine = glm::mix(from, to, t);
        return glm::distance(glm::clamp(onLine, box.min, box.max), onLine);
    };
    constexpr float kSection = 0.618034f;
    float low = 0;
    float high = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float left = high - (high - low) * kSection;
        const float right = low + (high - low) * kSection;
        if (distanceAt(left) < distanceAt(right))
            high = right;
        else
            low = left;
    }
    return distanceAt((low + high) * 0.5f);
}

/// How near the mesh comes to the segment, in metres, or nothing when it is plainly further than `reach`. Once it is
/// known to come within `near`, how much nearer makes no difference.
std::optional<float> ClosestApproach(const Mesh& mesh, const Mat4& pose, Vec3 from, Vec3 to, float reach, float near) {
    const Bounds box = mesh.bounds.Transformed(pose);
    if (DistanceToSegment(box.center(), from, to) > glm::length(box.size()) * 0.5f + reach)
        return {};

    // In the mesh's own space, where its blocks are boxes. Distances there are scaled back by the mean scale.
    const Mat4 toLocal = glm::inverse(pose);
    const Vec3 localFrom = toLocal * Vec4(from, 1);
    const Vec3 localTo = toLocal * Vec4(to, 1);
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(pose))));
    const float localReach = reach / std::max(scale, 1e-4f);
    const float localNear = near / std::max(scale, 1e-4f);
    float closest = std::numeric_limits<float>::max();
    for (const Bounds& block : mesh.Blocks()) {
        // No point of a block is nearer than its centre less half its diagonal: one that cannot come closer than the
        // closest so far is passed over.
        const float least = DistanceToSegment(block.center(), localFrom, localTo) - glm::length(block.size()) * 0.5f;
        if (least > localReach || least >= closest)
            continue;
        closest = std::min(closest, ClosestApproach(block, localFrom, localTo));
        if (closest <= localNear)
            break;
    }
    return closest * scale;
}

float Fading(std::optional<float> closest, float radius, float faded = kFadedOpacity) {
    return closest ? glm::mix(faded, 1.0f, glm::smoothstep(radius, 2 * radius, *closest)) : 1;
}

} // namespace

float Sight::OpacityOf(const Mesh& mesh, const Mat4& pose, Vec3 eye) const {
    const Bounds box = mesh.bounds.Transformed(pose);
    const Vec3 size = box.size();
    if (size.y < kLeastHeight || box.max.y < point.y || std::max(size.x, size.z) > kMostWidth)
        return 1;
    // The line starts a little toward the eye, so that what stands behind the point, or holds it, stays whole.
    const Vec3 from = point + Normalized(eye - point) * 2.0f * radius;
    return Fading(ClosestApproach(mesh, pose, from, eye, 2 * radius, radius), radius);
}

float Sight::OpacityOfOwn(const Transform& transform, const Mesh& mesh, const Mat4& pose, Vec3 eye) const {
    if (!load || !transform.IsChildOf(*load))
        return 1;
    // From a little toward the eye, so that what hangs beside or behind the point stays whole.
    const Vec3 from = point + Normalized(eye - point) * 2.0f * loadRadius;
    return Fading(ClosestApproach(mesh, pose, from, eye, 2 * loadRadius, loadRadius), loadRadius, kFadedLoadOpacity);
}

View View::Looking(Vec3 position, Quat rotation, const Mat4& projection, Vec2Int size) {
    View view;
    view.viewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    view.frustum = Frustum(view.viewProjection);
    view.position = position;
    view.right = rotation * kRight;
    view.up = rotation * kUp;
    view.forward = rotation * kForward;
    view.size = size;
    return view;
}

std::optional<Vec2> View::PixelOf(Vec3 point) const {
    const Vec4 clip = viewProjection * Vec4(point, 1);
    if (clip.w <= 0)
        return std::nullopt;
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
}

float View::MetresPerPixel(Vec3 point) const {
    const float clipPerMetre = (viewProjection * Vec4(up, 0)).y;
    return 2 * std::abs((viewProjection * Vec4(point, 1)).w) / (clipPerMetre * float(size.y));
}

} // namespace Zorvik
