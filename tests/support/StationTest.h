#pragma once

#include "core/economy/StructuresUpgrades.h"
#include "support/WorldTest.h"
#include "world/missions/MissionEvent.h"
#include "world/stacks/StackEM.h"

#include <fmt/format.h>

namespace Zorvik {

/// Writes down the structures that mission events name.
class StructureSpy : public Object, public IMissionListener {
public:
    void Watch(MissionEvent& event, std::string verb);
    void UpdateEventCount(uint64_t) override {}
    bool HasMissionEvent() const override { return true; }

    /// Like "bought mill 1".
    std::vector<std::string> heard;
};

/// A WorldTest for stations, which it can build without an unlocker.
class StationTest : public WorldTest {
protected:
    /// Out of every zone, and out of earshot.
    static constexpr Vec3 kFarAway{20, 0, -20};

    static StackEM& Stack() { return *Player().Stack(); }
    static StructuresUpgrades& Table() { return *GameAssets::current().structuresUpgrades; }
    static size_t ItemsInWorld() { return World::Get().FindAll<CurrencyModel>().size(); }
    static void HandSeedTo(Entity& actor);
    /// How many times the sound of that name is playing now.
    static int Sounding(std::string_view name);

    /// Switches a station on and builds it, as its unlocker does, and waits for its entrance.
    template <class T>
    T& Build(std::string_view station, int x = 0) {
        T& built = *Place<T>(fmt::format("{{base: stations/{}, position: [{}, 0, 6], active: false}}", station, x));
        built.SetObjectActive(true);
        built.Build();
        StepSeconds(1.6);
        return built;
    }
};

} // namespace Zorvik
