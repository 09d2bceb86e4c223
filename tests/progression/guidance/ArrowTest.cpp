#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "progression/guidance/ArrowInstance.h"
#include "support/WorldTest.h"
#include "ui/widgets/ViewCover.h"

namespace Zorvik {
namespace {

/// A mission with its card on show, whose target the test moves about the screen.
class MissionArrow : public WorldTest, public testing::WithParamInterface<Vec2Int> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetSize(GetParam());
        AddFile("assets/missions/chores.yaml", R"({type: MissionLibrairy, allMissions: [missionInfo: {
            base: missions/kinds/get, with: {title: Take a bag of seed, icon: goods/seed, reward: 1, good: Seed, amount: 1}}]})");
        AddFile(
            "templates/loading/main_quest.yaml",
            "components: [LoadingElement: {m_priority: 40}, MainQuestManager: {m_questLibrairies: [missions/chores]}]");
        BootWorld("- {name: Sack, base: stations/good_target, with: {verb: Get, good: Seed}}");
        ASSERT_TRUE(StepUntil([] { return bool(World::Get().FindFirst<ArrowInstance>()); }, 10));
        StepSeconds(3);
    }

    /// Moves the target so that the point of its arrow is drawn at that pixel.
    void PutArrowAt(Vec2 pixel) {
        constexpr float kArrowHeight = 2.2f;
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        const Vec3 point = ray.PointAt((kArrowHeight - ray.origin.y) / ray.direction.y);
        FindObject("Sack").GetTransform().SetPosition(point - kUp * kArrowHeight);
    }

    Rect AreaOf(std::string_view cover) { return *FindObject(cover).GetComponent<ViewCover>()->HiddenArea(); }
};

TEST_P(MissionArrow, ATargetUnderTheInterfaceIsOffScreenAndTheArrowAtTheFarmerPointsToIt) {
    const Rect card = AreaOf("MissionCard");
    const Rect counter = AreaOf("Pill");
    const Rect stick = AreaOf("Base");
    const Vec2 screen(Screen::size());
    const struct {
        const char* where;
        Vec2 pixel;
        bool isHidden;
    } places[] = {
        {"in the open", screen * Vec2(0.5f, 0.4f), false},
        {"under the mission card", card.Center(), true},
        {"beside the card, which would cut its arrow", {card.max.x + 10, card.Center().y}, true},
        {"just under the card, which its arrow would overlap", {card.Center().x, card.min.y - 10}, true},
        {"beside the counter", {counter.min.x - 10, counter.Center().y}, true},
        {"under the joystick", stick.Center(), true},
    };
    const ArrowInstance& arrow = *World::Get().FindFirst<ArrowInstance>();
    const auto scaleOf = [&](const char* shape) { return FindObject(shape).GetTransform().Child(0).LocalScale().x; };
    for (const auto& [where, pixel, isHidden] : places) {
        PutArrowAt(pixel);
        StepSeconds(0.5);
        EXPECT_EQ(arrow.IsOffScreen(), isHidden) << where;
        EXPECT_EQ(scaleOf("SourceArrow") > 0, isHidden) << where;
        EXPECT_EQ(scaleOf("TargetArrow") > 0, !isHidden) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Guidance, MissionArrow,
                         testing::Values(Vec2Int(540, 960), Vec2Int(1280, 720), Vec2Int(360, 800)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace Zorvik
