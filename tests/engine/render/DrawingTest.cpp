/*
 * Renders small scenes and checks single pixels, draw calls and triangle counts. The fixture sets
 * up a camera that looks straight down on a blue background and a glowing red block as the usual
 * model. A test spawns its objects, calls Play to step the engine and capture a frame, and then
 * asks ColorAt for the colour above a place on the ground. Colours and statistics describe the
 * last frame played, so a change in the scene shows up after another Play.
 */
#include "engine/render/Camera.h"
#include "engine/render/Icon.h"
#include "engine/render/KeptInSight.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Scatter.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

constexpr Vec3Int kSky{0, 0, 255};
constexpr Vec3Int kRed{200, 0, 0};

MATCHER_P2(IsWithin, tolerance, color, "") {
    *result_listener << fmt::format("which is {}, {}, {}", arg.r, arg.g, arg.b);
    return glm::all(glm::lessThanEqual(glm::abs(arg - color), Vec3Int(tolerance)));
}

/// Looks straight down on 16 by 16 metres.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The camera's orthographicSize of 8 is half the height of the view, so 192 pixels cover
        // 16 metres, 12 pixels to the metre.
        Screen::SetSize({192, 192});
        AddFile("models/block.yaml", "parts: [{box: 2, at: [0, 1, 0], color: C80000, glow: 1}]");
        Spawn("{position: [0, 30, 0], rotation: [90, 0, 0], components: [Camera: {orthographicSize: 8, "
              "background: 0000FF}]}");
    }

    /// Plays frames and draws each, as a window does.
    void Play(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            m_frame = Rendering::CaptureFrame();
        }
    }

    Vec3Int ColorAt(float x, float z) const {
        const Vec3 point = Camera::Main()->WorldToScreenPoint({x, 0, z});
        // Screen points count from the bottom and bitmap rows from the top, so y is turned round:
        // for z = 4 the point is at y = 96 + 4 * 12 = 144, which is row 192 - 1 - 144 = 47.
        return m_frame.At(int(point.x), m_frame.height - 1 - int(point.y));
    }

    Ref<ModelRenderer> SpawnModel(std::string_view fields, float x = 0, float z = 0) {
        return Spawn<ModelRenderer>(
            fmt::format("{{position: [{}, 0, {}], components: [ModelRenderer: {{{}}}]}}", x, z, fields));
    }

    Bitmap m_frame;
};

TEST_F(DrawingTest, EqualModelsShareOneCallWhateverTheirValuesAndUnseenOnesCostNothing) {
    SpawnModel("model: block", -4, 4);
    SpawnModel("model: block", 0, 4)->overrides["_Brightness"] = Vec4(0.2f);
    SpawnModel("model: block, tint: 808080", 4, 4);
    // The view ends 8 metres from the centre, so this block is out of sight. The next one is in
    // view but on layer 6, which the camera's mask leaves out. Neither may appear in the counts
    // below.
    SpawnModel("model: block", 40, 0);
    SpawnModel("model: block", 0, -4)->GetObject().SetLayer(6);
    Camera::Main()->layerMask = LayerMask::Of(0);
    Play();

    EXPECT_THAT(ColorAt(-4, 4), IsWithin(1, kRed));
    // A brightness of 0.2 adds 0.2 * 255 = 51 to each channel. The tint of the next block, 128 of
    // 255, halves the red.
    EXPECT_THAT(ColorAt(0, 4), IsWithin(1, kRed + 51));
    EXPECT_THAT(ColorAt(4, 4), IsWithin(1, kRed / 2));
    EXPECT_EQ(ColorAt(0, -4), kSky);
    EXPECT_EQ(Rendering::statistics().drawCalls, 1);
    EXPECT_EQ(Rendering::statistics().triangles, 3 * 12);

    ShaderGlobals::SetFloat("Global_Saturation", 0);
    Play();
    // Without saturation the red turns into a grey of its own brightness, about 0.3 * 200 = 60.
    EXPECT_THAT(ColorAt(-4, 4), IsWithin(1, Vec3Int(60)));
}

