/*
 * Builds small models from YAML text and checks the meshes, colours, error messages and bone
 * objects that come out. A test hands its text to Build or Load, which file it under a fresh name
 * and load it through Content. Shapes are judged mainly by signed volume and bounds, so how a
 * surface is cut into triangles matters little. The model counter lives in the fixture, so
 * numbering starts again in each test.
 */
#include "engine/render/Gpu.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

// The first name goes to the part as written and the second to its mirror image, so RightArm
// stands at x = .5 and LeftArm at x = -.5, both .2 above Spine.
constexpr std::string_view kPuppet = R"(
parts:
  - bone: Spine
    at: [0, 1, 0]
    parts:
      - {bone: [RightArm, LeftArm], at: [.5, .2, 0], mirror: x, box: .2}
)";

class ModelTest : public EngineTest {
protected:
    const Mesh& Build(std::string_view yaml, const ColorSwaps& swaps = {}) { return *Load(yaml)->GetMesh(swaps); }

    Ref<Model> Load(std::string_view yaml) {
        // Each call takes a new name, so no two texts share a file. The first model of a test is
        // `test1`, a name that other files may count on.
        const std::string name = fmt::format("test{}", ++m_count);
        AddFile("models/" + name + ".yaml", yaml);
        return Content::Get().Load<Model>(name);
    }

    int m_count = 0;
};

/// Negative if the faces point inward; wrong if one is missing or overlaps another.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between each triangle and one fixed point. On a closed surface
    // the parts outside the solid cancel out.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift moves the solid off the origin. A face whose plane passes through the origin
        // adds nothing to the sum, so without the shift its absence would go unnoticed.
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

MATCHER_P(IsAt, point, "") {
    return glm::distance(arg, point) < 1e-3f;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    // Expected volumes follow from the sizes. The bevel of 1 cuts a box of 2 down to an octahedron
    // of 4/3, and the lathe is a disc of 4π under a ring of 3π. `mirror: xz` makes four boxes, two
    // pairs of which coincide as z is 0, and each still counts. The two prisms are one L of area
    // 3, wound in opposite directions, the second starting at its inner corner.
    const std::pair<std::string, float> solids[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 1", 4.0f / 3},
        {"box: 1, at: [2, 0, 0], mirror: xz", 4},
        {"ball: [1, 2, 1]", 8 * kPi / 3},
        {"cylinder: [1, 2], facet: true", 2 * kPi},
        {"cone: [1, 3]", kPi},
        {"lathe: [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]]", 7 * kPi},
        {"prism: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2", 6},
        {"prism: [[1, 1], [2, 1], [2, 0], [0, 0], [0, 2], [1, 2]], depth: 2", 6},
        {"arch: [2, 3, 1]", 5.5f},
    };
    // Round shapes fall a little short of the ideal: a circle of 48 sides has about 0.3% less
    // area, well inside the 1% allowed.
    for (const auto& [part, volume] : solids)
        EXPECT_NEAR(Volume(Build("parts: [{sides: 48, " + part + "}]")), volume, volume * 0.01f) << part;
}

TEST_F(ModelTest, CopiesStandWhereTheFormatSays) {
    // The last two columns are the lowest and highest centres. A grid is centred on `at`: three
    // columns 2 apart around x = 1 run from -1 to 3. An arc is centred on it too and fills both
    // ends, so three copies over 180 degrees stand at -90, 0 and 90.
    const std::tuple<std::string, int, Vec3, Vec3> cases[] = {
        {"at: [1, 0, 0], repeat: 3, step: [0, 2, 0]", 3, {1, 0, 0}, {1, 4, 0}},
        {"at: [1, 0, 0], grid: [3, 1, 2], step: [2, 0, 4]", 6, {-1, 0, -2}, {3, 0, 2}},
        {"at: [0, 0, 2], ring: 4", 4, {-2, 0, -2}, {2, 0, 2}},
        {"at: [0, 2, 0], ring: 3, axis: z, arc: 180", 3, {-2, 0, 0}, {2, 2, 0}},
        {"places: [[1, 0, 0], [2, 3, 0]], mirror: x", 4, {-2, 0, 0}, {2, 3, 0}},
    };
    for (const auto& [copies, count, least, most] : cases) {
        const Mesh& mesh = Build("parts: [{box: 1, " + copies + "}]");
        EXPECT_NEAR(Volume(mesh), float(count), 0.01f) << copies;
        // A box of 1 reaches half a unit past its centre, also after the quarter turns of the
        // rings.
        EXPECT_THAT(mesh.bounds.min, IsAt(least - 0.5f)) << copies;
        EXPECT_THAT(mesh.bounds.max, IsAt(most + 0.5f)) << copies;
    }
}

