/*
 * Switches a window's canvas and passes the change on to the elements below it. An element finds
 * its UICanvasParent on creation and subscribes to its two events, which SetCanvasEnable raises
 * through its hooks.
 */
#include "ui/windows/UICanvasParent.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "ui/Links.h"

namespace Zorvik {

void UICanvasParent::Describe(Fields& fields) {
    fields("m_canvas", m_canvas);
    fields("m_raycaster", m_raycaster);
}

void UICanvasParent::OnLink() {
    LinkSibling(*this, m_canvas);
    LinkSibling(*this, m_raycaster);
}

bool UICanvasParent::CanvasEnabled() const {
    return m_canvas->IsEnabled();
}

void UICanvasParent::CreateWindowElements() {
    m_canvas = GetOrAddComponent<Canvas>(*this);
    m_raycaster = GetOrAddComponent<Zorvik::Raycaster>(*this);
}

void UICanvasParent::SetCanvasEnable(bool enable) {
    // Asking for the present state does nothing, so the events are raised only on a real change.
    if (CanvasEnabled() == enable)
        return;
    m_canvas->SetEnabled(enable);
    if (!enable) {
        OnDisableCanvas();
        return;
    }
    SetObjectActive(true);
    OnEnableCanvas();
}

void UIElementBehaviour::Describe(Fields& fields) {
    fields("m_canvasParent", m_canvasParent);
}

Ref<UICanvasParent> UIElementBehaviour::CanvasParent() {
    // The parent is looked up on first use and kept; while none is found, each call searches
    // again.
    if (!m_canvasParent)
        GetWindowParent();
    return m_canvasParent;
}

void UIElementBehaviour::GetWindowParent() {
    m_canvasParent = GetComponentInParent<UICanvasParent>(Inactive::Include);
}

void UIElementBehaviour::OnCreate() {
    if (!CanvasParent())
        return;
    m_canvasParent->onCanvasEnabled.Add(this, &UIElementBehaviour::OnCanvasParentEnabled);
    m_canvasParent->onCanvasDisabled.Add(this, &UIElementBehaviour::OnCanvasParentDisabled);
}

} // namespace Zorvik
