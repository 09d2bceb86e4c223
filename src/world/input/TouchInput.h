#pragma once

#include "core/tasks/TaskableAction.h"
#include "world/input/InputType.h"

#include <utility>

namespace Zorvik {

/// The first finger, or the mouse, wherever it lands; and a second finger beside it.
class TouchInput : public InputType {
public:
    void Load() override;
    void UpdateInput() override;

    bool down() const;
    /// Held, after the frame in which it went down.
    bool isTouching() const;
    bool up() const;
    /// Screen pixels; zero without a touch.
    Vec3 position() const;
    /// -1 without a touch.
    int touchId() const;

    bool twoTouchDown() const;
    bool isTwoTouching() const;
    bool twoTouchUp() const;
    std::pair<Vec3, Vec3> twoTouchPosition() const;

    static inline StaticEvent<> onTouchDown;
    static inline StaticEvent<> onTouchUp;
    static inline Static<TaskableAction> onTouchDownTask;

    /// Whether the touch began on some part of the interface. Listeners of `onTouchUp` still see it.
    bool isOverUI = false;
};

} // namespace Zorvik
