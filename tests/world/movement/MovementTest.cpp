/*
 * Drives the player, plain movers and walkers through a small test world and checks speed, facing,
 * sliding, arrival reports and allocations. Steering or input goes in, frames are stepped, and
 * positions and velocities are compared with bounds. The added wall and island give bodies
 * something to slide along and a place that cannot be walked to. A separate parameterised fixture
 * boots the shipped worlds to check the colliders of their trees.
 */
#include "core/utility/VectorExtensions.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ModelRenderer.h"
#include "support/WorldTest.h"
#include "world/movement/AIMovementEM.h"
#include "world/movement/CharacterMovementEM.h"
#include "world/movement/ForwardMoverEM.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/ForwardMoverDefaultRotEM.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

/// Where the test world's ground ends.
constexpr float kShore = 30;

class Movement : public WorldTest {
protected:
    // The wall's near face is at z = -5.5, and it spans x from -10 to 10. The island covers x from
    // 37 to 43 with its top at height 0, cut off from the main ground, which ends at 30.
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld(R"(
            - {position: [0, 1, -6], components: [BoxCollider: {size: [20, 2, 1]}]}
            - {position: [40, -0.5, 0], layer: Ground, components: [BoxCollider: {size: [6, 1, 6]}]}
        )");
    }

    static Vec3 PositionOf(const Entity& entity) { return entity.GetTransform().Position(); }
    static float SpeedOf(const Entity& entity) { return glm::length(Flatten(entity.movement()->GetVelocity())); }

    // Only x and z of the position are used; the body is placed at height 0.
    Entity& PlaceBody(Vec3 position, std::string_view mover) {
        return *Place<Entity>(fmt::format("{{base: characters/base/actor, position: [{}, 0, {}], components: [{}]}}",
                                          position.x, position.z, mover));
    }
};

TEST_F(Movement, ThePlayerIsQuickToStartAndStopAndFacesHisWay) {
    const float topSpeed = Player().movement()->GetMaxSpeed();
    Steer(kRight, 0.3);
    EXPECT_GT(SpeedOf(Player()), 0.85f * topSpeed);
    EXPECT_LE(SpeedOf(Player()), topSpeed);
    EXPECT_LT(Angle(Player().GetTransform().Forward(), kRight), 3);

    const Vec3 released = PositionOf(Player());
    StepSeconds(0.2);
    EXPECT_FALSE(Player().movement()->IsMoving());
    EXPECT_LT(glm::distance(PositionOf(Player()), released), 0.5f);

    Steer(-kRight, 0.5);
    EXPECT_LT(Angle(Player().GetTransform().Forward(), -kRight), 3);
}

TEST_F(Movement, ThePlayerIsDrawnEvenlyBetweenPhysicsSteps) {
    // At 50 physics steps to 60 frames, one frame in six has no new step. Without smoothing in
    // between, the drawn player would stand still in that frame and the even spacing checked below
    // would fail.
    Time::SetPhysicsDelta(1.0f / 50);
    std::vector<float> xs;
    Tween::Timer(Player(), 9).OnUpdate({Player(), [&] { xs.push_back(PositionOf(Player()).x); }});
    Steer(kRight, 2);
    // The last 30 samples are half a second at full speed, well clear of the start, so each step
    // should be the top speed divided by 60.
    for (size_t i = xs.size() - 30; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], Player().movement()->GetMaxSpeed() / 60, 1e-3f);
}

// Pushing at an angle must keep the part of the motion that runs along the edge. The player gets
// past x = 0 without crossing the wall's face at -5.5, and then along the shore within half a unit
// of its end without dropping.
TEST_F(Movement, ThePlayerSlidesAlongWallsAndShores) {
    Teleport(Player(), {-5, 0, -4});
    Steer({1, 0, -1}, 2);
    EXPECT_GT(PositionOf(Player()).x, 0);
    EXPECT_GT(PositionOf(Player()).z, -5.5f);

    Teleport(Player(), {0, 0, kShore - 1});
    Steer({1, 0, 1}, 2);
    EXPECT_GT(PositionOf(Player()).x, 4);
    EXPECT_NEAR(PositionOf(Player()).z, kShore - 0.25f, 0.25f);
    EXPECT_NEAR(PositionOf(Player()).y, 0, 0.05f);
}

TEST_F(Movement, ATreeTurnsAsideAPlayerWhoWalksIntoItWhereAFlatFaceHoldsHim) {
    const struct {
        std::string_view obstacle;
        bool passes;
    } cases[] = {
        {"scenery/tree", true},
        {"scenery/solid", false},
    };
    for (const auto& [obstacle, passes] : cases) {
        SceneObject& tree =
            Place(fmt::format("{{base: {}, with: {{model: nature/tree}}, position: [10, 0, 3]}}", obstacle));
        Step();
        // A hair off the middle, as nobody walks into it dead straight.
        Teleport(Player(), {10.05f, 0, 0});
        Steer(kForward, 3);
        // The obstacle stands at z = 3, so being beyond 4 means that he got round it. Both
        // obstacles use the same model and differ only in their base.
        EXPECT_EQ(PositionOf(Player()).z > 4, passes) << obstacle;
        tree.Destroy();
        Step();
    }
}

