/*
 * A mission's target is moved about the screen to see which of two arrows shows: the one over the
 * target, or the one at the farmer that points to it. The fixture boots a world with one mission
 * and waits for its arrow, then PutArrowAt turns a wanted pixel into a world position for the
 * target. The tests compare that pixel with the areas that the interface covers, first standing
 * still and then gliding toward the mission card. Every test runs at several screen sizes, as the
 * covered areas depend on the layout.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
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
        // The size is set before the world boots, so the interface is laid out for it from the
        // start.
        Screen::SetSize(GetParam());
        AddFile("assets/missions/chores.yaml", R"({type: MissionLibrairy, allMissions: [missionInfo: {
            base: missions/kinds/get, with: {title: Take a bag of seed, icon: goods/seed, reward: 1, good: Seed, amount: 1}}]})");
        // This replaces the loading template, so that the quest manager offers the single mission
        // above and its target is known to be the sack.
        AddFile(
            "templates/loading/main_quest.yaml",
            "components: [LoadingElement: {m_priority: 40}, MainQuestManager: {m_questLibrairies: [missions/chores]}]");
        BootWorld("- {name: Sack, base: stations/good_target, with: {verb: Get, good: Seed}}");
        // The arrow arrives some frames after the boot, and the tests dereference it without a
        // check.
        ASSERT_TRUE(StepUntil([] { return bool(World::Get().FindFirst<ArrowInstance>()); }, 10));
        StepSeconds(3);
    }

    /// Moves the target so that the point of its arrow is drawn at that pixel.
    void PutArrowAt(Vec2 pixel) {
        // The height of the arrow's point above the target's origin.
        constexpr float kArrowHeight = 2.2f;
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        // This is the distance along the ray to the height of the arrow's point. From a camera at
        // 12.2 m looking down with a direction.y of -0.5, it is (2.2 - 12.2) / -0.5 = 20. The ray
        // must not be level, or the division is by zero.
        const Vec3 point = ray.PointAt((kArrowHeight - ray.origin.y) / ray.direction.y);
        FindObject("Sack").GetTransform().SetPosition(point - kUp * kArrowHeight);
    }

    // The cover must be hiding an area at this moment, as the optional is read unchecked.
    Rect AreaOf(std::string_view cover) { return *FindObject(cover).GetComponent<ViewCover>()->HiddenArea(); }
};

TEST_P(MissionArrow, ATargetUnderTheInterfaceIsOffScreenAndTheArrowAtTheFarmerPointsToIt) {
    const Rect card = AreaOf("MissionCard");
    const Rect counter = AreaOf("Pill");
    const Rect stick = AreaOf("Base");
    const Vec2 screen(Screen::size());
    // The places 10 pixels outside a cover count as hidden as well: the target's point is clear of
    // it there, but the picture of the arrow is wider than its point and would be cut.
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
    // An arrow is hidden by shrinking its first child to zero, so the scale tells which one shows.
    const auto scaleOf = [&](const char* shape) { return FindObject(shape).GetTransform().Child(0).LocalScale().x; };
    for (const auto& [where, pixel, isHidden] : places) {
        PutArrowAt(pixel);
        // Half a second gives one arrow time to shrink away and the other to grow.
        StepSeconds(0.5);
        EXPECT_EQ(arrow.IsOffScreen(), isHidden) << where;
        EXPECT_EQ(scaleOf("SourceArrow") > 0, isHidden) << where;
        EXPECT_EQ(scaleOf("TargetArrow") > 0, !isHidden) << where;
    }
}

// The view follows a running farmer: an arrow that glides toward the card shrinks away in time, rather than slide
// under it while it shrinks, and comes back once it is clear of the card again.
TEST_P(MissionArrow, AnArrowGlidingTowardTheCardIsGoneBeforeItReachesIt) {
    const Rect card = AreaOf("MissionCard");
    const Vec2 screen(Screen::size());
    const ArrowInstance& arrow = *World::Get().FindFirst<ArrowInstance>();
    const SpriteRenderer& picture = *FindObject("TargetArrow").GetComponentInChildren<SpriteRenderer>();
    // Where the picture is drawn as it stands, at its present size.
    const auto drawn = [&] {
        const View view = Camera::Main()->view();
        const Vec2 half = picture.HalfSize();
        // The rectangle starts inside out, so the first corner sets both its ends.
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // The picture faces the camera, so its corners lie along the view's right and up axes. All
        // four are projected, since perspective may make any of them the outermost.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec3 point =
                picture.GetTransform().Position() + view.right * half.x * corner.x + view.up * half.y * corner.y;
            area = {glm::min(area.min, *view.PixelOf(point)), glm::max(area.max, *view.PixelOf(point))};
        }
        return area;
    };
    // The faster the glide, the less time the arrow has to shrink before the card.
    for (const float screensPerSecond : {0.3f, 0.6f, 1.2f}) {
        Vec2 pixel(card.Center().x, screen.y * 0.4f);
        PutArrowAt(pixel);
        StepSeconds(1);
        ASSERT_FALSE(arrow.IsOffScreen());
        float deepest = 0;
        while (pixel.y < card.max.y) {
            // The step follows the real frame time, so the speed holds at any frame rate: at 0.3
            // screens a second on a height of 960, a frame of 1/60 s moves it 4.8 pixels.
            pixel.y += screen.y * screensPerSecond * Time::RealDelta();
            PutArrowAt(pixel);
            Step();
            // An arrow shrunk to nothing draws no pixels, so it may pass under the card. Since the
            // maximum starts at 0, a gap below the card's lower edge leaves it at 0.
            if (picture.HalfSize().y > 0)
                deepest = std::max(deepest, drawn().max.y - card.min.y);
        }
        EXPECT_LE(deepest, 0) << "pixels under the card, at " << screensPerSecond << " screens a second";
        // The way back at the same speed checks that the arrow, once hidden, returns in the open.
        while (pixel.y > screen.y * 0.4f) {
            pixel.y -= screen.y * screensPerSecond * Time::RealDelta();
            PutArrowAt(pixel);
            Step();
        }
        StepSeconds(0.5);
        EXPECT_FALSE(arrow.IsOffScreen());
        EXPECT_GT(picture.HalfSize().y, 0) << "back in the open";
    }
}

// The sizes are two upright screens of different proportions and one wide one; the generated names
// read like 540x960.
INSTANTIATE_TEST_SUITE_P(Guidance, MissionArrow,
                         testing::Values(Vec2Int(540, 960), Vec2Int(1280, 720), Vec2Int(360, 800)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace Zorvik
