/*
 * Plays the demo scenes with simulated taps and walks and checks what a player would see. The
 * tests go through one fixture helper that launches a scene, waits until the loading screen is
 * gone and lets one more second pass. After that they look objects up by name and compare
 * positions, active flags or the presence of an entity.
 */
#include "support/ScreenTest.h"
#include "world/camera/CameraManager.h"
#include "world/exchange/AnimatedCollectible.h"

namespace Zorvik {
namespace {

class Demos : public ScreenTest {
protected:
    void Open(std::string_view scene) {
        Launch(scene);
        ASSERT_TRUE(StepUntil([] { return *LoadingManager::despawned; }));
        StepSeconds(1);
    }
    Vec3 PlaceOf(std::string_view name) { return FindObject(name).GetTransform().Position(); }
};

TEST_F(Demos, BothKindsOfSpringFollowTheButtons) {
    Open("SpringDemo");
    Tap("All", 8);
    Tap("Grow", 8);
    for (const char* name : {"Fast", "Exact"}) {
        EXPECT_GT(PlaceOf(name).z, 3.4f) << name;
        EXPECT_NEAR(FindObject(name).GetTransform().LocalScale().x, 1, 0.05) << name;
        EXPECT_NEAR(FindObject(name).GetTransform().LocalEuler().y, 170, 1) << name;
    }
}

TEST_F(Demos, FlagsAreAddedWithinBoundsAndTheRedOneTakesTheView) {
    Open("CameraTargetDemo");
    for (const char* name : {"RemoveFlag", "AddFlag", "AddFlag", "AddFlag", "RemoveFlag"})
        Tap(name, 0.5);
    EXPECT_TRUE(FindObject("Flag2").IsActive());
    EXPECT_FALSE(FindObject("Flag3").IsActive());
    Tap("ShowRed", 4);
    EXPECT_LT(glm::distance(CameraManager::Instance()->dynamicTarget()->Position(), PlaceOf("RedFlag")), 0.2f);
}

TEST_F(Demos, AFlagIsCapturedAgainOnlyAfterItsCooldown) {
    Open("EntitiesDemo");
    const auto isPaying = [] { return bool(World::Get().FindFirst<AnimatedCollectible>()); };
    WalkTo(PlaceOf("NearFlag"));
    ASSERT_TRUE(StepUntil(isPaying, 2));
    // The collectibles of the first capture get time to go, since one that was still there would
    // count as a second payment. With no payment in the next 4.5 seconds and one within the second
    // after that, the cooldown ends between 6 and 7 seconds after the first payment was seen.
    StepSeconds(1.5);
    EXPECT_FALSE(StepUntil(isPaying, 4.5));
    EXPECT_TRUE(StepUntil(isPaying, 1));
}

TEST_F(Demos, TheStrollersWalk) {
    Open("AIDemo");
    const Vec3 start = PlaceOf("Granny");
    EXPECT_TRUE(StepUntil([&] { return glm::distance(PlaceOf("Granny"), start) > 1; }));
}

} // namespace
} // namespace Zorvik