TEST_F(DrawingTest, ClipsBlendShapesAndOutlinesChangeWhatIsCovered) {
    AddFile("models/cable.yaml", "parts: [{tube: [[-6, 1, 0], [6, 1, 0]], radius: .5, color: C80000, glow: 1}]");
    AddFile("models/bag.yaml", "parts: [{box: 1, morph: {scale: [5, 1, 1]}, color: C80000, glow: 1}]");
    // The cable runs from x = -6 to 6, and the part between 0.25 and 0.5 of its 12 metres stays: x
    // = -3 to 0. Hence red at -1.5 and sky at -4 and 1.
    SpawnModel("model: cable, clipIn: .5, clipOut: .25", 0, 6);
    // Half of the blend towards five times the width gives three times, so the bag reaches 1.5 to
    // each side: red at 1.2, sky at 1.8.
    SpawnModel("model: bag, blendWeight: 50");
    const auto carried = SpawnModel("model: block", 0, -5);
    carried->GetTransform().SetParent(Spawn("components: [ModelOutline: {width: 1, color: 00FF00}]").GetTransform());
    Play();

    const std::pair<Vec2, Vec3Int> expected[] = {
        {{-4, 6}, kSky}, {{-1.5f, 6}, kRed},        {{1, 6}, kSky}, {{1.2f, 0}, kRed}, {{1.8f, 0}, kSky},
        {{0, -5}, kRed}, {{1.3f, -5}, {0, 255, 0}},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(ColorAt(point.x, point.y), IsWithin(1, color)) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, CombinedPiecesFollowTheirBonesInOneCall) {
    AddFile("models/arm.yaml", "parts: [{bone: Arm, at: [1, 0, 0], parts: [{use: block, at: [3, 0, 0]}]}]");
    AddFile("models/tail.yaml", "parts: [{bone: Tail, at: [-4, 0, 0], use: block}]");
    // The pieces are disabled so that they draw nothing themselves; what appears below comes from
    // the combined body.
    const Ref<ModelRenderer> pieces[] = {SpawnModel("model: arm, enabled: false"),
                                         SpawnModel("model: tail, enabled: false, colors: {C80000: 00C800}")};
    const auto body = SpawnModel("shadow: None");
    body->Combine(pieces);
    // The arm's block sits 3 metres along x from its bone at x = 1. The turn swings it towards -z,
    // from (4, 0) to (1, -3), which shows that the body follows its own bones after Combine.
    body->GetObject().Find("Arm")->GetTransform().SetLocalEuler({0, 90, 0});
    Play();

    EXPECT_EQ(ColorAt(4, 0), kSky);
    EXPECT_EQ(ColorAt(1, -3), kRed);
    EXPECT_EQ(ColorAt(-4, 0), Vec3Int(0, 200, 0));
    EXPECT_EQ(Rendering::statistics().drawCalls, 1);
}

TEST_F(DrawingTest, TheGroundShowsItsCollidersCoastItsAreasAndThePatchesThatAreOn) {
    Spawn(R"(
        components:
          - GroundCollider: {outlines: [[[-20, -2], [20, -2], [20, 20], [-20, 20]]]}
          - Ground:
              colors: {grass: 00C800, darkGrass: 00C800, sand: C8C800, soil: 640000, deep: 0000C8}
              areas: [{paint: Sand, line: [[-5, 0], [-5, 9]], width: 2}]
    )");
    SceneObject& yard = Spawn("{position: [4, 0, 4], active: false, components: [GroundPatch: {paint: Soil}]}");
    Play();
    EXPECT_THAT(ColorAt(4, 4), IsWithin(8, Vec3Int(0, 200, 0)));
    EXPECT_THAT(ColorAt(-5, 4), IsWithin(8, Vec3Int(200, 200, 0)));
    // The collider's outline ends at z = -2, so sand marks the coast there although no area paints
    // it. Five metres further out the water is deep.
    EXPECT_THAT(ColorAt(2, -2), IsWithin(20, Vec3Int(200, 200, 0)));
    EXPECT_GT(ColorAt(2, -7).b, 190);

    yard.SetActive(true);
    Play();
    EXPECT_THAT(ColorAt(4, 4), IsWithin(8, Vec3Int(100, 0, 0)));
}

TEST_F(DrawingTest, ShadowsComeAndGoWithWhatIsBuiltMovedAndFelled) {
    Spawn("components: [Ground]");
    Play();
    const Vec3Int lit = ColorAt(0.6f, 1.7f);
    // The comma plays one more frame first, so the count comes from a frame in which nothing has
    // changed.
    const int callsAtRest = (Play(), Rendering::statistics().drawCalls);

    const auto house = SpawnModel("model: block");
    Play(10);
    // The block ends at z = 1, so the spot at z = 1.7 is bare ground that only its shadow can
    // darken.
    EXPECT_LT(ColorAt(0.6f, 1.7f).r, lit.r - 30);
    EXPECT_EQ(Rendering::statistics().drawCalls, callsAtRest + 1);

    house->GetTransform().SetPosition({-5, 0, -5});
    Play(10);
    EXPECT_EQ(ColorAt(0.6f, 1.7f), lit);
    // The same offset from the moved block as before: -5 + 0.6 = -4.4 and -5 + 1.7 = -3.3.
    const Vec3Int shaded = ColorAt(-4.4f, -3.3f);

    house->DestroyObject();
    Play(10);
    EXPECT_GT(ColorAt(-4.4f, -3.3f).r, shaded.r + 30);
}

TEST_F(DrawingTest, ScatteredSceneryKeepsOffPathsAndUnbuiltPlotsAndIsMerged) {
    Spawn("{position: [4, 0, 4], active: false, components: [GroundPatch: {size: 4, round: 0}]}");
    const auto scatter = Spawn<Scatter>(R"(
        components:
          - Ground: {size: 64, areas: [{paint: Sand, line: [[-4, -40], [-4, 40]], width: 2}]}
          - Scatter: {layers: [{models: [nature/tuft, nature/flower], density: 1}]}
    )");
    Play(2);

    // One item to the square metre makes 64 * 64 = 4096. The path takes about 128 and the plot 16,
    // which leaves some 3950, so the bound has room for chance.
    EXPECT_GT(scatter->Items().size(), 3600u);
    for (const Scatter::Item& item : scatter->Items()) {
        // The fourth column of the pose holds the position. The path reaches 1 metre from x = -4
        // and the plot 2 metres from its centre at (4, 4), though its patch is inactive.
        const Vec3 place = item.pose[3];
        ASSERT_GT(std::abs(place.x + 4), 1);
        ASSERT_GT(std::max(std::abs(place.x - 4), std::abs(place.z - 4)), 2);
    }
    EXPECT_EQ(Rendering::statistics().drawCalls, 2);
    EXPECT_LT(Rendering::statistics().triangles, 8000);
}

TEST_F(DrawingTest, TallThingsBetweenTheCameraAndWhatItKeepsInSightFadeAndSoDoesItsLoadButNotWhatElseItCarries) {
    AddFile("models/crate.yaml", "parts: [{box: 2, at: [0, 1, 0], color: 00FF00, glow: 1}]");
    const auto farmer = Spawn<KeptInSight>("components: [KeptInSight: {height: 0.5}]");
    const auto carried = SpawnModel("model: crate");
    carried->GetTransform().SetParent(farmer->GetTransform());
    carried->GetTransform().SetLocalPosition({0, 3, 0});
    SpawnModel("model: block")->GetTransform().SetPosition({0, 6, 0});
    SpawnModel("model: block", 4, 4);
    Play();

    // The block above is drawn at 0.4 over a solid crate: red 0.4 * 200 = 80, green 0.6 * 255 =
    // 153. Being a child of the farmer is thus not enough to make the crate fade.
    EXPECT_THAT(ColorAt(0, 0), IsWithin(6, Vec3Int(80, 153, 0)));
    EXPECT_THAT(ColorAt(4, 4), IsWithin(1, kRed));

    // A load on its back is let fade too, so that the sky shows through both.
    farmer->load = carried->GetTransform();
    Play();
    // With both faded alike, the blue sky comes through at about 255 * 0.6 * 0.6 = 92.
    EXPECT_GT(ColorAt(0, 0).b, 80);
    carried->GetTransform().SetLocalPosition({3, 3, 0});
    Play();
    EXPECT_THAT(ColorAt(3, 0), IsWithin(6, Vec3Int(0, 255, 0)));
}

TEST_F(DrawingTest, ACameraWithATargetDrawsThereAndNotOnTheScreen) {
    SpawnModel("model: block", 100, 0);
    const auto camera = Spawn<Camera>("{position: [100, 1, -9], components: [Camera: {targetSize: [32, 16]}]}");
    // The target does not exist until the camera has drawn for the first time.
    EXPECT_FALSE(camera->target());
    Play();

    EXPECT_EQ(Vec3Int(camera->target()->Read().At(16, 8)), kRed);
    EXPECT_EQ(ColorAt(0, 0), kSky);
}

TEST_F(DrawingTest, SpritesAndLinesAreDrawnUprightAndInTheirOrder) {
    AddFile("sprites/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                                R"(<rect width="32" height="16" fill="#fff"/></svg>)");
    Spawn("{position: [0, 1, 0], components: [SpriteRenderer: {sprite: flag, size: 4, color: C80000, billboard: true, "
          "sortOrder: 1}]}");
    Spawn("components: [LineRenderer: {from: [0, 5, -6], to: [0, 5, 6], width: 1, color: 00FF00}]");
    Play();

    // The flag's image is filled in its upper half alone. There it hides the line, though the line
    // is nearer to the camera, because its sortOrder is higher. Through the empty lower half the
    // line shows, and beside the line the sky.
    EXPECT_EQ(ColorAt(0, 1), kRed);
    EXPECT_EQ(ColorAt(0, -1), Vec3Int(0, 255, 0));
    EXPECT_EQ(ColorAt(1, -1), kSky);
}

TEST_F(DrawingTest, ASpriteThatShowsThroughEverythingShowsOverTheWorldsBubblesToo) {
    AddFile("sprites/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                                R"(<rect width="32" height="32" fill="#fff"/></svg>)");
    for (const auto& [x, isOnTop] : {std::pair(-4, true), std::pair(4, false)}) {
        Spawn(
            fmt::format("{{position: [{}, 1, 0], components: [SpriteRenderer: {{sprite: flag, size: 2, color: C80000, "
                        "billboard: true, isOnTop: {}}}]}}",
                        x, isOnTop));
        // 300 units at a scale of 0.01 make a bubble 3 metres wide, hung above a sprite of 2. At z
        // = 1.3 the bubble is therefore seen past the sprite's edge.
        Spawn(
            fmt::format("{{position: [{}, 5, 0], scale: 0.01, rect: {{size: 300}}, components: [Canvas: {{mode: World, "
                        "faceCamera: true, alwaysOnTop: true}}, Image: {{color: 00FF00}}]}}",
                        x));
    }
    Play();

    EXPECT_EQ(ColorAt(-4, 0), kRed);
    EXPECT_EQ(ColorAt(-4, 1.3f), Vec3Int(0, 255, 0));
    EXPECT_EQ(ColorAt(4, 0), Vec3Int(0, 255, 0));
}

// As the price on a plate that someone stands on: the plate goes under him, its price over him.
TEST_F(DrawingTest, APartOfAGroundCanvasSortedOnItsOwnCanShowThroughWhatStandsOnIt) {
    Spawn("{position: [0, 0.05, 0], rotation: [90, 0, 0], scale: 0.01, rect: {size: 600}, components: [Canvas: {mode: "
          "World}, Image: {color: 00FF00}], children: [{name: Tag, rect: {size: 100}, components: [Canvas: {"
          "overrideSorting: true, alwaysOnTop: true}, Image: {color: FFFF00}]}]}");
    SpawnModel("model: block");
    Play();

    // The plate reaches 3 metres from the centre, the block 1 and the tag 0.5, so the three points
    // meet the tag through the block, the block over the plate, and the bare plate.
    EXPECT_EQ(ColorAt(0, 0), Vec3Int(255, 255, 0));
    EXPECT_EQ(ColorAt(0.8f, 0), kRed);
    EXPECT_EQ(ColorAt(2, 0), Vec3Int(0, 255, 0));
}

TEST_F(DrawingTest, AnIconFillsItsSquareAndItsOutlineSurroundsItUncut) {
    AddFile("models/pea.yaml", "parts: [{ball: .01, at: [5, 0, 0], sides: 32, color: C80000, glow: 1}]");
    // This test plays no frame, so it asks for the graphics context itself before it renders.
    Rendering::RequireContext();
    const Icon icon = Icon::Render(*Content::Get().Load<Model>("pea"), {.size = 100, .outlineWidth = 0.1f});
    const Bitmap outlined = icon.Outlined({0, 255, 0, 255});

    // Along the middle row the picture is clear at the edge, then outline, then ball, so the
    // outline fits inside the square. The ball is tiny and off the origin, which shows that the
    // icon is framed by the model's own extent.
    EXPECT_EQ(outlined.At(0, 50).a, 0);
    EXPECT_EQ(outlined.At(6, 50), Bitmap::Pixel(0, 255, 0, 255));
    EXPECT_EQ(outlined.At(15, 50), Bitmap::Pixel(kRed, 255));
    EXPECT_EQ(outlined.At(50, 85), Bitmap::Pixel(kRed, 255));
}

} // namespace
} // namespace Zorvik