/// Each shipped world as it is.
class ShippedWorlds : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedWorlds, EveryTreeStandsOnARoundTrunk) {
    constexpr std::string_view kTrees[] = {"tree",       "pine",         "poplar",      "willow",
                                           "apple_tree", "blossom_tree", "autumn_tree", "palm"};
    const int world = GetParam();
    // The save has to be edited before Boot, which is when the world to load is chosen from it.
    EditSave([world](GameDatas& datas) {
        datas.currentMapIndex = datas.highestMapUnlocked = world;
        datas.progressionLevel = world + 1;
    });
    Boot();
    int trees = 0;
    for (const Ref<ModelRenderer>& renderer : World::Get().FindAll<ModelRenderer>(Inactive::Include)) {
        if (!renderer->model() || std::ranges::find(kTrees, renderer->model()->Name()) == std::end(kTrees))
            continue;
        ++trees;
        // The renderer sits on a child, and the collider is looked for on its parent.
        const SceneObject& tree = *renderer->GetObject().Parent();
        EXPECT_TRUE(tree.GetComponent<CapsuleCollider>()) << tree.Name();
        EXPECT_FALSE(tree.GetComponent<BoxCollider>()) << tree.Name();
    }
    // Keeps the test from passing when the loop has found no trees to check.
    EXPECT_GE(trees, 8);
}

INSTANTIATE_TEST_SUITE_P(MeadowAndHarbour, ShippedWorlds, testing::Values(0, 1));

// Bodies start half a unit from the shore and push diagonally against it. With no margin they must
// end between about 29.85 and 30; circular raycasts hold them 0.4 further back. With a single
// attempt the circle resolver finds no way along the edge, so the body stays put but still does
// not leave the ground.
TEST_F(Movement, NoResolverLetsABodyOffTheGround) {
    const struct {
        std::string_view fields;
        bool slides;
        float margin;
    } cases[] = {
        {"m_positionResolver: Grid", true, 0},
        {"m_positionResolver: Circle", true, 0},
        {"m_positionResolver: Circle, m_positionCheckType: CircularRaycasts", true, 0.4f},
        {"m_positionResolver: Circle, m_circleResolverAttempts: 1", false, 0},
    };
    for (const auto& [fields, slides, margin] : cases) {
        const Entity& body =
            PlaceBody({0, 0, kShore - 0.5f},
                      fmt::format("CharacterMovementEM: {{m_moveSpeedUpgrade: upgrades/player_speed, {}}}", fields));
        body.movement()->SetInput(Normalized(Vec3(1, 0, 1)));
        StepSeconds(2);
        EXPECT_NEAR(PositionOf(body).z, kShore - margin - 0.075f, 0.076f) << fields;
        EXPECT_EQ(PositionOf(body).x > 3, slides) << fields;
        body.DestroyObject();
        Step();
    }
}

TEST_F(Movement, AHeldStickMovesThePlayerAgainOnceHeIsAllowed) {
    AMovementEM& mover = *Player().movement();
    // Both calls fire while Steer below is holding the stick. The player has to stand still at 1 s
    // and be moving again by 1.2 s without a new push.
    Tween::DelayedCall(mover, 0.5f, [&] { mover.AllowMovement(false); });
    Tween::DelayedCall(mover, 1, [&] {
        EXPECT_EQ(SpeedOf(Player()), 0);
        mover.AllowMovement(true);
    });
    Steer(kRight, 1.2);
    EXPECT_TRUE(mover.IsMoving());
}

TEST_F(Movement, SimpleMoversReachTheirTopSpeedAndOnlyTheNewerOnesObeyABan) {
    const std::pair<std::string_view, float> cases[] = {
        {"RigidbodyMovementEM", 0},
        {"TransformMovementEM, Rigidbody: {isKinematic: true}", 0},
        {"RigidbodyMovement", 5},
        {"TransformMovement, Rigidbody: {isKinematic: true}", 5},
    };
    float z = 0;
    for (const auto& [mover, speedWhenBanned] : cases) {
        // The bodies are not removed between cases, so each gets a lane of its own, 3 apart.
        const Entity& body = PlaceBody({0, 0, z += 3}, fmt::format("{}, ForwardMoverEM", mover));
        body.GetComponent<Rigidbody>()->freezesRotation = true;
        // An input of length 0.2 still has to reach the full speed of 5, as these movers use only
        // its direction.
        body.movement()->SetInput(kRight * 0.2f);
        StepSeconds(1);
        EXPECT_NEAR(SpeedOf(body), 5, 0.01f) << mover;
        EXPECT_GT(PositionOf(body).x, 4) << mover;
        body.movement()->AllowMovement(false);
        Step(3);
        EXPECT_NEAR(SpeedOf(body), speedWhenBanned, 0.01f) << mover;
    }
}

