/*
 * Turns a camera's settings into a projection and converts points between the world, the screen
 * and the viewport. `HalfExtent` is the shared core: `view()` asks for it at the near clip and the
 * conversions at the point's own distance, so what is drawn and what is picked agree. Enabled
 * cameras list themselves in the `RenderScene`, where `Main()` searches.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : RenderScene::Get().cameras) {
        // The strict comparison keeps the camera listed first when two have the same order.
        if (!camera->drawsToTexture() && (!main || camera->order < main->order))
            main = camera;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("layerMask", layerMask);
    fields("background", background);
    fields("order", order);
    fields("targetSize", targetSize);
    fields("keepsDepth", keepsDepth);
}

Vec2 Camera::HalfExtent(float distance) const {
    const Vec2 pixels(pixelSize());
    // A parallel view has one extent at every distance. Otherwise it grows with the distance: 28
    // degrees at 10 metres gives tan(14 degrees) * 10, about 2.5 metres up.
    const float up = orthographicSize > 0 ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2) * distance;
    return {up * pixels.x / pixels.y, up};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vec2 half = HalfExtent(local.z);
    // In perspective the extent is 0 for a point level with the camera, so x and y become 0 rather
    // than the result of a division by zero.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(pixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    // Pixels run from -1 to 1 between the edges before they are scaled: 150 of 200 pixels gives
    // 0.5, halfway from the middle to the right edge.
    const Vec2 across = (Vec2(point) / Vec2(pixelSize()) * 2.0f - 1.0f) * HalfExtent(point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(Vec3(across, point.z));
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    // Starting at the pixel's own place on the near plane suits both projections, since the rays
    // of a parallel view share no origin.
    const Vec3 origin = ScreenToWorldPoint(Vec3(point, nearClip));
    return {origin, Normalized(ScreenToWorldPoint(Vec3(point, farClip)) - origin)};
}

View Camera::view() const {
    const Vec2 half = HalfExtent(nearClip);
    const Mat4 projection = orthographicSize > 0
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    View view = View::Looking(GetTransform().Position(), GetTransform().Rotation(), projection, pixelSize());
    view.layerMask = layerMask;
    view.isOnScreen = !drawsToTexture();
    return view;
}

Vec2Int Camera::pixelSize() const {
    return drawsToTexture() ? targetSize : Screen::size();
}

std::shared_ptr<RenderTarget> Camera::target() {
    if (!drawsToTexture() || !Gpu::IsAvailable())
        return nullptr;
    // A new size replaces the target; whoever still shares the old one keeps it alive.
    if (!m_target || m_target->size() != targetSize)
        m_target = std::make_shared<RenderTarget>(targetSize, Rendering::kSamples);
    return m_target;
}

void Camera::OnEnable() {
    RenderScene::Get().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    RemoveFirst(RenderScene::Get().cameras, this);
}

} // namespace Zorvik
