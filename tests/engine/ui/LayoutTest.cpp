/*
 * Shows rectangles and layout groups on a canvas and compares where they land with exact boxes.
 * Tables of cases cover anchors, margins and groups, and further tests cover moving, other window
 * sizes, changes that travel up nested groups, and frames in which nothing changes. A Box is x, y,
 * width and height, measured from the bottom left corner of the window.
 */
#include "engine/ui/Layout.h"

#include "UiTest.h"
#include "engine/ui/Text.h"

namespace Zorvik {
namespace {

using LayoutTest = UiTest;
using Box = std::array<int, 4>;

TEST_F(LayoutTest, PresetsAndMarginsPlaceARectangleAndItsCopiesAlike) {
    // Four margins are left, top, right and bottom: 10, 20, 30 and 40 leave 1080 - 40 by 1920 - 60
    // at x = 10, y = 40. With a preset, the margin pushes away from the edges it is anchored to,
    // so TopRight gives 1080 - 100 - 36 = 944.
    const std::pair<const char*, Box> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{size: [100, 40]}", {490, 940, 100, 40}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 1040, 1860}},
        {"{anchor: TopRight, size: [100, 40], margin: 36}", {944, 1844, 100, 40}},
        {"{anchor: TopRight, size: [100, 40], margin: 36, pivot: 0.5}", {944, 1844, 100, 40}},
        {"{anchor: Left, size: 100, margin: 36, position: [4, 10]}", {40, 920, 100, 100}},
        {"{anchor: BottomRow, size: [0, 200], margin: [20, 50]}", {20, 50, 1040, 200}},
        {"{anchor: RightColumn, size: [80, 0]}", {1000, 0, 80, 1920}},
        {"{anchorMin: [0.25, 0], anchorMax: [0.5, 0.5]}", {270, 0, 270, 960}},
    };
    for (const auto& [rect, box] : cases) {
        Show(fmt::format("{{name: Box, rect: {}}}", rect));
        // The copy gets a name of its own, so that BoxOf can tell the two apart.
        Instantiate(Find<RectTransform>("Box"), Find<Transform>("Root"))->GetObject().SetName("Copy");
        EXPECT_EQ(BoxOf("Box"), box) << rect;
        EXPECT_EQ(BoxOf("Copy"), box) << rect;
        // Destruction waits for the end of a frame, so a step has to pass before the next case may
        // use the same names.
        FindObject("Root").Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ARectangleMovesAndChangesParentsLikeAnyTransform) {
    Show(R"({name: Box, rect: {anchor: TopLeft, size: 100}}, {name: Corner, rect: {anchor: BottomRight, size: 400}})");
    const Ref<RectTransform> box = Find<RectTransform>("Box");
    box->SetPosition({30, 1900, 0});
    // Anchored positions count from the anchor, here the top left corner: 1900 is 20 below 1920.
    EXPECT_EQ(box->AnchoredPosition(), Vec2(30, -20));

    box->SetParent(Find<Transform>("Corner"), Keep::LocalPose);
    // The offset of 30, -20 now counts from Corner's top left at 680, 400. The box is 100 high, so
    // its bottom is at 280.
    EXPECT_EQ(BoxOf("Box"), (Box{710, 280, 100, 100}));
    box->SetParent(Find<Transform>("Root"), Keep::WorldPose);
    // Back under Root, only the width changes, and the left edge stays in place.
    box->SetSizeDelta({50, 100});
    EXPECT_EQ(BoxOf("Box"), (Box{710, 280, 50, 100}));
}

TEST_F(LayoutTest, TheCanvasFitsAnyWindowAndTheSafeAreaAvoidsTheNotch) {
    Show(
        R"({name: Safe, rect: {}, components: [SafeArea], children: [{name: Box, rect: {anchor: TopRight, size: 200}}]})");
    Screen::SetSize({1600, 960});
    Step();
    // The smaller ratio sets the scale: 960 / 1920 = 0.5 against 1600 / 1080. The box of 200
    // therefore covers 100 pixels.
    EXPECT_EQ(BoxOf("Box"), (Box{1500, 860, 100, 100}));

    Screen::SetSize({540, 1200});
    SafeArea::insets = Margins{.top = 60};
    Step();
    // The inset is in window pixels and isn't scaled: 1200 - 60 - 100 = 1040.
    EXPECT_EQ(BoxOf("Box"), (Box{440, 1040, 100, 100}));
}

TEST_F(LayoutTest, GroupsAlignShareAndStretch) {
    // A is 100 by 50. B is 200 by 80, as its minimum width beats the preferred 150. In the first
    // case they take 310 with the gap, which leaves 45 on each side of 400. When both expand, they
    // share 400 - 20 equally.
    const std::tuple<const char*, Box, Box> cases[] = {
        {"HorizontalLayout: {spacing: 10}", {45, 125, 100, 50}, {155, 110, 200, 80}},
        {"HorizontalLayout: {alignment: BottomRight, padding: 5, reverse: true}", {295, 5, 100, 50}, {95, 5, 200, 80}},
        {"HorizontalLayout: {expand: true, stretch: true, spacing: 20}", {0, 0, 190, 300}, {210, 0, 190, 300}},
        {"VerticalLayout: {alignment: TopLeft, padding: [1, 2, 3, 4]}", {1, 248, 100, 50}, {1, 168, 200, 80}},
    };
    for (const auto& [group, first, second] : cases) {
        // Off is inactive and Free asks to be ignored. Neither may take up room or a gap.
        Show(fmt::format(R"({{rect: {{anchor: BottomLeft, size: [400, 300]}}, name: Group, components: [{}], children: [
            {{name: A, rect: {{size: [100, 50]}}}}, {{name: Off, rect: {{size: 70}}, active: false}},
            {{name: Free, rect: {{size: 70}}, components: [LayoutElement: {{ignore: true}}]}},
            {{name: B, rect: {{}}, components: [LayoutElement: {{minSize: [200, 0], preferredSize: [150, 80]}}]}}]}})",
                         group));
        EXPECT_EQ(BoxOf("A"), first) << group;
        EXPECT_EQ(BoxOf("B"), second) << group;
        FindObject("Root").Destroy();
        Step();
    }
}

