/*
 * Checks how CameraBrain turns virtual cameras into the picture of one real camera. SetUp builds a
 * scene with two virtual cameras, Near following the hero and Far fixed, and steps once so that
 * Near is live before each test. The tests then change priorities, targets, damping or noise, step
 * some frames and read the output camera. Expected places follow from 60 frames a second.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

class CameraBrainTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both custom blends lead to Near: one from any camera in 9 s, one from Far at once. Other
        // changes use the linear default of 1 s.
        m_camera = Spawn<Camera>(R"(
            children:
              - {name: Hero}
              - {name: Tree, position: [30, 0, 0]}
              - name: Group
                components: [{TargetGroup: {members: [{target: $Hero, weight: 2}, {target: $Tree, radius: 1}]}}]
              - name: Output
                components:
                  - Camera
                  - CameraBrain:
                      defaultBlend: {duration: 1, ease: Linear}
                      customBlends: {entries: [{to: Near, duration: 9}, {from: Far, to: Near, duration: 0}]}
              - name: Near
                components:
                  - VirtualCamera: {priority: 1, follow: $Hero, distance: 10, fieldOfView: 20}
                  - CameraNoise: {profile: {position: 1}}
              - name: Far
                position: [0, 0, -50]
                components: [{VirtualCamera: {lookAt: $Hero, fieldOfView: 40}}]
        )");
        m_near = Find<VirtualCamera>("Near");
        Step();
    }

    // The place of the output camera, after blending and noise, not that of a virtual camera.
    Vec3 Position() const { return m_camera->GetTransform().Position(); }

    Ref<Camera> m_camera;
    Ref<VirtualCamera> m_near;
};

TEST_F(CameraBrainTest, TheHighestPriorityTakesOverByTheBlendThatFitsBest) {
    EXPECT_EQ(Position(), Vec3(0, 0, -10)) << "the first camera is a cut";

    Find<VirtualCamera>("Far")->priority = 2;
    // 30 frames are half of the default blend, so depth is midway between -10 and -50 and the
    // field of view midway between 20 and 40.
    Step(30);
    EXPECT_NEAR(Position().z, -30, 0.01f);
    EXPECT_NEAR(m_camera->fieldOfView, 30, 0.01f);

    m_near->priority = 3;
    Step();
    // One frame is enough: the entry naming both Far and Near wins over the 9 s entry that names
    // only Near.
    EXPECT_EQ(Position(), Vec3(0, 0, -10));

    m_near->DestroyObject();
    // With Near destroyed the brain goes back to Far by the default blend; 70 frames leave a
    // margin over its 60.
    Step(70);
    EXPECT_EQ(Position(), Vec3(0, 0, -50));
}

TEST_F(CameraBrainTest, DampingLagsBehindAMoveButNotBehindAWarp) {
    m_near->damping = 0.5f;
    m_near->follow->SetPosition({10, 0, 0});
    Step(30);
    // After 0.5 s with a damping of 0.5 the camera has covered 1 - 1/e of the way, 63.2% of 10.
    EXPECT_NEAR(Position().x, 6.32f, 0.01f);

    m_near->follow->SetPosition({110, 0, 0});
    // The warp shifts the camera along with its target, so the old gap of about 3.7 remains and
    // shrinks a little in the next frame. Without the call the camera would trail by more than
    // 100.
    m_near->OnTargetWarped({100, 0, 0});
    Step();
    EXPECT_NEAR(Position().x, 106.4f, 0.1f);
}

TEST_F(CameraBrainTest, NoiseShakesThePictureWithinItsGainAndLeavesNoTrace) {
    const Ref<CameraNoise> noise = Find<CameraNoise>();
    noise->amplitudeGain = 0.5f;
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        farthest = std::max(farthest, std::abs(Position().x));
    }
    // The profile's 1 times the gain of 0.5 bounds the shake, and the lower limit proves that it
    // moves at all.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.3f), testing::Le(0.5f)));

    noise->amplitudeGain = 0;
    Step();
    // Exact equality shows that the shake is not accumulated in the camera's own position.
    EXPECT_EQ(Position(), Vec3(0, 0, -10));
}

TEST_F(CameraBrainTest, AFollowedGroupIsCentredByWeightAndKeptInView) {
    m_near->follow = Find<Transform>("Group");
    Step();
    // Hero at 0 weighs 2 and Tree at 30 weighs 1, so the centre is 30 / 3 = 10.
    EXPECT_FLOAT_EQ(Position().x, 10);
    // 31 is the tree's far edge, its place plus its radius. It must lie inside the right border of
    // the picture, at 1, but close to it, so the view is not wider than needed.
    EXPECT_THAT(m_camera->WorldToViewportPoint({31, 0, 0}).x, testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));
}

} // namespace
} // namespace Zorvik
