/*
 * Collects fed touches and keys in one shared InputState and turns them into a snapshot once per
 * frame, when Read runs in the engine's input phase. The Feed functions change only the queue and
 * the fed key bits, and the queries read only the snapshot, so answers stay the same within a
 * frame. A capture works through `captor`, which Read checks for the keys and Apply for each new
 * touch.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

#include <vector>

namespace Zorvik {
namespace {

/// Queues what is fed, and plays it out so that a touch begins, moves and ends in different frames.
class InputState : public Object {
public:
    InputState() { Engine::Get().On(FramePhase::Input).Add(this, &InputState::Read); }

    static InputState& Get() { return Engine::Get().System<InputState>(); }
    // One bit per key, so Key must not grow beyond 32 entries.
    static uint32_t Bit(Key key) { return 1u << int(key); }

    // Replaces all queued changes, even presses that have not begun, with one cancellation per
    // listed touch. A touch that is already over is gone by the next Read, and its cancellation is
    // then ignored.
    void CancelTouches() {
        queue.clear();
        for (const Touch& touch : touches)
            queue.push_back({touch.id, TouchPhase::Canceled, touch.position});
    }

    std::vector<Touch> touches;
    std::vector<Touch> uncapturedTouches;
    std::vector<Touch> queue;
    ObjectId captor;
    uint32_t heldKeys = 0;
    uint32_t pressedKeys = 0;
    uint32_t fedKeys = 0;
    uint32_t fedPresses = 0;
    Event<> onRead;

private:
    void Read() {
        pressedKeys = std::exchange(fedPresses, 0);
        // A key that went down and up between two frames is no longer in fedKeys, but its press
        // still makes it held for one frame.
        heldKeys = fedKeys | pressedKeys;
        if (captor.IsAlive())
            heldKeys = pressedKeys = 0;

        // This comes before the queue is played, so that an id whose touch has ended can begin
        // again in this frame.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        auto next = queue.begin();
        // The first change that has to wait also holds back everything behind it, which keeps the
        // order. If a press, a move and a release of one id arrive together, the press shows in
        // this frame, and the move and the release both apply in the next.
        while (next != queue.end() && Apply(*next))
            ++next;
        queue.erase(queue.begin(), next);
        uncapturedTouches = touches;
        std::erase_if(uncapturedTouches, [](const Touch& touch) { return touch.isCaptured; });
        onRead();
    }

    /// False if the change has to wait for the next frame.
    bool Apply(const Touch& change) {
        const auto touch = std::ranges::find(touches, change.id, &Touch::id);
        if (touch == touches.end()) {
            // A move or release without a touch is dropped, such as the mouse moving with no
            // button down.
            if (change.phase == TouchPhase::Began)
                touches.emplace_back(change).isCaptured = captor.IsAlive();
            return true;
        }
        if (touch->phase == TouchPhase::Began || touch->IsOver())
            return false;
        if (change.position != touch->position)
            touch->phase = TouchPhase::Moved;
        if (change.IsOver())
            touch->phase = change.phase;
        // Several moves in one frame add up: from x 10 to 13 to 18 gives a delta of 8.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        return true;
    }
};

float Axis(Key less, Key alsoLess, Key more, Key alsoMore) {
    return float(Input::IsHeld(more) || Input::IsHeld(alsoMore)) -
           float(Input::IsHeld(less) || Input::IsHeld(alsoLess));
}

} // namespace

std::span<const Touch> Input::Touches() {
    return InputState::Get().uncapturedTouches;
}

std::span<const Touch> Input::AllTouches() {
    return InputState::Get().touches;
}

bool Input::IsHeld(Key key) {
    return (InputState::Get().heldKeys & InputState::Bit(key)) != 0;
}

bool Input::WasPressed(Key key) {
    return (InputState::Get().pressedKeys & InputState::Bit(key)) != 0;
}

float Input::Horizontal() {
    return Axis(Key::Left, Key::A, Key::Right, Key::D);
}

float Input::Vertical() {
    return Axis(Key::Down, Key::S, Key::Up, Key::W);
}

Event<>& Input::OnRead() {
    return InputState::Get().onRead;
}

void Input::Capture(Owner owner) {
    // The touches cancelled here keep isCaptured as it was, so the game still sees those it knew
    // end.
    InputState::Get().CancelTouches();
    InputState::Get().captor = owner.Id();
}

void Input::EndCapture(Owner owner) {
    // A later Capture replaces the owner, and the earlier one can then no longer end it.
    if (InputState::Get().captor == owner.Id())
        InputState::Get().captor = {};
}

void Input::FeedPress(Vec2 position, int id) {
    InputState::Get().queue.push_back({id, TouchPhase::Began, position});
}

void Input::FeedMove(Vec2 position, int id) {
    InputState::Get().queue.push_back({id, TouchPhase::Moved, position});
}

void Input::FeedRelease(Vec2 position, int id) {
    InputState::Get().queue.push_back({id, TouchPhase::Ended, position});
}

void Input::FeedKey(Key key, bool isDown) {
    InputState& state = InputState::Get();
    const uint32_t bit = InputState::Bit(key);
    // Only a key that was up counts as pressed, so feeding it as down again adds no second press.
    if (isDown)
        state.fedPresses |= bit & ~state.fedKeys;
    state.fedKeys = isDown ? state.fedKeys | bit : state.fedKeys & ~bit;
}

void Input::FeedCancel() {
    InputState::Get().CancelTouches();
    InputState::Get().fedKeys = 0;
}

} // namespace Zorvik
