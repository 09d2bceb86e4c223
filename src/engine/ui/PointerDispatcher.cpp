/*
 * Turns touches into presses, clicks and drags. Dispatch follows each touch: its start adds a
 * Pointer, and later phases find that by id, move it, and release and erase it at the end. Press
 * settles which objects get the press and the drag, and the later steps work from what it stored.
 * Handlers run in between and may change the scene, so objects are tested again before later
 * calls.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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
        // Tested for each component in turn, as a handler called before may have switched it off.
        if (handler && component.IsActiveAndEnabled())
            Guarded(component, [&] { (handler->*method)(event); });
    }
}

} // namespace

void PointerDispatcher::Dispatch() {
    for (const Touch& touch : Input::AllTouches())
        Follow(touch);

    // Read after the touches, so a tap in this frame can already have changed the selection.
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
    // A touch whose start was not seen here has no Pointer and is ignored.
    if (pointer == m_pointers.end())
        return;
    pointer->event.position = touch.position;
    pointer->event.delta = touch.delta;
    if (touch.delta != Vec2(0))
        Move(*pointer);
    // Move has run by now, so a last movement is reported before the end. A touch that is over
    // without having Ended still gets its up and drag end, but no click.
    if (touch.IsOver()) {
        Release(*pointer, touch.phase == TouchPhase::Ended);
        m_pointers.erase(pointer);
    }
}

void PointerDispatcher::Press(Pointer& pointer) {
    const Ref<Graphic> hit = FindGraphicAt(pointer.event.position);
    // The two may differ: with a button in a draggable list, the button is pressed and the list
    // dragged.
    pointer.pressed = FindHandler<PressHandler>(hit);
    pointer.dragged = FindHandler<DragHandler>(hit);
    if (const RectTransform* place = hit ? RectTransform::Of(hit->GetObject()) : nullptr) {
        pointer.touched = hit;
        // Kept in the graphic's own space, so that IsStillOn can find the spot again after the
        // graphic has moved.
        pointer.touchedAt = place->ScreenToLocal(pointer.event.position).value_or(Vec2(0));
    }
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerDispatcher::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.isDragging) {
        // In canvas units: 42 pixels at a scale of 3 make 14, which is enough to start a drag.
        const float travel = glm::distance(event.position, event.pressPosition) / Canvas::ScreenScale();
        if (travel < kDragThreshold || !pointer.dragged || !FindEnabled<DragHandler>(*pointer.dragged))
            return;
        pointer.isDragging = true;
        Send(pointer.dragged, &DragHandler::OnDragBegin, event);
        // Emptying `pressed` keeps Release from sending a second up or a click.
        if (pointer.pressed != pointer.dragged)
            Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

bool PointerDispatcher::IsStillOn(const Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    // Compares the objects that take the press, not the graphics, so sliding from a button's label
    // to its background still counts.
    if (pointer.pressed == FindHandler<PressHandler>(FindGraphicAt(event.position)))
        return true;
    // A tap of a finger that stays put is on what it touched, even if that slid or shrank from under it meanwhile, as a
    // card does on its way to its corner, unless something else now lies over that spot of it.
    const float travel = glm::distance(event.position, event.pressPosition) / Canvas::ScreenScale();
    if (pointer.isDragging || travel >= kDragThreshold || !pointer.touched || !pointer.touched->IsActiveAndEnabled())
        return false;
    const RectTransform* place = RectTransform::Of(pointer.touched->GetObject());
    const std::optional<Vec2> spot = place ? place->LocalToScreen(pointer.touchedAt) : std::nullopt;
    return spot && pointer.pressed == FindHandler<PressHandler>(FindGraphicAt(*spot));
}

void PointerDispatcher::Release(const Pointer& pointer, bool mayClick) {
    const PointerEvent& event = pointer.event;
    // Decided before the up is sent, because that handler may move or hide the object.
    const bool isClick = mayClick && pointer.pressed && IsStillOn(pointer);
    Send(pointer.pressed, &PressHandler::OnPointerUp, event);
    if (isClick)
        Send(pointer.pressed, &PressHandler::OnPointerClick, event);
    if (pointer.isDragging)
        Send(pointer.dragged, &DragHandler::OnDragEnd, event);
}

} // namespace Zorvik
