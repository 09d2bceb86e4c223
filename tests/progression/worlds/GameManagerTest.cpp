/*
 * Sends a booted game from world to world and checks what survives: the save, the stack, the
 * camera's path and the number of live objects. Index 0 is the map m_001 and index 1 is m_002.
 * With true as its second argument the switch takes seconds, so the tests step until the map
 * changes; with false they go on at once. Reboot then shows which state really reached the save.
 */
#include "progression/worlds/GameManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "services/analytics/ProgressionEvents.h"
#include "support/WorldTest.h"
#include "world/camera/CameraManager.h"
#include "world/interaction/InteractableManager.h"
#include "world/missions/MissionManager.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class Worlds : public WorldTest {
protected:
    static GameManager& Game() { return *GameManager::Instance(); }
};

TEST_F(Worlds, AJourneyHappensBehindTheFadeAndKeepsOnlySavedGoods) {
    BootWorld();
    std::vector<std::string> levels;
    ProgressionEvents::onLevelStep.Add(Game(), [&](int, const std::string& name, ProgressionStatus status) {
        levels.push_back(name + " " + EnumName(status));
    });
    Give(Player(), CurrencyType::Wheat, 2);
    Give(Player(), CurrencyType::Chicken, 1);
    const Ref<Transform> oldPlayer = MissionManager::PlayerTransform();

    Game().GoToWorld(1, true);
    StepSeconds(2);
    EXPECT_EQ(Game().map->mapID, "m_001");
    ASSERT_TRUE(StepUntil([] { return Game().map->mapID == "m_002"; }, 3));
    // The map has changed, but the old player is tested one frame later. By then the Ref taken
    // before the journey must read as empty and the manager must point at the new player.
    Step();
    EXPECT_FALSE(oldPlayer);
    EXPECT_EQ(MissionManager::PlayerTransform(), &Player().GetTransform());
    // Two wheat and one chicken set out; the two wheat arrive and the chicken is gone.
    EXPECT_EQ(Player().Stack()->size(), 2);
    EXPECT_EQ(Balance(CurrencyType::Chicken), 0U);
    EXPECT_TRUE(Datas().lastWorldSave.At(0).isInit());
    StepSeconds(2);
    WalkTo({2, 0, 2});

    Game().GoToWorld(0, false);
    // ElementsAre is exact, so the way back to world 0 must report no level step of its own.
    EXPECT_THAT(levels, ElementsAre("1_world_1 Completed", "2_world_2 Started"));
    EXPECT_EQ(Datas().highestMapUnlocked, 1);
    Game().GoToWorld(1, false);
    Reboot();
    EXPECT_EQ(Game().map->mapID, "m_002");
}

TEST_F(Worlds, AJourneyEndsWithTheViewGlidingDownOntoTheFarmerRatherThanCuttingToHim) {
    BootWorld();
    Game().GoToWorld(1, true);
    ASSERT_TRUE(StepUntil([] { return Game().map->mapID == "m_002"; }, 5));
    const CameraBrain& brain = *CameraManager::Instance()->brain();
    std::vector<Vec3> path;
    for (int frame = 0; frame < 240; ++frame) {
        path.push_back(Camera::Main()->GetTransform().Position());
        Step();
    }
    float longestStep = 0;
    // A cut would show as one large jump between neighbouring frames, so the largest step is what
    // counts, not the average.
    for (size_t i = 1; i < path.size(); ++i)
        longestStep = std::max(longestStep, glm::distance(path[i - 1], path[i]));
    EXPECT_LT(longestStep, 0.8f);
    EXPECT_GT(glm::distance(path.front(), path.back()), 10) << "it comes from afar";
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(brain.liveCamera()->Name(), "FollowCamera");
}

TEST_F(Worlds, AWorldThatDoesNotExistIsNeverEntered) {
    BootWorld();
    // These indices lie just outside the two worlds, 0 and 1. A refusal must log one error and
    // leave the old map alive after a frame.
    for (const int index : {-1, 2}) {
        const Ref<Map> before = Game().map;
        Game().GoToWorld(index, false);
        EXPECT_EQ(TakeErrors(fmt::format("Map at index {} does not exist.", index)), 1);
        Step();
        EXPECT_TRUE(before);

        // The same bad index can also come from the save, and loading must then fall back to world
        // 0.
        EditSave([index](GameDatas& datas) { datas.currentMapIndex = index; });
        Reboot();
        EXPECT_EQ(Game().map->mapID, "m_001");
        EXPECT_EQ(Datas().currentMapIndex, 0);
    }
}

TEST_F(Worlds, FiftySwitchesLeaveNothingBehind) {
    const std::string_view objects = R"(
        - {base: zones/input, position: [3, 0, 0]}
        - {base: slots/pile, with: {key: logs, currency: Wood}, position: [-4, 0, 0]}
    )";
    BootWorld(objects, objects);
    // The rows of the upgrade popup make their mission targets once, some seconds after loading.
    StepSeconds(4);
    Give(Player(), CurrencyType::Wheat, 3);
    const auto census = [] {
        return std::pair(World::Get().ObjectCount(), InteractableManager::Instance()->availableInteractablesCount());
    };
    std::pair<int, int> settled;
    for (int i = 1; i <= 52; ++i) {
        Teleport(Player(), {3, 0, 0});
        Player().Stack()->AddCurrencyToStack(SpawnItem(CurrencyType::Egg, {}));
        Game().GoToWorld(i % 2, false);
        Step(3);
        // Round 2 and round 52 both end in world 0, so the two counts compare the same world, with
        // fifty switches between them.
        if (i == 2)
            settled = census();
    }
    EXPECT_EQ(census(), settled);
}

} // namespace
} // namespace Zorvik
