#include "ui/buttons/ZorvikButtonWorldTouch.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/UIManager.h"
#include "world/input/InputArea.h"
#include "world/input/InputManager.h"
#include "world/input/TouchInput.h"

namespace Zorvik {

void ZorvikButtonWorldTouch::Describe(Fields& fields) {
    AZorvikButtonAddon::Describe(fields);
    fields("m_collider", m_collider);
}

void ZorvikButtonWorldTouch::OnCreate() {
    AZorvikButtonAddon::OnCreate();
    const int layer = Content::Get().Project().layers.At("UI");
    m_layerMask = LayerMask::Of(layer);
    GetObject().SetLayer(layer);
    FitCollider();
    OnInteractableChange(m_zorvikBtn && m_zorvikBtn->isInteractable());
}

// The button's pivot is rarely its middle, and the collider's centre is given from the pivot: left as written, a
// button anchored by its bottom edge would take touches only on its lower half. And a bubble that makes way for
// another is drawn up or down the screen from where it stands, so the collider goes where it is drawn.
void ZorvikButtonWorldTouch::FitCollider() const {
    const Ref<BoxCollider> box = m_collider.As<BoxCollider>();
    const RectTransform* rect = RectTransform::Of(GetObject());
    if (!box || !rect)
        return;
    const Rect area = rect->LocalRect();
    Vec3 shift(0);
    const Canvas* canvas = Canvas::RootOf(GetObject());
    if (const Ref<Camera> camera = Camera::Main(); camera && canvas)
        shift = rect->InverseTransformDirection(canvas->ClearanceShift(camera->view())) / rect->WorldScale();
    const Vec3 center = Vec3(area.Center(), box->Center().z) + Vec3(shift.x, shift.y, 0);
    if (center != box->Center())
        box->SetCenter(center);
    if (const Vec3 size(area.Size(), box->Size().z); size != box->Size())
        box->SetSize(size);
}

void ZorvikButtonWorldTouch::OnLateUpdate() {
    FitCollider();
    RememberView();
}

// Before the camera rig moves it, the camera stands as it drew the last frame.
void ZorvikButtonWorldTouch::RememberView() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::exchange(*m_lastRememberedFrame, Time::FrameCount()) == Time::FrameCount())
        return;
    std::array<DrawnView, kRecentViewCount>& views = m_recentViews;
    std::ranges::rotate(views, views.end() - 1);
    const View view = camera->view();
    views.front() = {Time::RealNow(), glm::inverse(view.viewProjection), Vec2(view.size)};
}

Ref<ZorvikButton> ZorvikButtonWorldTouch::ButtonOn(const Ray& ray) {
    const std::optional<RayHit> hit = Physics::Raycast(ray, m_raycastMaxDistance, m_layerMask);
    const Ref<ZorvikButton> button = hit ? hit->collider->GetComponent<ZorvikButton>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

void ZorvikButtonWorldTouch::OnDestroy() {
    if (m_zorvikBtn && m_zorvikBtn->isInteractable())
        m_zorvikBtn->SetIsInteractable(false);
    OnInteractableChange(false);
}

void ZorvikButtonWorldTouch::OnInteractableChange(bool interactable) {
    if (interactable)
        FitCollider();
    if (std::exchange(m_isCounted, interactable) == interactable)
        return;
    int& count = m_btnRegisteredToTouchInputCount;
    if (interactable && count++ == 0)
        TouchInput::onTouchDown.AddStatic(&OnTouchDown);
    else if (!interactable && --count == 0)
        TouchInput::onTouchDown.RemoveStatic(&OnTouchDown);
}

// A touch that a control of the screen took, such as the mission card over a bubble, is not one for the world.
void ZorvikButtonWorldTouch::OnTouchDown() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<UIManager> windows = UIManager::Instance();
    const Ref<InputArea> area = InputManager::inputArea();
    if (!camera || (windows && windows->HaveAnActivePopup()) || (area && !area->isMoving()))
        return;
    const Vec2 point(InputManager::touch()->position());
    Ref<ZorvikButton> button = ButtonOn(camera->ScreenPointToRay(point));
    // Else a button that was drawn under the finger a moment ago, as a bubble that the camera moves away from it.
    const double now = Time::RealNow();
    for (const DrawnView& drawn : *m_recentViews) {
        if (button || drawn.realTime < now - kAimDelay)
            break;
        const Vec2 across = point / drawn.size * 2.0f - 1.0f;
        const Vec4 near = drawn.screenToWorld * Vec4(across, -1, 1);
        const Vec4 far = drawn.screenToWorld * Vec4(across, 1, 1);
        const Vec3 origin = Vec3(near) / near.w;
        button = ButtonOn({origin, Normalized(Vec3(far) / far.w - origin)});
    }
    if (button)
        button->OnWorldClick();
}

} // namespace Zorvik
