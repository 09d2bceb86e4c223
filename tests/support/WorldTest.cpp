/*
 * Builds two flat worlds as template files, boots the game into them and moves the real player
 * through the joystick. BootWorld comes first, since the other helpers need a current map with its
 * player. Walking and steering go through Thumb, which presses on creation and releases on
 * destruction, so its scope decides how long the finger is down. Place, Teleport and Give change
 * the world directly and then run the frames it needs to take notice.
 */
#include "support/WorldTest.h"

#include "core/utility/ObjectsExtensions.h"
#include "core/utility/VectorExtensions.h"
#include "engine/input/Input.h"
#include "world/camera/CameraManager.h"
#include "world/input/Joystick.h"
#include "world/map/Map.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr float kArrivalDistance = 0.15f;
/// Nearer than this the finger eases off, so that the player does not overshoot.
constexpr float kBrakingDistance = 1;
// Without a floor the push would fade to almost nothing near the goal, and the player might never
// come within kArrivalDistance.
constexpr float kLeastTilt = 0.35f;

constexpr std::string_view kScene = R"(
children:
  - {base: game/stage}
  - {base: game/worlds, components: [GameManager: {maps: [worlds/test_m_001, worlds/test_m_002]}]}
)";

// Names no quest libraries, so no missions come from here.
constexpr std::string_view kNoMissions =
    "components: [LoadingElement: {m_priority: 40}, MainQuestManager: {m_useUpgradeTutorial: true}]";

// Each line of `objects` gets the same six spaces in front, so a list of several lines keeps its
// shape under `children`. Braces that belong to the YAML are doubled, as this is a format string.
std::string FlatWorld(std::string_view id, std::string_view objects) {
    return fmt::format(R"(
base: worlds/base
with: {{id: {}}}
children:
  - name: Ground
    layer: Ground
    components: [GroundCollider: {{outlines: [[[-30, -30], [30, -30], [30, 30], [-30, 30]]]}}]
  - name: Objects
    children:
      {})",
                       id, fmt::join(ObjectsExtensions::Split(objects, '\n'), "\n      "));
}

/// A finger that is down on the joystick for as long as this exists.
class Thumb {
public:
    Thumb() : m_stick(World::Get().FindFirst<Joystick>()) { Input::FeedPress(m_stick->Center()); }
    // The finger lifts here, but the game learns of it only in the next frame.
    ~Thumb() { Input::FeedRelease(m_stick->Center()); }

    /// A length of 1 is the rim.
    void Push(Vec3 direction) const {
        // Measures the direction along the camera's right and forward, so the player goes the way
        // meant in the world however the camera is turned.
        const Vec2 onScreen(glm::dot(direction, CameraManager::AlignToCamera(kRight)),
                            glm::dot(direction, CameraManager::AlignToCamera(kForward)));
        const RectTransform& rect = m_stick->GetRect();
        // Half the size is the way from the centre to the rim: on a stick 200 wide, a push of 0.5
        // to the right lands 50 from the centre.
        Input::FeedMove(*rect.LocalToScreen(rect.LocalRect().Center() + onScreen * rect.Size() / 2.0f));
    }

private:
    Ref<Joystick> m_stick;
};

} // namespace

void WorldTest::BootWorld(std::string_view objects, std::string_view secondWorldObjects) {
    // All files must be in place before Boot reads them.
    AddFile("templates/worlds/test_m_001.yaml", FlatWorld("m_001", objects));
    AddFile("templates/worlds/test_m_002.yaml", FlatWorld("m_002", secondWorldObjects));
    AddFile("scenes/GameScene.yaml", kScene);
    // The shipped missions are about the shipped worlds.
    if (const std::string quests = "templates/loading/main_quest.yaml"; !HasAddedFile(quests))
        AddFile(quests, kNoMissions);
    Boot();
}

SceneObject& WorldTest::Place(std::string_view yaml) {
    SceneObject& object = Spawn(yaml);
    // Parented before the frame runs, so the object is already part of the current map by then.
    object.GetTransform().SetParent(Map::CurrentRoot());
    Step();
    return object;
}

Entity& WorldTest::PlaceWalker(Vec3 position, std::string_view roles) {
    return *Place<Entity>(fmt::format("{{base: characters/base/walker, with: {{roles: {}}}, position: [{}, {}, {}]}}",
                                      roles, position.x, position.y, position.z));
}

Entity& WorldTest::Player() {
    return *Map::Current()->playerEntity;
}

void WorldTest::WalkTo(Vec3 point) {
    // Worked out anew at each call, because the player moves in between.
    const auto wayLeft = [&] { return Flatten(point - Player().GetTransform().Position()); };
    {
        const Thumb thumb;
        // The joystick gets a frame to take the press before the finger moves.
        Step();
        const bool hasArrived = StepUntil([&] {
            const float distance = glm::length(wayLeft());
            // From 3 m away the tilt is full, at 0.5 m it is 0.5, and at 0.2 m it stays at 0.35.
            thumb.Push(Normalized(wayLeft()) * std::clamp(distance / kBrakingDistance, kLeastTilt, 1.0f));
            return distance < kArrivalDistance;
        });
        EXPECT_TRUE(hasArrived) << "The player stopped " << glm::length(wayLeft()) << " m short.";
    }
    // The thumb was lifted at the end of the block. Without this frame the release would not have
    // been handled when IsMoving is asked.
    Step();
    EXPECT_TRUE(StepUntil([] { return !Player().movement()->IsMoving(); }));
}

void WorldTest::Steer(Vec3 direction, double seconds) {
    const Thumb thumb;
    Step();
    // Pushed once and then held, so the stick does not follow a camera that turns meanwhile. The
    // release is fed on return and takes effect in the caller's next frame.
    thumb.Push(Normalized(direction));
    StepSeconds(seconds);
}

void WorldTest::Teleport(Entity& actor, Vec3 point) {
    actor.GetTransform().SetPosition(point);
    Step(2);
}

void WorldTest::Give(Entity& actor, CurrencyType type, int count) {
    for (int i = 0; i < count; ++i)
        actor.Stack()->Receive(SpawnItem(type, actor.GetTransform().Position()));
    // The loop runs no frames, so the items set out together and one hop's wait is enough for all.
    StepSeconds(ZKExchange::kHopDuration);
}

} // namespace Zorvik
