#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/View.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {
namespace {

class PaintingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(Screen::kDefaultSize);
        AddFile("sprites/flag.svg", R"(<svg width="20" height="20"><path d="M0 0H20V5H0Z" fill="#F00"/>
                                       <path d="M0 5H20V20H0Z" fill="#00F"/></svg>)");
    }

    /// The colour at a point of the canvas, from its middle.
    static Vec3 ColorAt(const Bitmap& frame, Vec2 point) {
        const Vec2Int pixel = Vec2(frame.width, frame.height) / 2.0f + Vec2(point.x, -point.y) * Canvas::ScreenScale();
        return Vec3(frame.At(pixel.x, pixel.y));
    }

    /// A red bubble whose place lies half out of the screen at its right edge; returns the camera, 30 m in front.
    Transform& CameraOnABubbleAtTheRightEdge() {
        Transform& camera =
            Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}").GetTransform();
        const Vec2 screen(Screen::size());
        const float metres = camera.Position().z;
        Spawn(fmt::format("{{position: [{}, 0, 0], scale: 0.01, rect: {{size: 200}}, components: [Canvas: {{mode: "
                          "World, alwaysOnTop: true, clearance: 2}}, Image: {{color: FF0000}}]}}",
                          Camera::Main()->ScreenToWorldPoint(Vec3(screen.x, screen.y / 2, -metres)).x));
        return camera;
    }

    /// How many pixels of red a fresh picture shows along its middle row.
    static int RedAcross() {
        const Bitmap frame = Rendering::CaptureFrame();
        int red = 0;
        for (int x = 0; x < frame.width; ++x)
            red += Vec3(frame.At(x, frame.height / 2)) == Vec3(255, 0, 0);
        return red;
    }
};

TEST_F(PaintingTest, EachKindOfGraphicPutsItsColoursWhereTheyBelong) {
    struct Case {
        const char* object;
        std::vector<std::pair<Vec2, uint32_t>> colors;
    };
    const Case cases[] = {
        {"components: [RoundedImage: {color: FF0000, radius: 80, outline: 10, outlineColor: 00FF00, lip: 20, "
         "lipColor: 0000FF}]",
         {{{0, 0}, 0xFF0000}, {{0, 185}, 0xFF0000}, {{0, 195}, 0x00FF00}, {{0, -180}, 0x0000FF}, {{190, 190}, 0}}},
        {"components: [RoundedImage: {gradient: {colors: [FF0000, 00FF00, 0000FF], rotation: 90}}]",
         {{{-100, 0}, 0x808000}, {{0, 150}, 0x00FF00}, {{100, 0}, 0x008080}}},
        {"components: [Image: {sprite: flag}]", {{{0, 150}, 0xFF0000}, {{0, 50}, 0x0000FF}}},
        {"components: [Image: {sprite: flag, greyScale: true}, CanvasGroup: {alpha: 0.5}]", {{{0, 150}, 0x262626}}},
        {"components: [Image: {sprite: {image: flag, border: 8}, pixelsPerUnitMultiplier: 0.25}]",
         {{{0, 190}, 0xFF0000}, {{0, 170}, 0x0000FF}}},
        {"components: [RawImage: {sprite: flag, uvSize: [1, 2]}]", {{{0, -25}, 0xFF0000}, {{0, 50}, 0x0000FF}}},
        {"components: [Image: {fillMethod: FromTop, fillAmount: 0.25}]", {{{0, 110}, 0xFFFFFF}, {{0, 90}, 0}}},
        {"components: [Image: {fillMethod: Clockwise, fillAmount: 0.75}]",
         {{{50, 50}, 0xFFFFFF}, {{-50, -10}, 0xFFFFFF}, {{-50, 10}, 0}}},
        {"components: [Mask: {radius: 100}], children: [{name: Wide, rect: {size: 900}, components: [Image]}]",
         {{{190, 0}, 0xFFFFFF}, {{210, 0}, 0}, {{190, 190}, 0}}},
        {"components: [Veil], children: [{name: Hole, rect: {size: 100, position: [100, 0]}, components: [VeilHole]}]",
         {{{0, 0}, 0xFFFFFF}, {{100, 0}, 0}}},
        {"components: [SoftShadow: {color: FFFFFF, offset: [0, -100], blur: 200}]",
         {{{0, -100}, 0xFFFFFF}, {{0, -300}, 0x808080}, {{0, -420}, 0}}},
        {"components: [Text: {text: <color=#FF0000>I</color>, size: 400, outline: 0.15, outlineColor: 00FF00}]",
         {{{0, 0}, 0xFF0000}, {{55, 0}, 0x00FF00}, {{0, 170}, 0x00FF00}, {{100, 0}, 0}}},
    };
    for (const Case& sample : cases) {
        Show(fmt::format("{{name: Back, rect: {{}}, components: [Image: {{color: '000000'}}]}},"
                         "{{name: Sample, rect: {{size: 400}}, {}}}",
                         sample.object));
        const Bitmap frame = Rendering::CaptureFrame();
        for (const auto& [point, rgb] : sample.colors) {
            EXPECT_LT(glm::distance(ColorAt(frame, point), Vec3(Color::FromRgb(rgb).ToVec4()) * 255.0f), 8)
                << sample.object << " at " << point.x << ", " << point.y;
        }
        FindObject("Root").Destroy();
        Step();
    }
}