TEST_F(LayoutTest, EveryKindOfChangeReachesTheOutermostGroupInOneFrame) {
    Show(R"({name: List, rect: {anchor: BottomLeft, size: [300, 0]},
             components: [VerticalLayout: {stretch: true}, SizeFitter: {height: true}], children: [
        {name: Head, rect: {size: 40}, components: [LayoutElement]},
        {name: Row, rect: {}, components: [HorizontalLayout, SizeFitter: {height: true}], children: [
            {name: Icon, rect: {size: [100, 10]}},
            {name: Label, rect: {}, components: [Text: {text: Hay, size: 50, wrap: true},
                                                 LayoutElement: {flexible: [1, 0]}, SizeFitter: {height: true}]}]}]})");
    // Allows a single frame per change, so a change deep in the tree has to reach the outer list
    // in that frame.
    const auto heightAfter = [this](auto change) {
        change();
        Step();
        return BoxOf("List")[3];
    };
    // Icon takes 100 of the 300, and the flexible label gets the rest. One line of text is 60
    // high, so the list starts at 40 + 60.
    EXPECT_EQ(BoxOf("Label"), (Box{100, 0, 200, 60}));
    // At a width of 200 the longer text needs two lines, so the row is 120 high.
    EXPECT_EQ(heightAfter([&] { Find<Text>()->SetText("Hay bales"); }), 160);
    // Without the icon the label is 300 wide, and the text fits on one line again.
    EXPECT_EQ(heightAfter([&] { FindObject("Icon").SetActive(false); }), 100);
    EXPECT_EQ(heightAfter([&] { Find<RectTransform>("Head")->SetSize(1, 50); }), 110);
    EXPECT_EQ(heightAfter([&] { Find<LayoutElement>("Head")->SetPreferredSize({-1, 70}); }), 130);
    EXPECT_EQ(heightAfter([&] { Find<LayoutGroup>("List")->SetPadding({.bottom = 5}); }), 135);
    EXPECT_EQ(heightAfter([&] { Find<LayoutElement>("Head")->SetIgnored(true); }), 65);
    EXPECT_EQ(heightAfter([&] { Instantiate(Find<Transform>("Row"), Find<Transform>("List")); }), 125);

    Find<Transform>("Row")->SetAsLastSibling();
    Step();
    // The row is now at the bottom, above the padding of 5, and its centre is half of 60 higher.
    EXPECT_EQ(Find<Transform>("List")->Child(2).Position().y, 35);
    FindObject("Row").Destroy();
    // The row leaves at the end of the first frame, so the list can only shrink in the second.
    Step(2);
    EXPECT_EQ(BoxOf("List")[3], 65);
}

TEST_F(LayoutTest, AnIdleFrameRedoesNothingAndAllocatesNothing) {
    Show(R"({name: List, rect: {}, components: [VerticalLayout, ScrollView: {content: ./Item}], children: [
        {name: Item, rect: {size: 10}, components: [RoundedImage, Text: {text: Hay}]}]})");
    // Puts the item where the layout wouldn't. Another pass of the group would move it back, so
    // the 123 at the end shows that there was none.
    Find<RectTransform>("Item")->SetAnchoredPosition({123, -5});
    Step(2);
    const AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Find<RectTransform>("Item")->AnchoredPosition().x, 123);
}

} // namespace
} // namespace Zorvik
