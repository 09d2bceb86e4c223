/*
 * Runs the camera manager through simulated seconds and reads back where the focus point, the
 * field of view and the noise have got to. The fixture stands a hero at x = 10 as a target and
 * lets two seconds pass, so tests start from a settled view. They then queue targets, swap cameras
 * or start shakes, step to just before or after a deadline, and compare.
 */
#include "world/camera/CameraManager.h"

#include "core/settings/Feedback.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"
#include "world/camera/Billboard.h"
#include "world/camera/ScreenShakeHelper.h"

namespace Zorvik {
namespace {

class CameraManagerTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        m_cameras = CameraManager::Instance();
        m_hero = Spawn("{position: [10, 0, 0], components: [AutoCameraTarget]}").GetTransform();
        StepSeconds(2);
    }

    Ref<ZorvikCamera> SpawnCamera(std::string_view id) {
        return Spawn<ZorvikCamera>(fmt::format("components: [VirtualCamera, ZorvikCamera: {{m_cameraId: '{}'}}]", id));
    }
    float FocusX() const { return m_cameras->dynamicTarget()->Position().x; }
    CameraNoise& Noise() { return *Find<ScreenShakeHelper>()->CurrentNoise(); }

    Ref<CameraManager> m_cameras;
    Ref<Transform> m_hero;
};

TEST_F(CameraManagerTest, FocusTargetsAreShownOnceEachInTurnAndTheViewGlidesBack) {
    EXPECT_NEAR(CameraManager::camera()->WorldToViewportPoint(m_hero->Position()).x, 0.5f, 0.001f);
    // The hero keeps a small share of the view: 110 fits a mean in which the mill weighs a hundred
    // times as much, (100 * 111 + 10) / 101, and -91 gives -90 the same way.
    const CameraTarget mill{Vec3(111, 0, 0), CameraTarget::kFocusWeight, 3};
    m_cameras->AddTargetToTargetsQueue(mill);
    m_cameras->AddTargetToTargetsQueue({Vec3(-91, 0, 0), CameraTarget::kFocusWeight, 3});
    // Repeats a queued target. Were it shown twice, the manager would still be busy at 2.95 + 3 +
    // 0.1 = 6.05 seconds, just past the two holds of three seconds.
    m_cameras->AddTargetToTargetsQueue(mill);

    StepSeconds(2.95);
    EXPECT_NEAR(FocusX(), 110, 0.01f);
    StepSeconds(3);
    EXPECT_NEAR(FocusX(), -90, 0.01f);
    EXPECT_TRUE(m_cameras->isMovingToTarget());
    StepSeconds(0.1);
    EXPECT_FALSE(m_cameras->isMovingToTarget());
    EXPECT_LT(FocusX(), -70);
    StepSeconds(2);
    EXPECT_NEAR(FocusX(), 10, 0.01f);
}

TEST_F(CameraManagerTest, ATargetThatHasMovedIsStillWithdrawn) {
    // Moves the hero first, so a removal that matched targets by their original position would
    // miss it and the focus would not return to 0.
    m_hero->SetPosition({20, 0, 0});
    Step();
    m_hero->DestroyObject();
    StepSeconds(3);
    EXPECT_NEAR(FocusX(), 0, 0.01f);
}

TEST_F(CameraManagerTest, AFocusZoomsInAfterItsHoldAndOutAgainBeforeItEnds) {
    m_cameras->activeCamera()->vcam()->fieldOfView = 28;
    Step();
    m_cameras->AddTargetToTargetsQueue({m_hero, CameraTarget::kFocusWeight, 1,
                                        std::make_shared<ZoomSettings>(20, 0, 0.5f, Ease::OutQuad),
                                        std::make_shared<ZoomSettings>(28, 2, 0.5f, Ease::OutQuad)});
    // The steps add up to 0.95, 1.6 and 3.4 seconds. The hold ends at 1, the zoom in at 1.5, its
    // two-second wait at 3.5 and the zoom out at 4, so the last check below, at 4.1, finds the
    // focus over.
    for (const auto& [seconds, fieldOfView] : {std::pair{0.95, 28.0f}, {0.65, 20.0f}, {1.8, 20.0f}}) {
        StepSeconds(seconds);
        EXPECT_FLOAT_EQ(CameraManager::camera()->fieldOfView, fieldOfView);
        EXPECT_TRUE(m_cameras->isMovingToTarget());
    }
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(m_cameras->GetCurrentCameraFOV(), 28);
    EXPECT_FALSE(m_cameras->isMovingToTarget());
}

TEST_F(CameraManagerTest, ATriggerIsATargetWhileSomethingOfItsLayersStandsInIt) {
    Spawn("{position: [30, 0, 0], components: [TriggerCameraTarget: {m_layerToTarget: [Entity]}]}");
    SceneObject& visitor =
        Spawn("{position: [30, 0, 1], layer: Entity, components: [Rigidbody: {isKinematic: true}, SphereCollider]}");
    StepSeconds(3);
    // Trigger and hero weigh the same, so the focus rests midway between 30 and 10.
    EXPECT_NEAR(FocusX(), 20, 0.01f);
    visitor.GetTransform().SetPosition({});
    StepSeconds(3);
    EXPECT_NEAR(FocusX(), 10, 0.01f);
}

