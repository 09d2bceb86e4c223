/*
 * Checks that the cheat bar removes itself within one frame and that the benchmark turns about the
 * chosen axis.
 */
#include "screens/debug/DebugScreens.h"

#include "support/GameTest.h"

namespace Zorvik {
namespace {

using DebugScreens = ManagersTest;

TEST_F(DebugScreens, TheCheatBarIsGoneOnItsFirstFrame) {
    Spawn("{rect: {}, components: [Canvas, Raycaster, ScaleRTV, CheatMenuTopCanvas: {m_rectVisbility: .}]}");
    Step();
    EXPECT_FALSE(Find<CheatMenuTopCanvas>());
}

TEST_F(DebugScreens, TheBenchmarkKeepsTurningAboutItsChosenAxisOnly) {
    const Transform& wheel =
        Spawn("components: [RotateBenchmark: {m_rotateTFM: ., m_rotationTime: 2, m_yAxis: true}]").GetTransform();
    StepSeconds(2.5);
    // At 2 seconds a turn, 2.5 seconds make 1.25 turns, or 90 degrees past a full one.
    EXPECT_LT(glm::distance(wheel.LocalEuler(), Vec3(0, 90, 0)), 5);
}

} // namespace
} // namespace Zorvik
