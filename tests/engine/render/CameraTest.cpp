/*
 * Checks that a camera's projection, its rays and its matrix agree with each other for both kinds
 * of lens, and which camera is chosen as the main one.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsFromTheBottomLeftAndItsRaysLeadBack) {
    Screen::SetSize({400, 200});
    for (const std::string lens : {"fieldOfView: 90", "orthographicSize: 10"}) {
        const auto camera =
            Spawn<Camera>("{position: [0, 1, 0], rotation: [0, 90, 0], components: [Camera: {" + lens + "}]}");
        // Turned by 90 degrees, the camera looks along +x with -z to its right, so the point lies
        // 10 ahead, 10 right and 5 up. Both lenses see 20 to the side and 10 up at that depth: x =
        // 200 + 200 * 10/20 = 300, y = 100 + 100 * 5/10 = 150, and z is the depth.
        const Vec3 point(10, 6, -10);

        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(onScreen, Vec3(300, 150, 10)), 0.01f) << lens;
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.01f) << lens;
        const Vec4 drawn = camera->view().viewProjection * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(drawn) / drawn.w, Vec2(0.5f)), 0.001f) << lens;
        EXPECT_LT(camera->WorldToScreenPoint({-5, 1, 0}).z, 0) << lens;
    }
}

TEST_F(CameraTest, TheMainCameraIsTheLowestEnabledOneThatDrawsToTheScreen) {
    // Its order is the lowest in this test, yet it draws to a target of its own and so does not
    // count.
    Spawn("components: [Camera: {order: -5, targetSize: 64}]");
    EXPECT_FALSE(Camera::Main());

    const auto high = Spawn<Camera>("components: [Camera: {order: 2}]");
    const auto low = Spawn<Camera>("components: [Camera: {order: 1}]");
    EXPECT_EQ(Camera::Main(), low);
    low->DestroyObject();
    Step();
    EXPECT_EQ(Camera::Main(), high);
}

} // namespace
} // namespace Zorvik