TEST_F(PaintingTest, AllWorldBubblesShareOneDrawCallAndThoseOutOfSightCostNothing) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera]}");
    const auto costWithBubblesAt = [this](float x) {
        for (int i = 0; i < 10; ++i) {
            Spawn(fmt::format(R"({{name: Bubble, position: [{}, {}, 0], scale: 0.01, rect: {{size: 100}}, components:
                [Canvas: {{mode: World}}, RoundedImage, Image: {{sprite: flag}}, Text: {{text: '{}'}}]}})",
                              x, i - 5, i));
        }
        Rendering::CaptureFrame();
        return Rendering::statistics();
    };
    const RenderStatistics unseen = costWithBubblesAt(50);
    const RenderStatistics seen = costWithBubblesAt(0);
    EXPECT_EQ(seen.drawCalls, unseen.drawCalls + 1);
    EXPECT_EQ(costWithBubblesAt(-50).triangles, seen.triangles);
}

// As under the loading screen: the interface under a cover that paints the whole screen opaque is not painted, and
// the picture is the same as without it. A cover that lets anything through leaves it painted.
TEST_F(PaintingTest, WhatLiesUnderAnOpaqueCoverIsNotPainted) {
    Show("{rect: {size: 600}, components: [RoundedImage: {color: FF0000}]}, {rect: {size: 300}, components: [Text: "
         "{text: Under, size: 120}]}");
    struct Case {
        const char* cover;
        bool hides;
    };
    const Case cases[] = {
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {}, components: [RoundedImage: "
         "{radius: "
         "0, gradient: {colors: [3FA9F0, cream]}}]}]",
         true},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {margin: -50}, scale: 1.2, components: "
         "[RoundedImage: {radius: 0, color: 00FF00}]}, {rect: {size: 100}, components: [Image: {color: 0000FF}]}]",
         true},
        {"components: [Canvas: {sortOrder: 5}], children: [{rect: {}, components: [RoundedImage: {radius: 0}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}, CanvasGroup: {alpha: 0.99}], children: [{rect: {}, "
         "components: [RoundedImage: {radius: 0}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {margin: 2}, components: "
         "[RoundedImage: "
         "{radius: 0}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {}, rotation: [0, 0, 5], components: "
         "[RoundedImage: {radius: 0}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {}, components: [RoundedImage: "
         "{radius: "
         "30}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {}, components: [RoundedImage: "
         "{radius: "
         "0, gradient: {colors: [white, white/0.5]}}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {}, components: [RoundedImage: "
         "{radius: "
         "0, fillAmount: 0.99}]}]",
         false},
        {"components: [Canvas: {sortOrder: 5, covers: true}], children: [{rect: {}, components: [Mask], children: "
         "[{rect: "
         "{margin: -50}, components: [RoundedImage: {radius: 0}]}]}]",
         false},
    };
    for (const Case& sample : cases) {
        SceneObject& cover = Spawn(fmt::format("{{name: Cover, rect: {{}}, {}}}", sample.cover));
        const Bitmap over = Rendering::CaptureFrame();
        const int triangles = Rendering::statistics().triangles;
        FindObject("Root").SetActive(false);
        const Bitmap alone = Rendering::CaptureFrame();
        EXPECT_EQ(triangles == Rendering::statistics().triangles, sample.hides) << sample.cover;
        if (sample.hides) {
            EXPECT_EQ(over.pixels, alone.pixels) << sample.cover;
        }
        FindObject("Root").SetActive(true);
        cover.Destroy();
        Step();
    }
}

