#pragma once

#include "engine/render/Bounds.h"

namespace Zorvik {

/// What one camera is drawing right now.
struct View {
    /// `projection` is left-handed.
    static View Looking(Vec3 position, Quat rotation, const Mat4& projection, Vec2Int size);

    float MetresPerPixel(Vec3 point) const;

    Mat4 viewProjection{1.0f};
    Frustum frustum;
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    /// Of the target, in pixels.
    Vec2Int size{1};
    LayerMask layerMask = LayerMask::All();
};

} // namespace Zorvik
