/*
 * Carries boxes through matrices and tests boxes and spheres against six planes that face inward,
 * so a shape is rejected once it lies wholly behind one of them.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace Zorvik {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (empty())
        return {};
    const Vec3 middle(matrix * Vec4(center(), 1.0f));
    const Vec3 half = size() * 0.5f;
    // Absolute columns keep the reach positive however the box is turned: half extents (2, 1, 1)
    // turned 90 degrees about y give (1, 1, 2).
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {middle - reach, middle + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A point in view has -w <= x <= w, so w + x and w - x are both at least 0; y and z work
    // alike.
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // With normals of length 1, a plane's value is a true distance that can be compared with a
    // radius.
    for (Vec4& plane : m_planes)
        plane /= glm::length(Vec3(plane));
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (bounds.empty())
        return false;
    const Vec3 center = bounds.center();
    const Vec3 half = bounds.size() * 0.5f;
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, center) + plane.w >= -glm::dot(glm::abs(normal), half);
    });
}

bool Frustum::Sees(const Vec3& center, float radius) const {
    return std::ranges::all_of(m_planes,
                               [&](const Vec4& plane) { return glm::dot(Vec3(plane), center) + plane.w >= -radius; });
}

} // namespace Zorvik