TEST_F(PaintingTest, WorldBubblesWithAClearanceSlideOutOfEachOthersWayAndTheOthersStay) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}");
    const auto bubble = [this](float x, float y, int clearance, std::string_view color) {
        Spawn(fmt::format("{{position: [{}, {}, 0], scale: 0.01, rect: {{size: 200}}, components: [Canvas: {{mode: "
                          "World, alwaysOnTop: true, clearance: {}}}, Image: {{color: {}}}]}}",
                          x, y, clearance, color));
    };
    // The mover is made first, but gives way to the lower clearance; it stood above, so it goes up. Those of 1 and of
    // none stay where they are.
    bubble(0, 0.5f, 3, "00FF00");
    bubble(0, 0, 2, "FF0000");
    bubble(-3, -0.5f, 2, "FF0000");
    bubble(-3, 0, 2, "0000FF");
    bubble(4, 0, 0, "FF0000");
    bubble(4, 0.5f, 1, "00FF00");
    bubble(4, 1, 1, "0000FF");
    const Bitmap frame = Rendering::CaptureFrame();
    const auto colorAt = [&](float x, float y) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint({x, y, 0});
        return Vec3(frame.At(int(point.x), frame.height - 1 - int(point.y)));
    };

    EXPECT_EQ(colorAt(0, -0.9f), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt(0, 0.9f), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt(0, 2.9f), Vec3(0, 255, 0));
    EXPECT_EQ(colorAt(-3, -1.4f), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt(-3, 1.4f), Vec3(0, 0, 255));
    EXPECT_EQ(colorAt(4, -0.2f), Vec3(0, 255, 0));
    EXPECT_EQ(colorAt(4, 0.9f), Vec3(0, 0, 255));
    EXPECT_EQ(colorAt(4, 2.1f), Vec3(0));
}

TEST_F(PaintingTest, WorldBubblesSlideIntoTheScreenAndOutFromUnderTheInterfaceButTheCoversLieOverThem) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}");
    // A card along the top of the screen, and a popup's frame that is meant to lie over the world at the bottom.
    Show("{name: Card, rect: {anchor: TopRow, size: [0, 400]}, components: [Image: {color: 0000FF}]}");
    Spawn("{rect: {}, components: [Canvas: {covers: true}], children: [{rect: {anchor: BottomRow, size: [0, 400]}, "
          "components: [Image: {color: 0000FF}]}]}");
    const auto bubble = [this](Vec3 at, int clearance = 2) {
        Spawn(fmt::format("{{position: [{}, {}, 0], scale: 0.01, rect: {{size: 200}}, components: [Canvas: {{mode: "
                          "World, alwaysOnTop: true, clearance: {}}}, Image: {{color: FF0000}}]}}",
                          at.x, at.y, clearance));
    };
    const Vec2 screen(Screen::size());
    const float metres = Camera::Main()->GetTransform().Position().z;
    const auto place = [&](Vec2 pixel) { return Camera::Main()->ScreenToWorldPoint(Vec3(pixel, -metres)); };
    // Half out at the right, under the card, over the bottom, and out of sight; and a label that holds its place.
    bubble(place({screen.x, screen.y / 2}));
    bubble(place({screen.x / 2, screen.y - 20}));
    bubble(place({screen.x / 2, 20}));
    bubble(place({screen.x, screen.y / 2}) + Vec3(10, 0, 0));
    bubble(place({0, screen.y / 4}), 1);
    const Bitmap frame = Rendering::CaptureFrame();
    const auto colorAt = [&](Vec2 pixel) { return Vec3(frame.At(int(pixel.x), frame.height - 1 - int(pixel.y))); };

    const float side = 2 * Camera::Main()->WorldToScreenPoint(Vec3(1, 0, 0)).x - screen.x;
    EXPECT_EQ(colorAt({screen.x - side * 0.9f, screen.y / 2}), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt({screen.x - 2, screen.y / 2}), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt({screen.x / 2, screen.y - 20}), Vec3(0, 0, 255));
    EXPECT_EQ(colorAt({screen.x / 2, screen.y - 400 * Canvas::ScreenScale() - side / 2}), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt({screen.x / 2, 20}), Vec3(0, 0, 255));
    EXPECT_EQ(colorAt({screen.x / 2, 400 * Canvas::ScreenScale() + 20}), Vec3(0));
    EXPECT_EQ(colorAt({2, screen.y / 4}), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt({side * 0.9f, screen.y / 4}), Vec3(0));
}

