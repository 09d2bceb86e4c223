#pragma once

#include "support/GameTest.h"
#include "world/entities/Entity.h"

namespace Zorvik {

/// Plays the real player, with every manager, on flat ground 60 m square; the player starts at its middle. There are
/// two such worlds, m_001 and m_002. After a plain Boot the helpers below work on the shipped worlds just as well.
class WorldTest : public GameTest {
protected:
    /// `objects` is a YAML list of what stands in the first world, in this boot and later ones. It may be indented.
    void BootWorld(std::string_view objects = {}, std::string_view secondWorldObjects = {});
    /// Adds an object, written as in a template file, to the world being played, and runs a frame to start it.
    SceneObject& Place(std::string_view yaml);
    template <class T>
    Ref<T> Place(std::string_view yaml) {
        return Place(yaml).GetComponentInChildren<T>(Inactive::Include);
    }
    /// A helper with no mind of its own, which carries five items.
    Entity& PlaceWalker(Vec3 position, std::string_view roles = "[Worker]");

    static Entity& Player();
    /// Steers the player straight to a point with a finger on the joystick, lets go, and waits until he stands. The
    /// test fails if he does not get there.
    void WalkTo(Vec3 point);
    void WalkTo(const Ref<Component>& component) { WalkTo(component->GetTransform().Position()); }
    /// Holds the joystick fully over, toward a direction in the world, then lets go.
    void Steer(Vec3 direction, double seconds);
    /// Puts an actor somewhere at once, and runs the frames in which the zones notice.
    void Teleport(Entity& actor, Vec3 point);
    /// Puts goods on an actor's stack and in its inventory, and waits for them to land.
    void Give(Entity& actor, CurrencyType type, int count);
};

} // namespace Zorvik
