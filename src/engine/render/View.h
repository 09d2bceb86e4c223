#pragma once

#include "engine/render/Bounds.h"

#include <optional>

namespace Zorvik {

class Mesh;
class Transform;

/// A point that must stay in sight of a view. Solid things that stand in the way fade, but none under its owner, except
/// for what it carries.
struct Sight {
    /// How opaque a mesh may be drawn with this pose: below 1 where it stands between the point and the eye.
    float OpacityOf(const Mesh& mesh, const Mat4& pose, Vec3 eye) const;
    /// The same for a mesh under the owner, which is 1 unless it is carried.
    float OpacityOfOwn(const Transform& transform, const Mesh& mesh, const Mat4& pose, Vec3 eye) const;

    Vec3 point{0};
    const Transform* owner = nullptr;
    /// Metres from the line of sight within which things fade fully; twice as far out they are whole.
    float radius = 0.5f;
    /// What the owner carries, small as it may be, fades when it covers the point: a load on the back, seen from
    /// behind.
    const Transform* load = nullptr;
    /// Narrower than `radius`, so that the load keeps whole from the front and the sides.
    float loadRadius = 0.25f;
};

/// What one camera is drawing right now.
struct View {
    /// `projection` is left-handed.
    static View Looking(Vec3 position, Quat rotation, const Mat4& projection, Vec2Int size);

    float MetresPerPixel(Vec3 point) const;
    /// Where a point falls on the picture, in pixels from the bottom left; nothing if it is behind the eye.
    std::optional<Vec2> PixelOf(Vec3 point) const;

    Mat4 viewProjection{1.0f};
    Frustum frustum;
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    /// Of the target, in pixels.
    Vec2Int size{1};
    LayerMask layerMask = LayerMask::All();
    /// Drawn on the screen, under the interface, rather than into a texture.
    bool isOnScreen = false;
    /// Only the main camera keeps anything in sight.
    std::optional<Sight> sight;
};

} // namespace Zorvik
