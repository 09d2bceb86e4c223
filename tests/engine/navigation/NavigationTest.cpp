/*
 * Drives navigation agents over a small farm and checks their paths, their motion and the mesh
 * under them. SetUp spawns the farm, whose fence leaves an opening 1.4 m wide from z = 7.3 to 8.7,
 * so a walk from one side to the other has to bend through it. SpawnAgent adds walkers, and the
 * tests step time until they arrive or ask the mesh directly. Activating the object called Gate
 * closes the opening; while it is inactive one can pass. Later tests survey a template that was
 * not spawned, build a mesh from altered footprints and compare two equal runs.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

/// A field with a fence across it at x = 0, a narrow gate in that at z = 8, and a pier that is not built yet.
constexpr std::string_view kFarm = R"(
name: Farm
components: [NavigationSurface: {groundLayers: [Ground]}]
children:
  - {name: Land, layer: Ground, components: [GroundCollider: {outlines: [[[-15, -15], [15, -15], [15, 15], [-15, 15]]]}]}
  - {name: Pier, layer: Ground, active: false, position: [18, -0.5, 0], components: [BoxCollider: {size: [8, 1, 2]}]}
  - {name: South, position: [0, 0.5, -4], components: [BoxCollider: {size: [0.05, 1, 22.6]}]}
  - {name: North, position: [0, 0.5, 12], components: [BoxCollider: {size: [0.05, 1, 6.6]}]}
  - {name: Gate, active: false, position: [0, 0, 8], components: [NavigationObstacle: {size: [0.2, 1, 2]}]}
  - {name: Zone, position: [-8, 0, 0], components: [BoxCollider: {size: 3, isTrigger: true}]}
)";

class EnterCounter : public Component {
public:
    int count = 0;

private:
    void OnTriggerEnter(Collider&) override { ++count; }
};

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        Spawn(kFarm);
    }

    // The kinematic body and the trigger capsule let the agent set off triggers such as Zone
    // without being pushed about by physics. The position is set after spawning, so the agent has
    // to pick up its place on the mesh from there.
    NavigationAgent& SpawnAgent(Vec3 position) {
        SceneObject& object = Spawn(R"(
            components:
              - NavigationAgent: {speed: 4}
              - Rigidbody: {isKinematic: true}
              - CapsuleCollider: {center: [0, 1, 0], radius: 0.3, isTrigger: true})");
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<NavigationAgent>();
    }

    NavigationMesh& Mesh() { return Find<NavigationSurface>()->Mesh(); }

    // Measured in a straight line, unlike RemainingDistance, which follows the path round corners.
    static float DistanceTo(const NavigationAgent& agent, Vec3 point) {
        return glm::distance(agent.GetTransform().Position(), point);
    }
};

TEST_F(NavigationTest, AnAgentGoesRoundTheFenceThroughAZoneAndStopsDead) {
    const EnterCounter& zone = FindObject("Zone").AddComponent<EnterCounter>();
    NavigationAgent& agent = SpawnAgent({-12, 0, -4});
    const Vec3 goal(8, 0, 0);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_EQ(agent.Status(), PathStatus::Complete);
    // From (-12, -4) to the gate at (0, 8) is 17 m, and from there to (8, 0) another 11.3 m. The
    // first leg leads through the middle of Zone at (-8, 0).
    EXPECT_NEAR(agent.RemainingDistance(), 28, 1.5f);

    const double start = Time::Now();
    ASSERT_TRUE(StepUntil([&] {
        const Vec3 position = agent.GetTransform().Position();
        // Within 0.2 m of the fence line the agent may only be in the opening, which reaches 0.7 m
        // to either side of z = 8.
        EXPECT_TRUE(std::abs(position.x) > 0.2f || std::abs(position.z - 8) < 0.7f) << "in the fence";
        EXPECT_EQ(position.y, 0);
        return !agent.HasPath();
    }));
    // About 28 m at 4 m/s take 7 s, which leaves one second for speeding up, slowing down and the
    // corner.
    EXPECT_LT(Time::Now() - start, 8);
    EXPECT_LT(DistanceTo(agent, goal), 0.03f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_EQ(zone.count, 1);
}

TEST_F(NavigationTest, AnAgentStopsAtItsStoppingDistanceAndWaitsWhileStopped) {
    NavigationAgent& agent = SpawnAgent({-5, 0, -10});
    const Vec3 goal(-5, 0, 10);
    agent.SetDestination(goal);
    // Set after the destination on purpose: it has to apply to a path that is already being
    // walked.
    agent.stoppingDistance = 3;
    StepSeconds(1);

    agent.isStopped = true;
    const Vec3 position = agent.GetTransform().Position();
    StepSeconds(1);
    EXPECT_EQ(agent.GetTransform().Position(), position);
    EXPECT_EQ(agent.Velocity(), Vec3(0));

    // No new destination is given, so the path must have outlasted the stop.
    agent.isStopped = false;
    ASSERT_TRUE(StepUntil([&] { return agent.RemainingDistance() <= 3; }));
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    // Asking again for a goal that is already within the stopping distance must not make the agent
    // creep closer.
    for (int frame = 0; frame < 30; ++frame) {
        agent.SetDestination(goal);
        Step();
    }
    EXPECT_NEAR(DistanceTo(agent, goal), 3, 0.05f);
}

TEST_F(NavigationTest, AnAgentThatIsShutInHasAPartialPathUntilTheGateOpens) {
    NavigationAgent& agent = SpawnAgent({-8, 0, 0});
    const Vec3 goal(8, 0, 0);
    agent.SetDestination(goal);
    // The path was found while the gate was open. Closing it has to lead to a new path without
    // another call to SetDestination.
    FindObject("Gate").SetActive(true);
    Step();
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
    ASSERT_TRUE(StepUntil([&] { return !agent.HasPath(); }));
    // The nearest reachable point to the goal lies straight across from it at the fence, less the
    // agent's clearance.
    EXPECT_NEAR(agent.GetTransform().Position().x, -0.5f, 0.3f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));

    FindObject("Gate").SetActive(false);
    agent.SetDestination(goal);
    // No step has run since the gate opened, so the mesh must be brought up to date when the path
    // is asked for.
    EXPECT_EQ(agent.Status(), PathStatus::Complete) << "in the very frame";
    EXPECT_TRUE(StepUntil([&] { return DistanceTo(agent, goal) < 0.05f; }));
}

TEST_F(NavigationTest, DestinationsSnapToTheMeshAndWarpsAreObeyed) {
    NavigationAgent& agent = SpawnAgent({-5, 0, 0});
    EXPECT_FALSE(agent.SetDestination({-60, 0, 0}));
    EXPECT_EQ(agent.RemainingDistance(), INFINITY);
    EXPECT_TRUE(agent.SetDestination({-18, 5, 0}));
    EXPECT_EQ(agent.Status(), PathStatus::Complete);
    // The goal lies 3 m outside the land and 5 m above it. It snaps to the rim of the mesh near x
    // = -14.6, which is 9.6 m from x = -5.
    EXPECT_NEAR(agent.RemainingDistance(), 9.6f, 0.25f);

    EXPECT_TRUE(agent.Warp({-12, 0, 0}));
    // A warp keeps the destination: from -12 to -14.6 remain 2.6 m.
    EXPECT_NEAR(agent.RemainingDistance(), 2.6f, 0.25f);
    EXPECT_FALSE(agent.Warp({100, 0, 0}));
    // Moving the transform directly must be accepted as well, and the old destination on the far
    // side of the fence must not draw the agent away.
    agent.GetTransform().SetPosition({5, 0, 5});
    StepSeconds(1);
    EXPECT_TRUE(agent.IsOnMesh());
    EXPECT_LT(DistanceTo(agent, {5, 0, 5}), 0.01f);
}

TEST_F(NavigationTest, ANewDestinationEveryFrameKeepsTheAgentAtFullSpeed) {
    NavigationAgent& agent = SpawnAgent({-3, 0, -14});
    for (int frame = 0; frame < 240; ++frame) {
        // The goal moves 0.07 m per frame, slightly faster than the agent at 60 frames a second,
        // so the agent does not catch up and has no reason to brake.
        const Vec3 goal(-4, 0, -6 + float(frame) * 0.07f);
        agent.SetDestination(goal);
        ASSERT_NEAR(agent.RemainingDistance(), DistanceTo(agent, goal), 0.05f);
        Step();
        // The first 20 frames are left for getting up to speed.
        ASSERT_TRUE(frame < 20 || glm::length(agent.Velocity()) > 3.9f) << "frame " << frame;
    }
}

TEST_F(NavigationTest, AgentsGetPastEachOtherInAGateAndAllReachOneSpot) {
    // This one has no destination and stands in the middle of the opening, so the others must get
    // past it too.
    SpawnAgent({0, 0, 8});
    std::vector<std::pair<NavigationAgent*, Vec3>> walks;
    for (const float x : {-4.0f, -3.0f, -2.0f, 2.0f, 3.0f, 4.0f}) {
        const Vec3 goal(x < 0 ? 6 : -6, 0, 8);
        walks.emplace_back(&SpawnAgent({x, 0, 8}), goal);
        walks.back().first->stoppingDistance = 0.2f;
        walks.back().first->SetDestination(goal);
    }
    ASSERT_TRUE(StepUntil(
        [&] { return std::ranges::none_of(walks, [](const auto& walk) { return walk.first->HasPath(); }); }, 10));
    // Three agents share each goal and cannot all stand on it, so those that are crowded out must
    // also count as arrived.
    for (const auto& [agent, goal] : walks)
        EXPECT_LT(DistanceTo(*agent, goal), 1.5f);
}

TEST_F(NavigationTest, ABuildingThatGrowsCutsItsShapeAndPutsAgentsOutside) {
    const NavigationAgent& agent = SpawnAgent({7, 0, -7});
    // Starts at a scale of zero around the agent, so a shape without any area has to be coped with
    // before it grows.
    const auto barn = Spawn<Collider>(R"(
        position: [7, 0, -7]
        rotation: [0, 45, 0]
        scale: 0
        components: [BoxCollider: {size: [2, 3, 14]}, NavigationObstacle])");
    Step();
    Tween::Scale(barn->GetTransform(), Vec3(1), 0.5f);
    StepSeconds(1);
    // Turned by 45 degrees, the barn reaches about 5 m along x and z from its centre, towards (12,
    // -2) and (2, -12). Both points lie inside those ends.
    EXPECT_FALSE(Mesh().Nearest({11.5f, 0, -2.5f}, 0.5f));
    EXPECT_FALSE(Mesh().Nearest({2.5f, 0, -11.5f}, 0.5f));
    // Inside the upright box around the barn but outside the barn itself, so the cut must follow
    // the turned shape.
    EXPECT_TRUE(Mesh().Nearest({4, 0, -4}, 0.05f));
    // Half the width of 2 m plus the clearance of about 0.5 m.
    EXPECT_NEAR(DistanceTo(agent, {7, 0, -7}), 1.5f, 0.3f);

    // Only the collider is switched off. The obstacle was given no size, so it has no shape left
    // to cut with.
    barn->SetEnabled(false);
    Step();
    EXPECT_TRUE(Mesh().Nearest({7, 0, -7}, 0.05f));
}

TEST_F(NavigationTest, HundredsOfObstaclesCanSwitchInOneFrame) {
    SceneObject& orchard = SceneObject::Create("Orchard");
    // A grid of 12 by 12, 2.4 m apart.
    const auto spot = [](int i) {
        const int row = i / 12;
        const int column = i % 12;
        return Vec3(-13.5f + float(column) * 2.4f, 0, -13.5f + float(row) * 2.4f);
    };
    for (int i = 0; i < 144; ++i) {
        SceneObject& tree = Spawn("components: [SphereCollider: {radius: 0.2}, NavigationObstacle]");
        tree.GetTransform().SetParent(orchard.GetTransform());
        tree.GetTransform().SetPosition(spot(i));
    }
    for (const bool isActive : {true, false, true}) {
        // The mesh is asked without a step in between, so it must take in 144 changes at once. The
        // last round shows that obstacles can return after they were removed.
        orchard.SetActive(isActive);
        for (int i = 0; i < 144; ++i)
            ASSERT_EQ(Mesh().Nearest(spot(i), 0.2f).has_value(), !isActive) << "tree " << i;
    }
}

TEST_F(NavigationTest, ATemplateCanBeAskedWhereOneCanWalk) {
    AddFile("templates/farm.yaml", kFarm);
    const auto surface = Content::Get().Load<NavigationSurface>("farm");
    // The callback decides for each obstacle whether it blocks, whatever its active state: Gate is
    // inactive in the template and still shuts the way in the second survey. The inactive pier
    // counts as ground too.
    const auto open = surface->Survey([](const NavigationObstacle&) { return false; });
    const auto shut = surface->Survey([](const NavigationObstacle&) { return true; });
    const Vec3 home(-8, 0, 0);

    EXPECT_TRUE(open->CanWalk(home, {21, 0, 0})) << "the pier";
    EXPECT_FALSE(open->CanWalk(home, {21, 0, 2})) << "beside the pier";
    // The pier itself is still there, but home lies on the other side of the closed gate.
    EXPECT_FALSE(shut->CanWalk(home, {21, 0, 0}));
    EXPECT_TRUE(shut->CanWalk(home, {-8, 0, 12}));

    const NavigationPath path = open->FindPath(home, {8, 0, 0});
    EXPECT_EQ(path.status, PathStatus::Complete);
    // Start, gate and goal at the least. The second corner has to lie in the opening.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners[1].z, 8, 0.7f);
    EXPECT_EQ(shut->FindPath(home, {8, 0, 0}).status, PathStatus::Partial);
}

TEST_F(NavigationTest, AMeshAsSeenHasTheWallsAndObstaclesWhereTheyAreSeen) {
    FindObject("Gate").SetActive(true);
    const struct {
        std::string_view unseen;
        /// Metres by which the gate is seen west of where it stands.
        float gateShift;
        PathStatus status;
    } cases[] = {
        {"", 0, PathStatus::Partial},
        {"Gate", 0, PathStatus::Complete},
        {"South", 0, PathStatus::Complete},
        {"", 5, PathStatus::Complete},
    };
    for (const auto& [unseen, gateShift, status] : cases) {
        // Receives the footprint as a copy and returns what the mesh should use: an empty one
        // makes the solid vanish, and a shifted one moves it. With the gate 5 m to the west, the
        // real opening looks free.
        const auto sight = [&](const Component& solid, Footprint footprint) {
            if (solid.GetObject().Name() == unseen)
                return Footprint();
            if (solid.GetObject().Name() == "Gate")
                footprint.center.x -= gateShift;
            return footprint;
        };
        const auto mesh = Find<NavigationSurface>()->AsSeen(sight);
        EXPECT_EQ(mesh->FindPath({-8, 0, 0}, {8, 0, 0}).status, status) << unseen << " " << gateShift;
    }
    EXPECT_EQ(Mesh().FindPath({-8, 0, 0}, {8, 0, 0}).status, PathStatus::Partial) << "the world's own";
}

TEST_F(NavigationTest, TheSameSeedGivesTheSamePositions) {
    const auto play = [this] {
        // Random is not seeded here, so the runs can only match if a restart also resets its
        // sequence. The restart drops the farm that SetUp spawned, hence the new one.
        Restart();
        Spawn(kFarm);
        // The braces matter: they fix that x is drawn before z, while the arguments of a call in
        // parentheses may be evaluated in either order.
        const auto anywhere = [] { return Vec3{Random::Range(-6.0f, 6.0f), 0, Random::Range(2.0f, 12.0f)}; };
        std::vector<Ref<Transform>> movers;
        for (int i = 0; i < 12; ++i) {
            NavigationAgent& agent = SpawnAgent(anywhere());
            agent.SetDestination(anywhere());
            SceneObject& crate =
                Spawn("{rotation: [20, 0, 30], components: [Rigidbody: {friction: 0.5}, BoxCollider]}");
            // The crates start close together at heights from 1 to 12 m, so they knock into each
            // other as they fall.
            crate.GetTransform().SetPosition(anywhere() * 0.2f + kUp * float(1 + i));
            movers.insert(movers.end(), {agent.GetTransform(), crate.GetTransform()});
        }
        StepSeconds(3);
        std::vector<Vec3> positions;
        positions.reserve(movers.size());
        for (const Ref<Transform>& mover : movers)
            positions.push_back(mover->Position());
        return positions;
    };
    const std::vector<Vec3> first = play();
    // Compared exactly, without a tolerance, since the slightest drift would grow with time.
    EXPECT_TRUE(first == play());
}

} // namespace
} // namespace Zorvik
