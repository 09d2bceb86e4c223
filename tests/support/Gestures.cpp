/*
 * Feeds finger and key events to Input and runs the engine after them, so the game handles each
 * step in a frame of its own. A tap on a component or an object is narrowed down to a screen
 * point, and ends as a Press and a Release there, which takes two frames.
 */
#include "support/Gestures.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"

namespace Zorvik::Gestures {

Vec2 ScreenPointOf(const SceneObject& object) {
    // The layout is brought up to date first, or a rectangle changed since the last frame would
    // give its old centre.
    Layout::Update();
    if (const RectTransform* rect = RectTransform::Of(object))
        return rect->ScreenCenter();
    return Camera::Main()->WorldToScreenPoint(object.GetTransform().Position());
}

void Press(Vec2 point, int id) {
    Input::FeedPress(point, id);
    Engine::Get().RunFrame();
}

void Release(Vec2 point, int id) {
    Input::FeedRelease(point, id);
    Engine::Get().RunFrame();
}

void Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Tap(const SceneObject& object) {
    Tap(ScreenPointOf(object));
}

void Tap(const Ref<Component>& component) {
    Tap(component->GetObject());
}

void Slide(Vec2 from, Vec2 to, int frames, int id) {
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last move land exactly on `to`: with 10 frames the finger is
        // at 0.1, 0.2 and so on up to 1 of the way.
        Input::FeedMove(Lerp(from, to, float(frame) / float(frames)), id);
        Engine::Get().RunFrame();
    }
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Slide(from, to, frames);
    Release(to);
}

void Hit(Key key) {
    Input::FeedKey(key, true);
    // Down and up are both fed before the one frame, so the key is never held over into a second.
    Input::FeedKey(key, false);
    Engine::Get().RunFrame();
}

} // namespace Zorvik::Gestures
