/*
 * Answers press, hold and release questions about the first two fingers from the engine's touch
 * list. The queries read that list afresh; only `isOverUI` is carried from the press to the
 * release, and UpdateInput maintains it while raising the events.
 */
#include "world/input/TouchInput.h"

#include "engine/input/Input.h"
#include "world/input/InputArea.h"
#include "world/input/InputManager.h"

namespace Zorvik {
namespace {

bool IsInPhase(size_t finger, TouchPhase phase) {
    // The size is tested first, so a finger that is not on the screen is in no phase.
    return finger < Input::Touches().size() && Input::Touches()[finger].phase == phase;
}

Vec3 PositionOf(size_t finger) {
    return finger < Input::Touches().size() ? Vec3(Input::Touches()[finger].position, 0) : Vec3(0);
}

} // namespace

void TouchInput::Load() {
    InputManager::Instance()->AttachInput(*this);
    InputType::Load();
}

void TouchInput::UpdateInput() {
    if (down()) {
        onTouchDown();
        onTouchDownTask->Invoke();
        // Set after both events, so their listeners still read the value from before this touch.
        isOverUI = !InputManager::inputArea()->isMoving();
    } else if (up()) {
        onTouchUp();
        isOverUI = false;
    }
}

bool TouchInput::down() const {
    return IsInPhase(0, TouchPhase::Began);
}

bool TouchInput::isTouching() const {
    return IsInPhase(0, TouchPhase::Moved) || IsInPhase(0, TouchPhase::Stationary);
}

bool TouchInput::up() const {
    return IsInPhase(0, TouchPhase::Ended);
}

Vec3 TouchInput::position() const {
    return PositionOf(0);
}

int TouchInput::touchId() const {
    return Input::Touches().empty() ? -1 : Input::Touches()[0].id;
}

bool TouchInput::twoTouchDown() const {
    return isTouching() && IsInPhase(1, TouchPhase::Began);
}

bool TouchInput::isTwoTouching() const {
    return (isTouching() && IsInPhase(1, TouchPhase::Moved)) || IsInPhase(1, TouchPhase::Stationary);
}

bool TouchInput::twoTouchUp() const {
    // The size test matters for `up()`, which looks at the first finger alone: lifting a single
    // finger must not end a two-finger touch.
    return Input::Touches().size() >= 2 && ((isTouching() && IsInPhase(1, TouchPhase::Ended)) || up());
}

std::pair<Vec3, Vec3> TouchInput::twoTouchPosition() const {
    return {PositionOf(0), PositionOf(1)};
}

} // namespace Zorvik
