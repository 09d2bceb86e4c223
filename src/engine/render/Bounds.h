#pragma once

#include "engine/base/Math.h"

#include <array>
#include <limits>

namespace Zorvik {

/// A box along the axes. It starts empty and grows around what is added.
struct Bounds {
    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void Add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The box around this one once it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// The volume that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection = Mat4(1.0f));

    /// May say yes for a box just outside a corner, never no for one that shows.
    bool Sees(const Bounds& bounds) const;
    bool Sees(const Vec3& center, float radius) const;

private:
    std::array<Vec4, 6> m_planes;
};

} // namespace Zorvik
