#include "playtest/LayoutAudit.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "support/WorldTest.h"

namespace Zorvik {
namespace {

class LayoutAudit : public WorldTest {
protected:
    /// A name written on the ground, as a plate's is, that shows through whatever stands on it.
    static std::string Sign(std::string_view name, Vec3 at) {
        return fmt::format("{{name: {0}, position: [{1}, 0.04, {2}], children: [{{name: Face, rotation: [90, 0, 0], "
                           "scale: 0.01, rect: {{size: [260, 56]}}, components: [Canvas: {{mode: World, alwaysOnTop: "
                           "true}}, Text: {{text: {0}, size: 42}}]}}]}}",
                           name, at.x, at.z);
    }

    /// A mill, with the plate on sale that builds it standing elsewhere.
    static std::string MillAndItsPlateAt(Vec3 at) {
        return fmt::format(
            "- {{base: stations/mill, position: [0, 0, 9]}}\n"
            "- {{name: Plate, base: unlockers/build, position: [{}, 0, {}], with: {{station: Mill, key: "
            "mill, title: Mill, icon: goods/flour, reveal: false, index: '00.00', cost: {{MoneyWorld001: "
            "100}}}}}}",
            at.x, at.z);
    }

    /// A point on the ground, along the screen's horizontal, as far to the right of the player as the screen's edge.
    static Vec3 GroundAtRightEdge() {
        const View view = Camera::Main()->view();
        const Vec3 across = glm::normalize(Vec3(view.right.x, 0, view.right.z));
        float distance = 0;
        while (view.PixelOf(across * distance).value().x < float(Screen::width()))
            distance += 0.02f;
        return across * distance;
    }

    /// The point on the ground drawn at a pixel, from the bottom left; one beyond the screen's edge too.
    static Vec3 GroundAt(Vec2 pixel) {
        const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
        return ray.PointAt(-ray.origin.y / ray.direction.y);
    }

