#pragma once

#include "engine/base/Random.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <optional>
#include <vector>

// What a player can see on the screen: what is drawn, where, and what the guidance points at. It reads drawn things
// only, never the triggers or the targets behind them. Nothing here changes the game.
namespace Zorvik {

class Canvas;
class Graphic;
class NavigationSurface;
class ZorvikButton;

namespace Eyes {

/// A rectangle drawn flat on the ground: a plate, its ribbon, the marking of a pad.
struct Patch {
    Ref<Canvas> canvas;
    Vec3 corner;
    /// The two sides from that corner.
    Vec3 across;
    Vec3 along;

    float Area() const;
    bool Contains(Vec3 point) const;
    /// Metres on the ground from the point to the rectangle; 0 inside.
    float DistanceTo(Vec3 point) const;
};

/// The patches of one marking, which a player reads as one place to stand.
using Marking = std::vector<Patch>;

/// What the guidance shows this frame.
struct Guidance {
    /// The ground under an arrow or a ring that can be seen.
    std::optional<Vec3> pointedAt;
    /// The way shown at the farmer's feet or beside him, on the ground.
    std::optional<Vec3> heading;
};

/// Whether a graphic paints anything that can be seen: it is on, opaque enough, and in a canvas that draws.
bool IsDrawn(const Graphic& graphic, float leastOpacity = 0.05f);
/// Whether something of the screen's interface is drawn over that pixel, so that the world cannot be seen there.
bool IsUnderInterface(Vec2 pixel);
/// A pixel drawn uniformly from what the object draws, outline and all, that is on the screen and not drawn over by
/// something else. Absent if none of it can be seen.
std::optional<Vec2> PointOn(const SceneObject& object, RandomStream& chance);
/// Whether the pixel lies on something that the object draws.
bool IsOn(const SceneObject& object, Vec2 pixel);
/// The button that can be seen under a pixel, front-most first; null if there is none.
Ref<ZorvikButton> ButtonAt(Vec2 pixel);

/// The marking drawn nearest to a point on the ground, within a reach; empty if none is.
Marking MarkingNear(Vec3 point, float reach);
/// The marking that belongs to what stands at a place: its own, or the nearest of the thing it is part of.
Marking MarkingOf(const Transform& place);
/// A point of the marking, uniformly over its area.
Vec3 PointOn(const Marking& marking, RandomStream& chance);
bool IsOn(const Marking& marking, Vec3 point);

Guidance ReadGuidance();
/// Buttons that stand in the world and can be seen and pressed, the nearest to the farmer first.
std::vector<Ref<ZorvikButton>> WorldButtons();
/// Whether the ring of a timed interaction is drawn over the farmer's head.
bool IsProgressShown();
/// The ground that can be walked on, with what stands in the way where it is drawn at the height of the farmer's legs,
/// near where it stands: a tree is seen by its trunk, not by what holds the farmer off round it, and one no wider than
/// the farmer is not seen to be in the way at all, as he is turned aside round it. A station stands where the world's
/// own ways have it.
std::unique_ptr<NavigationMesh> GroundAsSeen(NavigationSurface& surface);
/// How full the gauges drawn at the station that a marking belongs to are, added up: a machine or a pen at work
/// fills one, over itself or over the animals that it keeps.
float GaugesShownAt(const Marking& marking);

} // namespace Eyes
} // namespace Zorvik
