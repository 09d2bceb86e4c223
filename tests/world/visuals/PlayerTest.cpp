/*
 * Steers the player with fed keys and swaps his tools, then checks his movement, the camera, the
 * tool's blows and the caption for a new tool. The fixture boots the world before each test, so a
 * test can begin with input at once. Keys stay down until they are fed as released, so each press
 * here has its own release.
 */
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/camera/CameraManager.h"
#include "world/movement/AMovementEM.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/HumanoidIkEM.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

class PlayerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld();
    }

    static Vec3 Position() { return Player().GetTransform().Position(); }
    static float Speed() { return glm::length(Player().movement()->GetVelocity()); }
};

TEST_F(PlayerTest, AKeySendsHimUpTheScreenAtOnceAndSmoothlyRaisingDust) {
    Input::FeedKey(Key::Up, true);
    StepSeconds(0.2);
    EXPECT_GT(Speed(), 0.8f * Player().movement()->GetMaxSpeed());
    StepSeconds(2);
    // The position itself serves as the direction walked, which holds because he sets out from
    // about the origin.
    EXPECT_LT(Angle(Position(), CameraManager::AlignToCamera(kForward)), 1);
    EXPECT_FALSE(Find<ParticleSystem>("Dust")->particles().empty());

    // After two seconds the camera has caught up, so he must stay within half a pixel of one
    // screen point while both keep moving.
    const Vec2 onScreen = CameraManager::camera()->WorldToScreenPoint(Position());
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_LT(glm::distance(Vec2(CameraManager::camera()->WorldToScreenPoint(Position())), onScreen), 0.5f);
    }

    Input::FeedKey(Key::Up, false);
    const Vec3 released = Position();
    StepSeconds(1);
    EXPECT_LT(glm::distance(Position(), released), 0.4f);
}

TEST_F(PlayerTest, OnlyAToolThatIsBeingUsedLandsBlows) {
    ToolManagerEM& tools = *Player().ToolManager();
    int blows = 0;
    tools.onToolUsed.Add(tools, [&] { ++blows; });

    for (const Tool::Type type : {Tool::Type::Axe, Tool::Type::Pickaxe}) {
        blows = 0;
        tools.SetTool(type, false);
        StepSeconds(2);
        EXPECT_TRUE(tools.GetTool(type)->GetObject().IsActiveInHierarchy());
        // Two seconds with the tool only held give no blow. The count starts again for each tool,
        // so the three blows below belong to the current one.
        EXPECT_EQ(blows, 0);

        tools.SetTool(type, true);
        ASSERT_TRUE(StepUntil([&] { return blows == 3; }, 3));
        // The left hand is guided exactly when the tool offers a target for it, so this holds for
        // tools with and without one.
        EXPECT_EQ(Player().HumanoidIK()->hasIK, bool(tools.currentTool()->LeftHandIkTarget()));

        Input::FeedKey(Key::Keypad1, true);
        Step();
        Input::FeedKey(Key::Keypad1, false);
        StepSeconds(2);
        // Once the tool is put away the swing must stop too: two more seconds add no blow.
        EXPECT_EQ(blows, 3);
        EXPECT_FALSE(tools.GetTool(type)->GetObject().IsActive());
        EXPECT_FALSE(Player().CharacterAnimation()->animator()->GetBool(tools.GetTool(type)->toolAnimBoolName));
        EXPECT_FALSE(Player().HumanoidIK()->hasIK);
    }
}

TEST_F(PlayerTest, ANewToolIsAnnouncedForAMomentOfRealTime) {
    const Ref<ARectTransformVisibility> caption = Find<ARectTransformVisibility>("ToolCaption");
    EXPECT_FALSE(caption->IsVisible());
    // With the time scale at zero, a caption on game time would never go away. It must still show
    // after 0.7 seconds and be gone by 0.9.
    Time::SetScale(0);
    Player().ToolManager()->ShowNewToolUnlockedText(Tool::Type::Pickaxe);
    StepSeconds(0.7);
    EXPECT_TRUE(caption->IsVisible());
    EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "Pickaxe Unlocked");
    StepSeconds(0.2);
    EXPECT_FALSE(caption->IsVisible());
}

} // namespace
} // namespace Zorvik