TEST_F(ModelTest, TheNearestSwapOfAColourWinsAndReachesIntoUsedModels) {
    // Two colours make a gradient from bottom to top, and `clay+1` is clay lightened all the way
    // to white.
    AddFile("models/pot.yaml", "{colors: {clay: FF0000}, parts: [{box: 1, color: [clay, clay+1]}]}");
    const auto colorAt = [](const Mesh& mesh, float y) {
        return Vec3Int(std::ranges::find(mesh.vertices, y, [](const MeshVertex& v) { return v.position.y; })->color);
    };
    const ColorSwaps blue{{"clay", Color::FromRgb(0x0000FF)}};

    EXPECT_EQ(colorAt(Build("parts: [use: pot]"), -0.5f), Vec3Int(255, 0, 0));
    EXPECT_EQ(colorAt(Build("parts: [use: pot]"), 0.5f), Vec3Int(255));
    EXPECT_EQ(colorAt(Build("parts: [use: pot]", blue), -0.5f), Vec3Int(0, 0, 255));
    // The swap written on the part is nearer to the pot than the one given to Build, so green
    // beats blue.
    EXPECT_EQ(colorAt(Build("parts: [{use: pot, colors: {clay: 00FF00}}]", blue), -0.5f), Vec3Int(0, 255, 0));
}

TEST_F(ModelTest, MistakesAreReportedWithTheirLineAndLeaveAModelThatBuilds) {
    // Closes a circle with the next line, which works only while that is the first Load of the
    // test and so gets the name `test1`.
    AddFile("models/loop.yaml", "parts: [use: test1]");
    Load("parts: [{use: loop, box: 1}]")->GetMesh();
    EXPECT_EQ(TakeErrors("loop.yaml:1: a model cannot use itself"), 1);

    const std::pair<std::string, std::string> mistakes[] = {
        {"{box: 1, ball: 1}", "a part has one shape"},
        {"{at: 1}", "a part needs a shape"},
        {"{box: 1, color: mauve+.2}", "unknown colour 'mauve'"},
        {"{prism: [[0, 0], [1, 1]]}", "too few points"},
        {"{ball: 1, sides: 0}", "'sides' goes from"},
        {"{box: 1, grid: [2, 0, 2]}", "a number of copies"},
        {"{box: 1, mirror: w}", "'mirror' is made of"},
        {"{box: 1, on: Tail}", "no bone 'Tail'"},
    };
    for (const auto& [part, message] : mistakes) {
        EXPECT_GE(Build("parts:\n  - box: 1\n  - " + part).TriangleCount(), 12) << part;
        EXPECT_EQ(TakeErrors(".yaml:3: " + message), 1) << part;
    }
}

TEST_F(ModelTest, BonesBecomeObjectsWithNoWindowAndAdoptWhatTheTemplateHangsOnThem) {
    AddFile("models/puppet.yaml", kPuppet);
    const SceneObject& puppet = Spawn(R"(
        name: Puppet
        position: [10, 0, 0]
        components: [ModelRenderer: {model: puppet}]
        children: [{name: LeftArm, children: [{name: Axe, position: [0, 0, 1]}]}]
    )");
    // Copies a puppet that already has its bone objects, so the count of children below also shows
    // that a copy doesn't grow a second set.
    const SceneObject& copy = *Instantiate(Ref<SceneObject>(FindObject("Puppet")));

    for (const SceneObject* object : {&puppet, &copy}) {
        ASSERT_TRUE(object->Find("Spine/LeftArm/Axe"));
        // LeftArm is written directly under the puppet but ends up under Spine, and Axe goes with
        // it: 10 - .5, 1 + .2 and 0 + 1.
        EXPECT_THAT(object->Find("Spine/LeftArm/Axe")->GetTransform().Position(), IsAt(Vec3(9.5f, 1.2f, 1)));
        EXPECT_EQ(object->Find("Spine")->Children().size(), 2u);
    }
    EXPECT_FALSE(Gpu::IsAvailable());
}

TEST_F(ModelTest, MergedMeshesShareTheBonesOfOneName) {
    AddFile("models/puppet.yaml", kPuppet);
    Mesh merged;
    // Tail comes first to push the puppet's bones to other indices, so Append has to renumber both
    // vertices and parents.
    merged.Append(Build("parts: [{bone: Tail, box: 1}]"));
    merged.Append(Build("parts: [use: puppet]"));
    merged.Append(Build("parts: [use: puppet, {on: LeftArm, at: [0, 5, 0], box: 1}]"));

    // Tail, Spine and two arms. The third mesh brings only names that are there already.
    ASSERT_EQ(merged.bones.size(), 4u);
    // A vertex stores its bone's index plus one, while `parent` is a plain index.
    const Bone& bone = merged.bones[merged.vertices.back().bone - 1];
    EXPECT_EQ(bone.name, "LeftArm");
    EXPECT_EQ(merged.bones[bone.parent].name, "Spine");
    // LeftArm is at 1.2, the box 5 above it, and its top another 0.5 up.
    EXPECT_NEAR(merged.bounds.max.y, 6.7f, 1e-4f);
}

} // namespace
} // namespace Zorvik