TEST_F(Movement, AWalkerReportsOnEachWalkExactlyOnce) {
    const Entity& helper = PlaceWalker({3, 0, 3});
    AIMovementEM& mover = *helper.movement().As<AIMovementEM>();
    std::vector<bool> results;
    const Callback<bool> note(helper, [&](bool hasArrived) { results.push_back(hasArrived); });

    mover.SetDestination(Vec3(-9, 0, 3), 0.2f, note);
    Step(5);
    // Replaces the first walk, which reports false. The new goal lies behind the wall, so the
    // helper has to go round it, and the 15 s leave time for that.
    mover.SetDestination(Vec3(3, 0, -9), 0.2f, note);
    StepSeconds(15);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_LT(glm::distance(Flatten(PositionOf(helper)), Vec3(3, 0, -9)), 0.25f);

    results.clear();
    // Three walks, three failures: the island cannot be reached, the ban cuts off the second walk,
    // and the third is refused because the ban still holds.
    mover.SetDestination(Vec3(40, 0, 0), 0.2f, note);
    Step(2);
    mover.SetDestination(Vec3(9, 0, -9), 0.2f, note);
    mover.AllowMovement(false);
    mover.SetDestination(Vec3(9, 0, -9), 0.2f, note);
    EXPECT_THAT(results, ElementsAre(false, false, false));

    // The ban has to be lifted before Follow, or the helper would not be free to set off.
    mover.AllowMovement(true);
    Teleport(Player(), {3, 0, -15});
    mover.Follow(Player().GetTransform(), 1);
    WalkTo({9, 0, -15});
    StepSeconds(3);
    EXPECT_EQ(mover.state(), AIMovementEM::State::Following);
    EXPECT_NEAR(glm::distance(PositionOf(helper), PositionOf(Player())), 1, 0.2f);
}

TEST_F(Movement, AWalkerWithNoTopSpeedKeepsItsStackUpright) {
    Entity& helper = PlaceWalker({3, 0, 3});
    // Anything that divides by the top speed would now give NaN or infinity. EXPECT_NEAR fails on
    // both, so the check below catches it as well as a leaning stack.
    helper.GetComponent<NavigationAgent>()->speed = 0;
    Give(helper, CurrencyType::Wheat, 2);
    EXPECT_NEAR(helper.Stack()->Items().back().currencyModel->GetTransform().Position().x, 3, 0.01f);
}

TEST_F(Movement, AnActorFacesItsCustomTargetElseItsWayElseItsRestingDirection) {
    const Entity& body = PlaceBody({3, 0, 3}, "TransformMovementEM, Rigidbody: {isKinematic: true}, "
                                              "ForwardMoverDefaultRotEM: {m_defaultRot: [0, 0, -1]}");
    const auto degreesOff = [&](Vec3 direction) {
        StepSeconds(1);
        return Angle(body.GetTransform().Forward(), direction);
    };
    EXPECT_LT(degreesOff(-kForward), 1) << "An about-turn finds a side to go round by.";
    body.movement()->SetInput(kRight);
    EXPECT_LT(degreesOff(kRight), 1);
    // The target is 9 up and to the left while the input still points right. The actor must turn
    // against his own way, and the bound of 1 degree also rules out tilting up towards the target.
    body.forwardMover()->customTarget = Place("position: [-20, 9, 3]").GetTransform();
    EXPECT_LT(degreesOff(-kRight), 1);
    body.forwardMover()->customTarget = nullptr;
    body.movement()->SetInput({});
    EXPECT_LT(degreesOff(-kForward), 1);
}

TEST_F(Movement, LadenActorsOnTheMoveAllocateNothing) {
    Entity& helper = PlaceWalker({-9, 0, 3});
    Give(helper, CurrencyType::Wheat, 5);
    Give(Player(), CurrencyType::Wheat, 5);
    helper.movement().As<AIMovementEM>()->Follow(Player().GetTransform(), 1);
    // Counting starts when the counter is made, so it is created only after 3 s, when the stacks
    // and the following have settled. Steering for 5 s leaves 2 s that are counted and guarantees
    // that the counter exists when it is read.
    std::optional<AllocationCounter> allocations;
    Tween::DelayedCall(helper, 3, [&] { allocations.emplace(); });
    Steer(kRight, 5);
    EXPECT_EQ(allocations->Count(), 0U);
}

} // namespace
} // namespace Zorvik
