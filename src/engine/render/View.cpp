#include "engine/render/View.h"

#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// What is lower, or wider, is never in the way: crops, fences, goods on a stack, the ground and merged scenery.
constexpr float kLeastHeight = 1.2f;
constexpr float kMostWidth = 12;
/// How far a thing that stands in the way fades.
constexpr float kFadedOpacity = 0.4f;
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

} // namespace

float Sight::OpacityOf(const Mesh& mesh, const Mat4& pose, Vec3 eye) const {
    const Bounds box = mesh.bounds.Transformed(pose);
    const Vec3 size = box.size();
    if (size.y < kLeastHeight || box.max.y < point.y || std::max(size.x, size.z) > kMostWidth)
        return 1;
    // The line starts a little toward the eye, so that what stands behind the point, or holds it, stays whole.
    const Vec3 from = point + Normalized(eye - point) * 2.0f * radius;
    if (DistanceToSegment(box.center(), from, eye) > glm::length(size) * 0.5f + 2 * radius)
        return 1;

    // In the mesh's own space, where its blocks are boxes. Distances there are scaled back by the mean scale.
    const Mat4 toLocal = glm::inverse(pose);
    const Vec3 localFrom = toLocal * Vec4(from, 1);
    const Vec3 localEye = toLocal * Vec4(eye, 1);
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(pose))));
    const float reach = 2 * radius / std::max(scale, 1e-4f);
    float closest = std::numeric_limits<float>::max();
    for (const Bounds& block : mesh.Blocks()) {
        if (DistanceToSegment(block.center(), localFrom, localEye) > glm::length(block.size()) * 0.5f + reach)
            continue;
        closest = std::min(closest, ClosestApproach(block, localFrom, localEye));
    }
    return glm::mix(kFadedOpacity, 1.0f, glm::smoothstep(radius, 2 * radius, closest * scale));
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
