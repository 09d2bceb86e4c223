/*
 * Checks that a bubble is scaled by the far size while the player is away and regains its own size
 * when he is near, unless resizing is switched off.
 */
#include "support/WorldTest.h"

namespace Zorvik {
namespace {

using BubbleRange = WorldTest;

TEST_F(BubbleRange, ABubbleGrowsWhileThePlayerIsNearUnlessTheSettingsKeepItsSize) {
    BootWorld();
    // The three numbers are the sizes expected far, near and far again. The bubble's own scale is
    // 2, so far away it is 2 * 0.6 = 1.2.
    for (const auto& [isEnabled, sizes] : {std::pair{true, Vec3(1.2f, 2, 1.2f)}, {false, Vec3(2)}}) {
        GameConfig::UISettings& settings = GameConfig::current().ui;
        settings.bubbleResizeEnabled = isEnabled;
        settings.bubbleFarSize = 0.6f;
        SceneObject& station = Place(R"(
            position: [15, 0, 0]
            children: [{name: Bubble, scale: 2}, {base: zones/bubble_range, with: {bubble: ../Bubble}}])");
        const auto sizeWithPlayerAt = [&](float x) {
            Teleport(Player(), {x, 0, 0});
            StepSeconds(0.4);
            return station.Find("Bubble")->GetTransform().LocalScale().x;
        };
        EXPECT_FLOAT_EQ(sizeWithPlayerAt(0), sizes[0]);
        EXPECT_FLOAT_EQ(sizeWithPlayerAt(15), sizes[1]);
        EXPECT_FLOAT_EQ(sizeWithPlayerAt(0), sizes[2]);
    }
}

} // namespace
} // namespace Zorvik
