#include "ui/buttons/ZorvikButtonWorldTouch.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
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
    const Ray ray = camera->ScreenPointToRay(InputManager::touch()->position());
    const std::optional<RayHit> hit = Physics::Raycast(ray, m_raycastMaxDistance, m_layerMask);
    const Ref<ZorvikButton> button = hit ? hit->collider->GetComponent<ZorvikButton>() : nullptr;
    if (button && button->IsInteractable())
        button->OnWorldClick();
}

} // namespace Zorvik
