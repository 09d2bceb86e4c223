#pragma once

#include "engine/base/Math.h"

#include <optional>

// What a zone paints on the ground, and the ground that its trigger takes. Areas are in the x and z of an object.
namespace Zorvik {

class BoxCollider;
class AInteractable;
class SceneObject;
class Transform;

/// The ground that the graphics of the flat world canvases on and under `marking` cover, in the x and z of `space`;
/// none if they cover nothing. The marking counts even while it is switched off, the objects under it only while on.
std::optional<Rect> GroundMarkingArea(const SceneObject& marking, const Transform& space);
/// The ground that a box takes, in the x and z of its own object.
Rect GroundArea(const BoxCollider& box);
/// Makes a box take that ground, in the x and z of its own object, and keeps its height.
void TakeGround(BoxCollider& box, const Rect& area);
/// Whether one area holds all of another, to the centimetre.
bool Covers(const Rect& outer, const Rect& inner);
/// How far an upright actor of that radius may stand from a point on the ground, in any direction, and still meet the
/// trigger of the interactable's zone: the trigger grown by the actor's radius, seen from the point. 0 or less where he
/// does not, and for the zones that only notice him walk up, as a bubble's range and a label do.
float StandingReach(const AInteractable& interactable, Vec3 point, float actorRadius);
/// Whether the farthest of the corners of `area`, in the x and z of the box's object, lies no more than `reach` from
/// the ground that the box takes.
bool IsWithinReach(const BoxCollider& box, const Rect& area, float reach);

} // namespace Zorvik
