#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// What a player's hand does, fed through Input. Each runs the engine's frames that it takes.
namespace Zorvik::Gestures {

/// Where the middle of an object is on the screen: that of its rectangle, or its position seen by the main camera.
Vec2 ScreenPointOf(const SceneObject& object);

void Press(Vec2 point, int id = 0);
void Release(Vec2 point, int id = 0);
void Tap(Vec2 point);
/// Taps where the object is, so whatever covers it gets the tap instead.
void Tap(const SceneObject& object);
void Tap(const Ref<Component>& component);
/// Moves a finger that is down, evenly over some frames.
void Slide(Vec2 from, Vec2 to, int frames = 10, int id = 0);
/// Presses, slides and lets go while still moving.
void Drag(Vec2 from, Vec2 to, int frames = 10);
void Hit(Key key);

} // namespace Zorvik::Gestures
