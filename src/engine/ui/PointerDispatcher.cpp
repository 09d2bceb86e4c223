#include "engine/ui/PointerDispatcher.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Zorvik {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 14;

template <class Handler>
SceneObject* FindHandler(const Ref<Graphic>& hit) {
    SceneObject* object = hit ? &hit->GetObject() : nullptr;
    while (object && !FindEnabled<Handler>(*object))
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled())
            Guarded(component, [&] { (handler->*method)(event); });
    }
}

} // namespace

void PointerDispatcher::Dispatch() {
    for (const Touch& touch : Input::AllTouches())
        Follow(touch);

    const Ref<Selectable> selected = Selectable::Selected();
    if (Input::WasPressed(Key::Enter) && selected && selected->IsActiveAndEnabled())
        Guarded(selected, [&] { selected->OnSubmit(); });
}

void PointerDispatcher::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        m_pointers.push_back({{touch.id, touch.position, Vec2(0), touch.position}});
        return Press(m_pointers.back());
    }
    const auto pointer = std::ranges::find(m_pointers, touch.id, [](const Pointer& known) { return known.event.id; });
    if (pointer == m_pointers.end())
        return;
    pointer->event.position = touch.position;
    pointer->event.delta = touch.delta;
    if (touch.delta != Vec2(0))
        Move(*pointer);
    if (touch.IsOver()) {
        Release(*pointer, touch.phase == TouchPhase::Ended);
        m_pointers.erase(pointer);
    }
}

void PointerDispatcher::Press(Pointer& pointer) {
    const Ref<Graphic> hit = FindGraphicAt(pointer.event.position);
    pointer.pressed = FindHandler<PressHandler>(hit);
    pointer.dragged = FindHandler<DragHandler>(hit);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerDispatcher::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.isDragging) {
        const float travel = glm::distance(event.position, event.pressPosition) / Canvas::ScreenScale();
        if (travel < kDragThreshold || !pointer.dragged || !FindEnabled<DragHandler>(*pointer.dragged))
            return;
        pointer.isDragging = true;
        Send(pointer.dragged, &DragHandler::OnDragBegin, event);
        if (pointer.pressed != pointer.dragged)
            Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Release(const Pointer& pointer, bool mayClick) {
    const PointerEvent& event = pointer.event;
    const bool isClick =
        mayClick && pointer.pressed && pointer.pressed == FindHandler<PressHandler>(FindGraphicAt(event.position));
    Send(pointer.pressed, &PressHandler::OnPointerUp, event);
    if (isClick)
        Send(pointer.pressed, &PressHandler::OnPointerClick, event);
    if (pointer.isDragging)
        Send(pointer.dragged, &DragHandler::OnDragEnd, event);
}

} // namespace Zorvik
