#pragma once

#include "engine/base/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Zorvik {

class RenderTarget;

/// Looks along its object's forward axis and draws to the screen or to a texture. Projection needs no window.
class Camera : public Component {
public:
    /// The enabled screen camera of the lowest order; absent when there is none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    /// As `WorldToScreenPoint`, with x and y from 0 to 1.
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Ray ScreenPointToRay(const Vec2& point) const;

    View view() const;
    Vec2Int pixelSize() const;
    bool drawsToTexture() const { return targetSize.x > 0 && targetSize.y > 0; }
    /// What a camera with a `targetSize` draws into (bottom row at v = 0); null in a run without a window.
    std::shared_ptr<RenderTarget> target();

    /// Vertical, in degrees.
    float fieldOfView = 28.0f;
    /// Above zero, the view is parallel and this many metres from its middle to its top.
    float orthographicSize = 0.0f;
    float nearClip = 2.0f;
    float farClip = 200.0f;
    LayerMask layerMask = LayerMask::All();
    Color background = Color::FromRgb(0x2BA9E0);
    /// Cameras draw from the lowest order to the highest; on the screen, only the first clears to its background.
    int order = 0;
    /// In pixels. Zero draws to the screen.
    Vec2Int targetSize{0};
    /// Asks for the scene's depth to be kept after drawing rather than thrown away.
    bool keepsDepth = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's extent, across and up, at a distance.
    Vec2 HalfExtent(float distance) const;

    std::shared_ptr<RenderTarget> m_target;
};

} // namespace Zorvik