TEST_F(PaintingTest, BubblesOutOfTheScreenAreNotPushedIntoItByEachOther) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}");
    const Vec2 screen(Screen::size());
    const float metres = Camera::Main()->GetTransform().Position().z;
    const float side = 2 * Camera::Main()->WorldToScreenPoint(Vec3(1, 0, 0)).x - screen.x;
    // Both just above the top; the later one stands lower, so its way round the other is down.
    for (const float above : {0.9f, 0.6f}) {
        const Vec3 at = Camera::Main()->ScreenToWorldPoint(Vec3(screen.x / 2, screen.y + side * above, -metres));
        Spawn(fmt::format("{{position: [{}, {}, 0], scale: 0.01, rect: {{size: 200}}, components: [Canvas: {{mode: "
                          "World, alwaysOnTop: true, clearance: 2}}, Image: {{color: FF0000}}]}}",
                          at.x, at.y));
    }
    const Bitmap frame = Rendering::CaptureFrame();
    EXPECT_EQ(Vec3(frame.At(int(screen.x / 2), 1)), Vec3(0));
}

// Round the first in its way, a long way down, it goes on past the next, wherever the pixels fall: none holds it at the
// gap from itself, over the other. Here the way down past the second would leave the screen, and the way up is taken.
TEST_F(PaintingTest, ABubbleMakesItsWayPastOneAfterAnother) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}");
    const auto bubble = [this](float y, int height, int clearance) -> const Canvas& {
        return *Spawn<Canvas>(
            fmt::format("{{position: [0, {}, 0], scale: 0.01, rect: {{size: [200, {}]}}, components: [Canvas: {{mode: "
                        "World, alwaysOnTop: true, clearance: {}}}, Image: {{color: FF0000}}]}}",
                        y, height, clearance));
    };
    const auto drawn = [](const Canvas& canvas) {
        const View view = Camera::Main()->view();
        std::vector<PaintedGraphic> painted;
        ListPainted(canvas, &view, painted, canvas.ShownShift());
        return painted.at(0).area;
    };
    for (int step = 0; step < 16; ++step) {
        const float y = 0.0137f * float(step);
        const Canvas& first = bubble(y, 1060, 2);
        const Canvas& second = bubble(y - 6.4f, 200, 2);
        const Canvas& mover = bubble(y - 0.15f, 200, 3);
        Rendering::CaptureFrame();
        EXPECT_FALSE(drawn(mover).Overlaps(drawn(first))) << "step " << step;
        EXPECT_FALSE(drawn(mover).Overlaps(drawn(second))) << "step " << step;
        for (const Canvas* canvas : {&first, &second, &mover})
            canvas->GetObject().Destroy();
        Step();
    }
}

// It glides when it may, but never over what it makes way for: a bubble that comes into the way of another is drawn
// clear of it in the very next picture.
TEST_F(PaintingTest, ABubbleGetsOutOfTheWayAtOnce) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}");
    const auto bubble = [this](float x, int clearance, std::string_view color) -> SceneObject& {
        return Spawn(
            fmt::format("{{position: [{}, 0, 0], scale: 0.01, rect: {{size: 200}}, components: [Canvas: {{mode: "
                        "World, alwaysOnTop: true, clearance: {}}}, Image: {{color: {}}}]}}",
                        x, clearance, color));
    };
    bubble(0, 2, "FF0000");
    SceneObject& mover = bubble(3, 3, "00FF00");
    Rendering::CaptureFrame();
    mover.GetTransform().SetPosition({0, 0.5f, 0});
    const Bitmap frame = Rendering::CaptureFrame();
    const auto colorAt = [&](float x, float y) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint({x, y, 0});
        return Vec3(frame.At(int(point.x), frame.height - 1 - int(point.y)));
    };
    EXPECT_EQ(colorAt(0, 0.9f), Vec3(255, 0, 0));
    EXPECT_EQ(colorAt(0, 2.9f), Vec3(0, 255, 0));
}

// Pushed flush against the edge, it stays whole in every picture while the camera moves on, though it glides to
// where it makes way to.
TEST_F(PaintingTest, ABubbleAtTheEdgeIsWholeInEveryPictureWhileTheCameraMoves) {
    Transform& camera = CameraOnABubbleAtTheRightEdge();
    const int whole = RedAcross();
    ASSERT_GT(whole, 20);
    // The camera moves by some pixels a frame, as it does after a walking farmer, one way and back, while the bubble
    // stays partly in sight.
    const float metresPerPixel = Camera::Main()->view().MetresPerPixel(Vec3(0));
    for (const auto [pixels, frames] : {std::pair{3.0f, 10}, {-6.0f, 10}, {6.0f, 5}}) {
        for (int frame = 0; frame < frames; ++frame) {
            camera.SetPosition(camera.Position() - Vec3(pixels * metresPerPixel, 0, 0));
            Step();
            // A pixel may be shared with the black at a side that falls between pixels.
            EXPECT_GE(RedAcross(), whole - 1) << pixels << " pixels a frame, frame " << frame;
        }
    }
}

