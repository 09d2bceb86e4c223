#pragma once

#include "engine/ui/Pointer.h"

#include <vector>

namespace Zorvik {

class SceneObject;
struct Touch;

/// Turns touches into the calls of PressHandler and DragHandler, and the Enter key into a submit.
class PointerDispatcher {
public:
    void Dispatch();

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        /// The graphic first touched, and where on it, so that a press still finds it if it slides from under a finger
        /// that stays.
        Ref<Graphic> touched;
        Vec2 touchedAt;
        bool isDragging = false;
    };

    static void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void Release(const Pointer& pointer, bool mayClick);
    /// Whether a pointer let go where it may click what it pressed.
    static bool IsStillOn(const Pointer& pointer);
    void Follow(const Touch& touch);

    std::vector<Pointer> m_pointers;
};

} // namespace Zorvik
