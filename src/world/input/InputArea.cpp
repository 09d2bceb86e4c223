/*
 * Turns pointer events into the drag state that the input modules read. The press fixes the
 * starting point, drag events update the position and the offset from it, and OnUpdate publishes
 * the latest movement as this frame's delta.
 */
#include "world/input/InputArea.h"

#include "core/utility/VectorExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "world/camera/CameraManager.h"

namespace Zorvik {
namespace {

/// A view with perspective has no one size; drags are measured as if it were a parallel view of this one.
constexpr float kNominalOrthographicSize = 5;

// With a size of 5 and a screen 1000 pixels high, 200 pixels give 200 / 1000 * 5 = 1 unit.
Vec2 ToWorldUnits(Vec2 pixels, const Camera& camera) {
    const float size = camera.orthographicSize > 0 ? camera.orthographicSize : kNominalOrthographicSize;
    return pixels / float(Screen::height()) * size;
}

} // namespace

void InputArea::OnPointerDown(const PointerEvent& event) {
    onPointerDown(event);
    ++m_touchCount;
    if (!TrackPointer(event.position))
        return;
    startTouchPosition = touchPosition;
    startTouchPosRatio = touchPosRatio;
    offset = rawOffset = pointerDelta = {};
}

void InputArea::OnDrag(const PointerEvent& event) {
    const Ref<Camera> camera = CameraManager::camera();
    if (!camera)
        return;
    onDrag(event);
    pointerDelta = event.delta;
    if (!TrackPointer(event.position))
        return;
    rawOffset = touchPosition - startTouchPosition;
    offset = ToWorldUnits(rawOffset, *camera);
}

void InputArea::OnPointerUp(const PointerEvent& event) {
    onPointerUp(event);
    // OnEnable can reset the count while a finger is still down, so the release that follows must
    // not take it below zero.
    m_touchCount = std::max(m_touchCount - 1, 0);
    pointerDelta = touchPosRatio = touchPosition = offset = rawOffset = {};
}

bool InputArea::moved() const {
    return !IsNearlyZero(Vec3(delta, 0));
}

void InputArea::OnLink() {
    m_rectTransform = RectTransform::Of(GetObject());
}

void InputArea::OnEnable() {
    m_touchCount = 0;
}

void InputArea::OnUpdate() {
    const Ref<Camera> camera = CameraManager::camera();
    if (!camera)
        return;
    // Emptying pointerDelta makes the delta zero in a frame without a drag event.
    rawDelta = std::exchange(pointerDelta, {});
    delta = ToWorldUnits(rawDelta, *camera);
}

bool InputArea::TrackPointer(Vec2 screenPoint) {
    const std::optional<Vec2> local = m_rectTransform->ScreenToLocal(screenPoint);
    if (!local)
        return false;
    touchPosition = *local * Canvas::ScreenScale();
    // The factor of 2 makes half a screen count as 1: 540 pixels on a width of 1080 give 2 * 540 /
    // 1080 = 1.
    touchPosRatio = 2.0f * touchPosition / Vec2(Screen::size());
    return true;
}

} // namespace Zorvik
