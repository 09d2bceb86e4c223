/*
 * Spawns interface objects from text descriptions, feeds them finger input and checks which
 * graphic is hit and which handlers are called. The spy components append each call to one shared
 * string, so the order between different objects and between presses and drags can be compared as
 * a whole. A test takes that string at each check, which empties it for the next gesture.
 * Positions are in screen pixels from the bottom left.
 */
#include "engine/ui/Pointer.h"

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {
namespace {

using namespace Gestures;

Static<std::string> calls;

void Note(const Component& component, std::string_view call) {
    *calls += fmt::format("{}.{} ", component.Name(), call);
}

class PressSpy : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { Note(*this, "down"); }
    void OnPointerUp(const PointerEvent&) override { Note(*this, "up"); }
    void OnPointerClick(const PointerEvent&) override { Note(*this, "click"); }
};

class DragSpy : public Component, public DragHandler {
    void OnDragBegin(const PointerEvent&) override { Note(*this, "begin"); }
    void OnDrag(const PointerEvent&) override { Note(*this, "drag"); }
    void OnDragEnd(const PointerEvent&) override { Note(*this, "end"); }
};

class PointerTest : public UiTest {
protected:
    // Half of 1080 by 1920, where a rect with no anchor is centred: one of size 100 reaches 50
    // pixels from here.
    static constexpr Vec2 kMiddle{540, 960};

    void RegisterTypes(TypeRegistry& types) override {
        UiTest::RegisterTypes(types);
        types.Add<PressSpy>();
        types.Add<DragSpy>();
    }

    // Empties the record as it reads it, so an expected string holds just the calls since the last
    // check.
    static std::string TakeCalls() { return std::exchange(*calls, {}); }
    static std::string NameAt(Vec2 point) { return FindGraphicAt(point) ? FindGraphicAt(point)->Name() : "nothing"; }
};

TEST_F(PointerTest, TheFrontmostGraphicThatTakesInputIsHit) {
    // Each pair is the front object and the name that must be hit in the middle. Full transparency
    // does not stop a hit, while a nested Canvas takes input only with a Raycaster of its own. The
    // strip of 400 by 10, raised by 100 and turned upright, spans -100 to 300 in height and so
    // covers the middle; unturned it would miss it.
    const std::pair<const char*, const char*> cases[] = {
        {"rect: {}, components: [Image: {color: 00000000}, CanvasGroup: {alpha: 0}]", "Front"},
        {"rect: {}, components: [Image: {raycastTarget: false}, Text]", "Back"},
        {"rect: {}, components: [Image: {enabled: false}]", "Back"},
        {"rect: {}, components: [Image], active: false", "Back"},
        {"rect: {}, components: [Image], scale: 0", "Back"},
        {"rect: {size: [400, 10], position: [0, 100]}, components: [Image], rotation: [0, 0, 90]", "Front"},
        {"rect: {}, components: [Image, CanvasGroup: {blocksRaycasts: false}]", "Back"},
        {"rect: {}, components: [Image, Canvas]", "Back"},
        {"rect: {}, components: [Image, Canvas, Raycaster]", "Front"},
        {"rect: {}, components: [Image, Canvas: {enabled: false}, Raycaster]", "Back"},
        {"rect: {}, components: [Image, Canvas: {overrideSorting: true, sortOrder: -1}, Raycaster]", "Back"},
        {"rect: {anchor: Top, size: 10}, components: [Mask], children: [{name: Cut, rect: {size: 4000}, "
         "components: [Image]}]",
         "Back"},
        {"rect: {}, components: [Veil], children: [{name: Hole, rect: {size: 50}, components: [VeilHole]}]", "Back"},
    };
    for (const auto& [front, hit] : cases) {
        // Back comes first among the siblings, so Front lies over it, and Back is hit only where
        // Front lets the point through.
        Show(fmt::format("{{name: Back, rect: {{}}, components: [Graphic]}}, {{name: Front, {}}}", front));
        EXPECT_EQ(NameAt(kMiddle), hit) << front;
        FindObject("Root").Destroy();
        Step();
    }
}

TEST_F(PointerTest, AnElementCanBeLiftedAboveAnotherCanvasWhilePlaying) {
    Show("{name: Button, rect: {size: 100}, components: [Image]}");
    Spawn("{name: Veil, rect: {}, components: [Canvas: {sortOrder: 100}, Raycaster, Image]}");
    EXPECT_EQ(NameAt(kMiddle), "Veil");

    auto& lift = FindObject("Button").AddComponent<Canvas>();
    // Without its own Raycaster the new canvas would take the button out of reach, as the cases
    // above show.
    FindObject("Button").AddComponent<Raycaster>();
    lift.overrideSorting = true;
    lift.sortOrder = 101;
    EXPECT_EQ(NameAt(kMiddle), "Button");
    EXPECT_EQ(NameAt(kMiddle + 60.0f), "Veil");

    // The button's canvas overrides its sorting but still depends on the canvas above it, so it
    // goes too.
    Find<Canvas>("Root")->SetEnabled(false);
    EXPECT_EQ(NameAt(kMiddle), "Veil");
}

TEST_F(PointerTest, AWorldCanvasFacesTheCameraAndIsHitThroughIt) {
    Spawn("{name: Camera, position: [0, 20, -20], rotation: [45, 0, 0], components: [Camera]}");
    Spawn(R"({name: Bubble, position: [1, 2, 0], scale: 0.01, rect: {size: 100},
              components: [Canvas: {mode: World, faceCamera: true}, Raycaster, Image]})");
    Step();
    const auto [left, bottom, width, height] = BoxOf("Bubble");
    // Seen from 45 degrees above, a square that had not turned to the camera would look about 0.7
    // times as high as wide.
    EXPECT_NEAR(width, height, 1);
    EXPECT_EQ(NameAt(Camera::Main()->WorldToScreenPoint({1, 2, 0})), "Bubble");
    EXPECT_EQ(NameAt(Vec2(left + 2, bottom + 2)), "Bubble");
    EXPECT_EQ(NameAt(Vec2(left + 2, bottom - 2)), "nothing");
}

