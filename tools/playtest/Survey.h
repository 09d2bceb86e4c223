#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "world/map/Map.h"
#include "world/missions/VerbType.h"

// What the bot reads off the world. Nothing here changes it.
namespace Zorvik {

class AInteractable;
class Entity;
class MissionController;
class MissionTarget;

namespace Survey {

Entity& Player();
/// Along the ground.
float DistanceTo(const Component& place);
/// How many the player has on his back, in his hands or on the leash.
int Carried(CurrencyType good);

/// Whether the mission asks for money, as its goal or for what it leads to.
bool IsSavingUp(const MissionController& quest);

/// The good of a target; `Unknown` if it is about something else.
CurrencyType GoodOf(const MissionTarget& target);
/// The active targets of a verb and a good, the nearest first.
std::vector<Ref<MissionTarget>> Targets(VerbType verb, CurrencyType good);
/// The structure that a component is part of; its own object if none.
const SceneObject& StationOf(const Component& part);
/// What the player uses by standing at a target.
Ref<AInteractable> InteractableAt(const MissionTarget& target);

/// The active components of a class in the world being played.
template <class T>
std::vector<Ref<T>> All() {
    // Searching the whole world costs more than a frame of the game, and newcomers can wait a moment to be noticed.
    constexpr double kMemorySeconds = 3;
    struct Memory {
        Ref<Map> map;
        double time = 0;
        std::vector<Ref<T>> components;
    };
    static Static<Memory> memory;
    if (memory->map != Map::Current() || Time::RealNow() > memory->time + kMemorySeconds)
        memory = {Map::Current(), Time::RealNow(), Map::Current()->GetComponentsInChildren<T>(Inactive::Include)};

    std::vector<Ref<T>> active = memory->components;
    std::erase_if(active, [](const Ref<T>& found) {
        return !found || !static_cast<Component*>(found.Id().Resolve())->GetObject().IsActiveInHierarchy();
    });
    return active;
}

/// The nearest of those that pass a test; absent if none does.
template <class T, class Test>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Test passes) {
    Ref<T> best;
    for (const Ref<T>& candidate : candidates) {
        if (passes(*candidate) && (!best || DistanceTo(*candidate) < DistanceTo(*best)))
            best = candidate;
    }
    return best;
}

} // namespace Survey
} // namespace Zorvik