TEST_F(CameraManagerTest, BadCamerasAreReportedAndLeaveTheLiveOneAlone) {
    const Ref<ZorvikCamera> live = m_cameras->activeCamera();
    SpawnCamera(" ");
    EXPECT_EQ(TakeErrors("Camera with no ID detected!"), 1);
    const Ref<ZorvikCamera> twin = SpawnCamera(live->id());
    EXPECT_EQ(TakeErrors("Tried adding multiple cameras with id Follow"), 1);
    twin->SetEnabled(false);
    m_cameras->ShowCamera(*twin);
    EXPECT_EQ(TakeErrors("Tried showing not active/enabled camera Follow"), 1);
    m_cameras->ShowCamera("Moon");
    EXPECT_EQ(TakeErrors("Tried loading unreferenced camera with ID Moon"), 1);

    // The id still leads to the camera that had it first, not to the twin.
    EXPECT_EQ(m_cameras->GetCamera("Follow"), live);
    EXPECT_EQ(m_cameras->activeCamera(), live);
}

TEST_F(CameraManagerTest, AnotherCameraTakesOverByTheBlendItIsShownWith) {
    m_cameras->activeCamera()->vcam()->fieldOfView = 28;
    Step();
    const Ref<ZorvikCamera> close = SpawnCamera("Close");
    close->vcam()->fieldOfView = 48;
    m_cameras->ShowCamera("Close", CameraBlend{4, Ease::Linear});
    StepSeconds(1);
    // A quarter of the linear blend from 28 to 48 has passed: 28 + 20 / 4 = 33.
    EXPECT_NEAR(CameraManager::camera()->fieldOfView, 33, 0.1f);
}

TEST_F(CameraManagerTest, WithNoLiveCameraZoomsShakesAndBillboardsDoNothing) {
    m_cameras->Zoom(10, 0, 1, Ease::Linear);
    Step(10);
    // The one-second zoom has run for ten frames, so the rig disappears in the middle of it.
    FindObject("CameraRig").Destroy();
    Step();
    m_cameras->Shake(ShakePreset::Hard);
    m_cameras->Zoom(10, 0, 1, Ease::Linear);
    Spawn("components: [LookAtCamera, Billboard: {m_updateAtRuntime: true}]");
    StepSeconds(2);
    EXPECT_EQ(CameraManager::AlignToCamera(kForward), kForward);
}

TEST_F(CameraManagerTest, ABillboardTakesOnlyTheChosenAngles) {
    const Ref<Transform> sign = Spawn<Transform>(
        "{rotation: [10, 0, 20], components: [Billboard: {m_updateRotationX: false, m_updateRotationZ: false}]}");
    const float yaw = CameraManager::camera()->GetTransform().Euler().y;
    EXPECT_LT(glm::distance(sign->Euler(), Vec3(10, yaw, 20)), 0.01f);
}

TEST_F(CameraManagerTest, AWeakerShakeWaitsUntilAStrongerOneHasFadedBelowIt) {
    Feedback{.shake = ShakePreset::Explosion}.Play();
    StepSeconds(0.5);
    m_cameras->Shake(ShakePreset::Light);
    // The light shake asks for a gain of 0.5, as the check further down shows, so a value above 3
    // means that the explosion was not replaced.
    EXPECT_GT(Noise().amplitudeGain, 3);

    StepSeconds(1.2);
    m_cameras->Shake(ShakePreset::Light);
    EXPECT_EQ(Noise().amplitudeGain, 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(Noise().amplitudeGain, 0);
    EXPECT_EQ(Noise().frequencyGain, 1);
}

TEST_F(CameraManagerTest, AShakeOfEitherKindMovesOverToTheNextCamera) {
    SpawnCamera("Close");
    for (const auto& [preset, next] : {std::pair{ShakePreset::Subtle, "Close"}, {ShakePreset::Hard, "Follow"}}) {
        // Noise() looks up the current camera's noise on each call, so the outgoing one must be
        // held by reference before the switch.
        const CameraNoise& old = Noise();
        m_cameras->Shake(preset);
        Step(3);
        m_cameras->ShowCamera(next);
        Step();
        EXPECT_EQ(old.amplitudeGain, 0);
        EXPECT_GE(Noise().amplitudeGain, 1);
        EXPECT_EQ(Noise().frequencyGain, 3);
        StepSeconds(0.5);
        EXPECT_EQ(Noise().amplitudeGain, 0);
    }
}

TEST_F(CameraManagerTest, AGuestOfTheTargetGroupLeavesAfterItsRealSeconds) {
    const std::vector<TargetGroup::Member>& members = m_cameras->targetGroup()->members();
    // With game time stopped, only real seconds can make the guest leave: it is there at 0.4 and
    // gone at 0.6, for a stay of 0.5. The null target adds no member.
    Time::SetScale(0);
    m_cameras->AddTargetToGroup(nullptr, 1, 1);
    m_cameras->AddTargetToGroup(m_hero, 1, 1, 0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(members.size(), 1U);
    StepSeconds(0.2);
    EXPECT_TRUE(members.empty());
}

} // namespace
} // namespace Zorvik