TEST_F(PointerTest, PressesAndDragsGoToTheNearestHandlerInOrder) {
    Show(R"({name: List, rect: {}, components: [DragSpy], children: [
        {name: Button, rect: {size: 200}, components: [PressSpy], children: [{name: Face, rect: {}, components: [Image]}]},
        {name: Pad, rect: {anchor: BottomLeft, size: 200}, components: [Graphic, PressSpy, DragSpy]}]})");
    // Three pixels along each axis are still a click. Face has no handler, so the press goes up to
    // Button.
    Drag(kMiddle, kMiddle + 3.0f);
    EXPECT_EQ(TakeCalls(), "Button.down Button.up Button.click ");
    // Button takes no drags, so List gets this one, and Button is let go without a click as soon
    // as it begins. Pad below handles both itself and keeps its press until the release.
    Drag(kMiddle, kMiddle + 50.0f, 2);
    EXPECT_EQ(TakeCalls(), "Button.down List.begin Button.up List.drag List.drag List.end ");
    Drag({50, 50}, {500, 50}, 1);
    EXPECT_EQ(TakeCalls(), "Pad.down Pad.begin Pad.drag Pad.up Pad.end ");

    // One press is held while another is made and released elsewhere; the cancel then ends the
    // held one with an up but no click.
    Press(kMiddle, 1);
    Tap(Vec2(50, 50));
    Input::FeedCancel();
    Step();
    EXPECT_EQ(TakeCalls(), "Button.down Pad.down Pad.up Pad.click Button.up ");

    // Once the pressed object is destroyed, the rest of the gesture must reach nobody.
    Press(kMiddle);
    FindObject("List").Destroy();
    Step();
    Slide(kMiddle, {0, 0});
    Release({0, 0});
    EXPECT_EQ(TakeCalls(), "Button.down ");
}

TEST_F(PointerTest, AStillFingerClicksWhatItPressedThoughItSlidAwayUnlessSomethingNowCoversIt) {
    Show("{name: Button, rect: {size: 200}, components: [PressSpy], children: [{name: Face, rect: {}, "
         "components: [Image]}]}");
    RectTransform& button = *RectTransform::Of(FindObject("Button"));
    // Puts the button back, presses it, then moves it up by 400. It reaches only 100 from its
    // centre, so it is no longer under the finger at release.
    const auto pressAndSlide = [&](Vec2 releasedAt, std::string_view meanwhile = {}) {
        button.SetAnchoredPosition({0, 0});
        Step();
        Press(kMiddle);
        Step();
        button.SetAnchoredPosition({0, 400});
        if (!meanwhile.empty())
            Spawn(meanwhile);
        Step();
        Release(releasedAt);
        Step();
        return TakeCalls();
    };
    EXPECT_EQ(pressAndSlide(kMiddle), "Button.down Button.up Button.click ") << "a card on its way to its corner";
    // 80 pixels is still within where the button was when pressed, but the finger has moved and
    // the button is not under it.
    EXPECT_EQ(pressAndSlide(kMiddle + Vec2(80, 0)), "Button.down Button.up ") << "the finger went off it";

    // This case stays last, since its Veil is left in the scene and would take later presses.
    EXPECT_EQ(
        pressAndSlide(kMiddle, "{name: Veil, rect: {}, components: [Canvas: {sortOrder: 100}, Raycaster, Image]}"),
        "Button.down Button.up ")
        << "a popup came over it";
}

} // namespace
} // namespace Zorvik
