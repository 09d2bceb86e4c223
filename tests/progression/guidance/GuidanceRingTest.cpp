#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "progression/guidance/TaskManager.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "support/StationTest.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionManager.h"

#include <numbers>

namespace Zorvik {
namespace {

class GuidanceRing : public StationTest {
protected:
    /// Shows the ring at a target, and measures how far its outer edge reaches, in metres from its middle, at the
    /// widest of its pulse.
    float DrawnReach(SceneObject& target) {
        TaskManager::Instance()->DirectionalLineShow(target.GetTransform(), MissionManager::PlayerTransform(), false,
                                                     true);
        Step(2);
        const Ref<ModelRenderer> ring = FindObject("Line").Find("Ring")->GetComponentInChildren<ModelRenderer>();
        EXPECT_TRUE(ring && ring->IsActiveAndEnabled());
        float reach = 0;
        for (int frame = 0; ring && frame < 80; ++frame) {
            // Its pulse is posed only where a camera sees it.
            ring->GetComponent<Animator>()->ApplyPose();
            const Bounds drawn = ring->WorldBounds();
            reach = std::max({reach, drawn.max.x - target.GetTransform().Position().x,
                              drawn.max.z - target.GetTransform().Position().z});
            Step();
        }
        return reach;
    }
};

// Whatever the zone's shape and size, the farmer who stops anywhere within the ring, even with his middle on its very
// edge, meets the trigger: the ring never promises more ground than works.
TEST_F(GuidanceRing, TheFarmerAnywhereInsideTheRingMeetsTheZoneItRings) {
    BootWorld();
    Build<CurrencyConverter>("mill");
    Place("{base: stations/bill_pile, position: [-8, 0, -6]}");
    Place("{base: stations/tree, position: [8, 0, -6]}");
    struct Case {
        const char* station;
        const char* zone;
        const char* target;
    };
    for (const auto& [station, zonePath, targetPath] :
         {Case{"Mill", "Input", "Input/Target"}, Case{"Mill", "Output", "Output/Target"},
          Case{"Bills", "Zone", "Mission Target"}, Case{"Tree", "Zone", "Target"}}) {
        SCOPED_TRACE(fmt::format("{}/{}", station, zonePath));
        SceneObject& target = *FindObject(station).Find(targetPath);
        const Ref<InteractionZone> zone = FindObject(station).Find(zonePath)->GetComponent<InteractionZone>();
        ASSERT_TRUE(zone);
        const float reach = DrawnReach(target);
        EXPECT_GT(reach, 0.6f);
        constexpr int kSides = 16;
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * float(side) / kSides;
            const Vec3 edge =
                target.GetTransform().Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * (reach - 0.01f);
            Teleport(Player(), edge);
            EXPECT_TRUE(zone->RecordOf(Player())) << "at " << angle << " rad, " << reach << " m out";
            Teleport(Player(), kFarAway);
        }
    }
}

// A pile of bills is the place where a step in paid and the ring around it did not.
TEST_F(GuidanceRing, BillsComeToTheFarmerWhoStopsOnTheEdgeOfTheRing) {
    BootWorld("- {base: stations/bill_pile, position: [5, 0, 0]}");
    const Ref<MoneyStackInteractable> pile = Find<MoneyStackInteractable>();
    for (int i = 0; i < 6; ++i)
        pile->AddObject();
    SceneObject& target = *FindObject("Bills").Find("Mission Target");
    const float reach = DrawnReach(target);
    Teleport(Player(), target.GetTransform().Position() + Vec3(reach - 0.01f, 0, 0));
    StepSeconds(3);
    EXPECT_EQ(Balance(CurrencyType::MoneyWorld001), 6);
}

} // namespace
} // namespace Zorvik