// Once its place has left the screen it glides out after it, and back in as its place returns, rather than vanishing
// from the edge or appearing there whole from one picture to the next.
TEST_F(PaintingTest, ABubbleAtTheEdgeGlidesOutOfTheScreenAndBackIn) {
    Transform& camera = CameraOnABubbleAtTheRightEdge();
    const int whole = RedAcross();
    ASSERT_GT(whole, 20);
    // Its place is half out: it leaves the screen wholly after as many pixels as the bubble is wide, and is far out
    // after three times as many.
    const float metresPerPixel = Camera::Main()->view().MetresPerPixel(Vec3(0));
    const int frames = 3 * whole / 8;
    for (const float pixels : {8.0f, -8.0f}) {
        int before = RedAcross();
        int partly = 0;
        for (int frame = 0; frame < frames; ++frame) {
            camera.SetPosition(camera.Position() - Vec3(pixels * metresPerPixel, 0, 0));
            Step();
            const int red = RedAcross();
            EXPECT_LE(std::abs(red - before), whole / 2) << pixels << " pixels a frame, frame " << frame;
            partly += red > 1 && red < whole - 1;
            before = red;
        }
        EXPECT_NEAR(before, pixels > 0 ? 0 : whole, 1) << pixels << " pixels a frame";
        EXPECT_GE(partly, 3) << pixels << " pixels a frame";
    }
}

// Coming back in while the camera drifts away from it, its place still partly in the screen, it slides all the way in
// rather than being held out by as much as the drift.
TEST_F(PaintingTest, ABubbleComingInAtTheEdgeSlidesInThoughTheCameraDriftsAway) {
    Transform& camera = CameraOnABubbleAtTheRightEdge();
    const int whole = RedAcross();
    const float metresPerPixel = Camera::Main()->view().MetresPerPixel(Vec3(0));
    const auto moveCamera = [&](float pixels) {
        camera.SetPosition(camera.Position() - Vec3(pixels * metresPerPixel, 0, 0));
    };
    moveCamera(1.5f * float(whole));
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        RedAcross();
    }
    moveCamera(-1.5f * float(whole));
    int out = whole;
    for (int frame = 0; frame < 30; ++frame) {
        moveCamera(2);
        Step();
        const int red = RedAcross();
        if (out > 2) {
            EXPECT_LT(whole - red, out) << "frame " << frame;
        }
        out = whole - red;
    }
    EXPECT_LE(out, 2);
}

// A counter's text runs out of its short rectangle, and the bubble is kept in the screen by the text, not by the
// rectangle.
TEST_F(PaintingTest, ABubbleSlidesIntoTheScreenByAllThatItPaints) {
    Spawn("{name: Camera, position: [0, 0, -30], components: [Camera: {background: '000000'}]}");
    const Vec2 screen(Screen::size());
    const float metres = Camera::Main()->GetTransform().Position().z;
    const Vec3 top = Camera::Main()->ScreenToWorldPoint(Vec3(screen.x / 2, screen.y, -metres));
    const Canvas& bubble = *Spawn<Canvas>(
        fmt::format("{{position: [{}, {}, 0], scale: 0.01, rect: {{size: [200, 20]}}, components: [Canvas: {{mode: "
                    "World, alwaysOnTop: true, clearance: 2}}, Text: {{text: '1/35', size: 100, color: FF0000}}]}}",
                    top.x, top.y - 0.15f));
    Rendering::CaptureFrame();

    const View view = Camera::Main()->view();
    std::vector<PaintedGraphic> painted;
    ListPainted(bubble, &view, painted, bubble.ShownShift());
    ASSERT_EQ(painted.size(), 1u);
    const float pixelsPerMetre = screen.y - view.PixelOf(top - Vec3(0, 1, 0))->y;
    EXPECT_GT(painted[0].area.Size().y, 2 * 0.2f * pixelsPerMetre) << "the text is more than twice its rectangle";
    EXPECT_LE(painted[0].area.max.y, screen.y + 0.5f);
    EXPECT_LT(bubble.ShownShift().y, 0);
}

TEST_F(PaintingTest, BrokenSpritesAndWidgetsWithNoRectangleAreReported) {
    AddFile("sprites/torn.png", "not a picture");
    ContentCheck check(Content::Get(), {});
    Content::Get().Load<Sprite>("torn")->Check(check);
    Spawn<Widget>("{name: Flat, components: [Image]}")->Check(check);
    Spawn("{name: Empty, rect: {}, components: [Image: {sprite: {border: 3}}]}");
    for (const char* mistake : {"not a picture", "needs an object with a `rect`", "exactly one of icon"})
        EXPECT_EQ(TakeErrors(mistake), 1) << mistake;
}

} // namespace
} // namespace Zorvik