    std::vector<std::string> Faults() {
        StepSeconds(1);
        Rendering::CaptureFrame();
        return AuditLayout();
    }
};

// The ground scrolls under the screen's edge, but a name or a price on it is read where it is drawn: cut, it reads as
// another, and under the farmer it is not read at all, whether it shows through him or he hides it.
TEST_F(LayoutAudit, SeesANameOnTheGroundCutByTheEdgeOrUnderTheFarmer) {
    BootWorld();
    StepSeconds(1);
    const Vec3 behindFarmer =
        0.8f * glm::normalize(Vec3(Camera::Main()->view().forward.x, 0, Camera::Main()->view().forward.z));
    Place(Sign("Edge", GroundAtRightEdge()));
    Place(Sign("Under", behindFarmer));
    const std::vector<std::string> faults = Faults();
    EXPECT_THAT(faults,
                testing::UnorderedElementsAre(testing::MatchesRegex("text \"Edge\" at .* cut by the edge of "
                                                                    "the screen"),
                                              testing::MatchesRegex("text \"Under\" at .* over the farmer .*")));

    // Away from the edge and from him, both are read.
    FindObject("Edge").GetTransform().SetPosition({-2, 0.04, -2});
    FindObject("Under").GetTransform().SetPosition({2, 0.04, -2});
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

// A plate half out of the top of the screen under a bubble that stands out of it altogether hides nothing from the
// player; the same bubble come down into the screen hides the plate.
TEST_F(LayoutAudit, SeesWhatLiesOverAPlateOnlyOnTheScreen) {
    BootWorld();
    StepSeconds(1);
    const Vec2 screen(Screen::size());
    const Vec3 board = GroundAt({screen.x / 2, screen.y + 20});
    Place(fmt::format("{{name: Stand, position: [{}, 0.04, {}], children: [{{name: Board, rotation: [90, 0, 0], scale: "
                      "0.01, rect: {{size: 300}}, components: [Canvas: {{mode: World, clearance: 1}}, Image: {{color: "
                      "7A4E34}}]}}]}}",
                      board.x, board.z));
    Transform& tag = Place("{name: Post, children: [{name: Tag, scale: 0.01, rect: {size: 100}, components: [Canvas: "
                           "{mode: World, faceCamera: true, alwaysOnTop: true}, Image: {color: cream}]}]}")
                         .GetTransform();
    tag.SetPosition(GroundAt({screen.x / 2, screen.y + 70}));
    EXPECT_THAT(Faults(), testing::IsEmpty());

    tag.SetPosition(GroundAt({screen.x / 2, screen.y - 10}));
    EXPECT_THAT(Faults(), testing::ElementsAre(testing::MatchesRegex("plate .* under .*")));
}

// A name on the ground reads as that of whatever place it lies over, another's marking or a pile of bills, and hides
// it.
TEST_F(LayoutAudit, SeesANameOnTheGroundOverAnotherPlaceOrAPileOfBills) {
    BootWorld(R"(
- {name: Pad, base: zones/pad, position: [-2, 0, 2]}
- {name: Pile, base: stations/bill_pile, with: {bills: 12}, position: [2, 0, 2]})");
    StepSeconds(1);
    Place(Sign("Stall", {-2, 0, 2}));
    Place(Sign("Dairy", {2.33f, 0, 2.57f}));
    EXPECT_THAT(Faults(),
                testing::UnorderedElementsAre(testing::MatchesRegex("text \"Stall\" at .* over the marking .*"),
                                              testing::MatchesRegex("text \"Dairy\" at .* over the pile .*")));

    FindObject("Stall").GetTransform().SetPosition({-2, 0.04, -2});
    FindObject("Dairy").GetTransform().SetPosition({2, 0.04, -2});
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

// A plate on sale, cut by the screen's edge or stood on by the farmer on his way in, keeps its price and its name in
// sight and clear of him: they slide into the screen and out of his way.
TEST_F(LayoutAudit, APlatesPriceAndNameAreReadAtTheEdgeAndWithTheFarmerOnIt) {
    BootWorld(MillAndItsPlateAt({-3, 0, -3}));
    StepSeconds(2);
    const Vec3 towardCamera =
        -glm::normalize(Vec3(Camera::Main()->view().forward.x, 0, Camera::Main()->view().forward.z));
    // On his way in from the side, the price passes by the brim of his hat.
    for (const auto& [name, plateAt] : {std::pair{"at the edge", GroundAtRightEdge()},
                                        {"walked in", towardCamera * -1.0f},
                                        {"walked in from the side", Vec3(1.6f, 0, 1.4f)}}) {
        SCOPED_TRACE(name);
        FindObject("Plate").GetTransform().SetPosition(plateAt);
        EXPECT_THAT(Faults(), testing::IsEmpty());
    }
}

// As the ground scrolls, a plate's price and name glide into the screen from beyond its edge and out after their
// plate, cut as they cross it: that is no fault. One that is cut while its place is in the screen and that sticks out
// no less than in the picture before is, as it would trail out of the screen.
TEST_F(LayoutAudit, SeesAPriceCutByTheEdgeOnlyIfItIsNotCrossingIt) {
    BootWorld(MillAndItsPlateAt({0, 0, 0}));
    const Vec3 edge = GroundAtRightEdge();
    const Vec3 across = glm::normalize(edge);
    Transform& plate = FindObject("Plate").GetTransform();
    plate.SetPosition(edge - across);
    StepSeconds(1);
    // On its way out no picture has a fault, though one shows it cut.
    bool isCut = false;
    for (int frame = 0; frame < 100; ++frame) {
        plate.SetPosition(plate.Position() + 0.05f * across);
        Step();
        Rendering::CaptureFrame();
        EXPECT_THAT(AuditLayout(), testing::IsEmpty()) << "frame " << frame;
        isCut = isCut || std::ranges::any_of(MeasureOverhangs(),
                                             [](const auto& out) { return out.second > 5 && out.second < 40; });
    }
    EXPECT_TRUE(isCut);

    // On its way in, a picture that shows it cut has no fault to one that knows the picture before.
    std::optional<Overhangs> before;
    for (int frame = 0; frame < 100 && !before; ++frame) {
        const Overhangs last = MeasureOverhangs();
        plate.SetPosition(plate.Position() - 0.05f * across);
        Step();
        Rendering::CaptureFrame();
        if (!AuditLayout(true).empty())
            before = last;
    }
    ASSERT_TRUE(before);
    EXPECT_THAT(AuditLayout(true, &*before), testing::IsEmpty());
    EXPECT_THAT(AuditLayout(true), testing::Contains(testing::HasSubstr("cut by the edge of the screen")));
}

// A plate's name that would lie over a pile of bills or another place's marking slides off it, as it does out of the
// farmer's way.
TEST_F(LayoutAudit, APlatesNameKeepsOffAPileOfBillsAndAnotherPlacesMarking) {
    BootWorld(MillAndItsPlateAt({2.5f, 0, 3}) + R"(
- {name: Pile, base: stations/bill_pile, with: {bills: 12}, position: [-4, 0, -4]}
- {name: Pad, base: zones/pad, position: [4, 0, -4]})");
    StepSeconds(2);
    const Vec3 name = FindObject("Plate").FindDescendant("Ribbon")->GetTransform().Position() * Vec3(1, 0, 1);
    // The middle of a pile lies that far from its first bill.
    for (const auto& [place, at] : {std::pair{"Pile", name - Vec3(0.33f, 0, 0.57f)}, {"Pad", name}}) {
        SCOPED_TRACE(place);
        const Vec3 away = FindObject(place).GetTransform().Position();
        FindObject(place).GetTransform().SetPosition(at);
        EXPECT_THAT(Faults(), testing::IsEmpty());
        FindObject(place).GetTransform().SetPosition(away);
    }
}

// A pile with no bills on it is bare ground: a plate's name lies over it as it did before the pile was there, until
// bills are laid on it.
TEST_F(LayoutAudit, APlatesNameSlidesOffAPileOnlyWhileBillsLieOnIt) {
    BootWorld(MillAndItsPlateAt({2.5f, 0, 3}) + R"(
- {name: Pile, base: stations/bill_pile, position: [-4, 0, -4]})");
    EXPECT_THAT(Faults(), testing::IsEmpty());
    const Canvas& name = *FindObject("Plate").FindDescendant("Ribbon")->GetComponent<Canvas>();
    const Vec2 alone = name.ShownShift();
    FindObject("Pile").GetTransform().SetPosition(name.GetTransform().Position() * Vec3(1, 0, 1) -
                                                  Vec3(0.33f, 0, 0.57f));
    EXPECT_THAT(Faults(), testing::IsEmpty());
    EXPECT_EQ(name.ShownShift(), alone);

    for (int bill = 0; bill < 12; ++bill)
        FindObject("Pile").GetComponent<MoneyStackInteractable>()->AddObject();
    EXPECT_THAT(Faults(), testing::IsEmpty());
    EXPECT_NE(name.ShownShift(), alone);
}

} // namespace
} // namespace Zorvik
