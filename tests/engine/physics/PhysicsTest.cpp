/*
 * Checks bodies, triggers and queries against small scenes of known size. Pusher drives a body and
 * records where each physics step sees it, and TriggerLog turns trigger messages into lines that a
 * test takes and compares. Most tests spawn the island, a walker, a zone or visitors, let time
 * pass with Settle or StepSeconds, and then compare positions or log lines. Trigger messages come
 * out of physics steps, so a change has to be followed by some time before the log is read.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sets its body's velocity in each physics step, as a character does.
class Pusher : public Component {
public:
    Vec3 velocity;
    std::vector<Vec3> seenInSteps;

private:
    void OnPhysicsStep() override {
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        // Keeps the vertical speed, since writing zero there in each step would cancel gravity.
        body->SetVelocity({velocity.x, body->Velocity().y, velocity.z});
        // Recorded inside the step, where the transform must hold the simulated position and not
        // the interpolated one.
        seenInSteps.push_back(GetTransform().Position());
    }
};

class TriggerLog : public Component {
public:
    // Empties the log as well, so each check sees only what happened since the one before.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

    // Called after the line is written, so an enter is logged even when the callback switches this
    // object off.
    Callback<Collider&> onEnter;
    // Grows once per physics step for each collider inside, not once per body.
    int stayCount = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        m_lines.push_back("enter " + other.Name());
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stayCount; }
    void OnTriggerExit(Collider& other) override { m_lines.push_back("exit " + other.Name()); }

    std::vector<std::string> m_lines;
};

class PhysicsTest : public EngineTest {
protected:
    /// A square island that a river cuts in two, with a bridge at z = 0.
    void SpawnIsland() {
        // The river reaches to z = -30 and 30, beyond the shores at 20, and so divides the land
        // completely. It lies roughly between x = 4 and 7 with a bend near z = 0. The bridge spans
        // x = 3.5 to 8.5, and its top is level with the ground at y = 0.
        Spawn(R"(
            name: Island
            layer: Ground
            components:
              - GroundCollider:
                  outlines: [[[-20, -20], [20, -20], [20, 20], [-20, 20]]]
                  holes: [[[4, -30], [6, -30], [7, 0.3], [6, 30], [4, 30], [5, 0.7]]]
                  rounding: 4
            children:
              - {name: Bridge, position: [6, -0.25, 0], components: [BoxCollider: {size: [5, 0.5, 2]}]})");
    }

    Pusher& SpawnWalker(Vec3 velocity) {
        // The capsule's centre is at half its height, so the object's origin is at its feet and a
        // walker on the ground has y = 0.
        SceneObject& walker = Spawn(R"(
            name: Walker
            components:
              - Rigidbody: {freezesRotation: true, interpolates: true}
              - CapsuleCollider: {center: [0, 0.8, 0], radius: 0.3, height: 1.6})");
        return walker.AddComponent<Pusher>([&](Pusher& pusher) { pusher.velocity = velocity; });
    }

    /// A cube of two metres at x = 5.
    TriggerLog& SpawnZone() {
        return Spawn("{name: Zone, position: [5, 0, 0], components: [BoxCollider: {size: 2, isTrigger: true}]}")
            .AddComponent<TriggerLog>();
    }

    SceneObject& SpawnVisitor(std::string_view name, float x) {
        // The doubled braces are fmt's escape for the single ones that YAML needs.
        return Spawn(fmt::format("{{name: {}, position: [{}, 0, 0], components: [Rigidbody: {{isKinematic: true}}, "
                                 "SphereCollider: {{radius: 0.25}}]}}",
                                 name, x));
    }

    void Settle() { StepSeconds(0.1); }
};

TEST_F(PhysicsTest, ABodyCrossesEverySeamOfTheGroundAtItsFullSpeed) {
    SpawnIsland();
    // This line at z = 0.3 runs over the bridge and right across the river's corner at (7, 0.3),
    // where edges meet that a body could catch on.
    const Pusher& walker = SpawnWalker({6, 0, 0.3f});
    StepSeconds(2);

    const std::vector<Vec3>& track = walker.seenInSteps;
    ASSERT_GT(track.back().x, 10);
    for (size_t i = 1; i < track.size(); ++i) {
        ASSERT_NEAR(track[i].y, 0, 0.01f) << "at x = " << track[i].x;
        // Compared step by step, because a short snag at a seam would be lost in the average
        // speed.
        ASSERT_NEAR(track[i].x - track[i - 1].x, 6 * Time::PhysicsDelta(), 1e-3f) << "at x = " << track[i].x;
    }
}

TEST_F(PhysicsTest, AWallStopsABodyUntilItIsSwitchedOff) {
    SpawnIsland();
    const auto wall = Spawn<Collider>("{position: [-3, 1, 0], components: [BoxCollider: {size: [0.2, 2, 4]}]}");
    const Pusher& walker = SpawnWalker({-5, 0, 0});
    StepSeconds(4);
    // The wall's near face is at -2.9, and the capsule's radius of 0.3 keeps the centre at -2.6.
    EXPECT_NEAR(walker.GetTransform().Position().x, -2.6f, 0.05f);
    EXPECT_NEAR(walker.GetComponent<Rigidbody>()->Velocity().x, 0, 0.1f);

    wall->SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(walker.GetTransform().Position().x, -7);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsFloorGoes) {
    SpawnIsland();
    const Pusher& walker = SpawnWalker(Vec3(0));
    // On the bridge, above the river, so that nothing is left underneath once the bridge is gone.
    walker.GetTransform().SetPosition({6, 0, 0});
    StepSeconds(5);
    ASSERT_NEAR(walker.GetTransform().Position().y, 0, 0.01f);

    FindObject("Bridge").Destroy();
    StepSeconds(1);
    EXPECT_LT(walker.GetTransform().Position().y, -3);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyAndObeysAJump) {
    SpawnIsland();
    // Longer than a frame, so some frames pass without a physics step and only interpolation can
    // keep the motion even.
    Time::SetPhysicsDelta(0.04f);
    const Pusher& walker = SpawnWalker({0, 0, 3});
    Transform& transform = walker.GetTransform();
    StepSeconds(0.5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = transform.Position().z;
        Step();
        ASSERT_NEAR(transform.Position().z - before, 3 * Time::Delta(), 1e-3f);
    }
    const std::vector<Vec3>& track = walker.seenInSteps;
    for (size_t i = 1; i < track.size(); ++i)
        ASSERT_NEAR(track[i].z - track[i - 1].z, 3 * 0.04f, 1e-3f) << "a step must see the simulated position";

    // A jump must not be blended with the old position. In six frames at 3 m/s the walker covers
    // 0.3 m, so it has to stay within 0.5 m of the new place.
    transform.SetPosition({-10, 0, -10});
    transform.SetEuler({0, 90, 0});
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        ASSERT_LT(glm::distance(transform.Position(), Vec3(-10, 0, -10)), 0.5f);
        ASSERT_NEAR(transform.Euler().y, 90, 0.01f);
    }
    EXPECT_GT(transform.Position().z, -10);
}

TEST_F(PhysicsTest, RaysFindTheGroundInsideItsOutlineOnly) {
    SpawnIsland();
    const auto isGround = [](float x, float z) {
        // Layer 3 is Ground. The bridge names no layer but is found here too, so it takes that of
        // its parent. The ray runs from y = 1 down to -1.5.
        return Physics::Raycast({{x, 1, z}, -kUp}, 2.5f, LayerMask::Of(3)).has_value();
    };
    EXPECT_TRUE(isGround(6, 0)) << "bridge";
    EXPECT_FALSE(isGround(6, 1.1f)) << "river";
    EXPECT_FALSE(isGround(5.4f, 19.9f)) << "river mouth";
    EXPECT_TRUE(isGround(19.9f, 0)) << "shore";
    EXPECT_FALSE(isGround(20.1f, 0)) << "sea";
    // Inside the square, but about 4.9 m from (16, 16), the centre of a corner rounded by 4 m.
    EXPECT_FALSE(isGround(19.5f, 19.5f)) << "rounded corner";
    // Rays about 1 cm apart along three lines, to find gaps where pieces of the ground meet.
    for (int i = 0; i < 4000; ++i) {
        const float z = -19.9f + 0.00995f * float(i);
        ASSERT_TRUE(isGround(-15, z) && isGround(3.5f, z) && isGround(12, z)) << "a crack at z = " << z;
    }
}

TEST_F(PhysicsTest, ARayGivesTheNearestHitThatItIsAllowed) {
    Spawn("{name: Far, layer: Ground, position: [0, 0, 9], scale: 4, components: [BoxCollider]}");
    Spawn("{name: Near, position: [0, 0, 5], components: [SphereCollider]}");
    Spawn("{name: Zone, position: [0, 0, 2], components: [CapsuleCollider: {isTrigger: true}]}");
    // Closest of the four, but without any depth, and none of the rays may report it.
    Spawn("{name: Flat, position: [0, 0, 1], scale: [1, 1, 0], components: [BoxCollider]}");
    const struct {
        LayerMask layers;
        Triggers triggers;
        const char* name;
        // Distance to the near surface: Zone 2 - 0.5, Near 5 - 0.5, and Far 9 - 2 because its unit
        // cube is scaled by 4.
        float distance;
    } cases[] = {{LayerMask::All(), Triggers::Include, "Zone", 1.5f},
                 {LayerMask::All(), Triggers::Ignore, "Near", 4.5f},
                 {LayerMask::Of(3), Triggers::Include, "Far", 7}};
    for (const auto& [layers, triggers, name, distance] : cases) {
        const std::optional<RayHit> hit = Physics::Raycast({Vec3(0), kForward}, INFINITY, layers, triggers);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->Name(), name);
        EXPECT_NEAR(hit->distance, distance, 0.02f);
        // A ray that ends 0.1 m before the hit must find nothing.
        EXPECT_FALSE(Physics::Raycast({Vec3(0), kForward}, distance - 0.1f, layers, triggers)) << name;
    }
}

TEST_F(PhysicsTest, AnOverlapTestsShapesAndFillsNoMoreThanItsBuffer) {
    SpawnIsland();
    SpawnVisitor("First", 1.2f);
    // Its centre is 1.41 m away, so its surface stays 1.16 m off and outside the sphere, although
    // the boxes around the two overlap.
    SpawnVisitor("Corner", 0).GetTransform().SetPosition({1, 0, 1});
    SpawnVisitor("Second", 0);
    Settle();

    std::array<Ref<Collider>, 4> found;
    ASSERT_EQ(Physics::OverlapSphere(Vec3(0), 1, found, LayerMask::Of(0)), 2);
    EXPECT_EQ(found[0]->Name(), "First");
    EXPECT_EQ(found[1]->Name(), "Second");
    // Without a layer mask the ground counts as well.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1, found), 3);
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1, std::span(found).first(1)), 1);
    // This sphere hangs in the river between its banks, so the hole has to be respected.
    EXPECT_EQ(Physics::OverlapSphere({5.8f, 0, 8}, 0.3f, found), 0);
}

TEST_F(PhysicsTest, EachColliderOfABodyEntersAndLeavesByItself) {
    TriggerLog& zone = SpawnZone();
    // Stands inside the zone but has no body, so no message may come from it.
    Spawn("{name: Scenery, position: [5, 0, 0], components: [BoxCollider]}");
    SceneObject& cart = Spawn(R"(
        name: Cart
        components: [Rigidbody: {isKinematic: true}]
        children:
          - {name: Back, position: [-0.5, 0, 0], components: [SphereCollider: {radius: 0.2}]}
          - {name: Front, position: [0.5, 0, 0], components: [SphereCollider: {radius: 0.2, isTrigger: true}]})");
    TriggerLog& cartLog = cart.AddComponent<TriggerLog>();
    const auto driveTo = [&](float x) {
        cart.GetTransform().SetPosition({x, 0, 0});
        Settle();
        return zone.Take();
    };

    // Zone begins at x = 4. Front sits 0.5 m ahead of the cart with a radius of 0.2, so it reaches
    // 3.9 here and 4.1 at the next stop.
    EXPECT_THAT(driveTo(3.2f), IsEmpty());
    EXPECT_THAT(driveTo(3.4f), ElementsAre("enter Front"));
    // Front is now at 7, past the zone's end at 6, while Back is at 6 and straddles it.
    EXPECT_THAT(driveTo(6.5f), ElementsAre("exit Front", "enter Back"));
    EXPECT_THAT(driveTo(9), ElementsAre("exit Back"));
    // The cart hears of its children's contacts, one enter and one exit for each of the two
    // colliders.
    EXPECT_THAT(cartLog.Take(), ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
    EXPECT_THAT(driveTo(5), ElementsAre("enter Back", "enter Front"));

    zone.stayCount = 0;
    StepSeconds(1);
    // Two colliders are inside for one second, so each physics step adds 2.
    EXPECT_NEAR(zone.stayCount, 2 / Time::PhysicsDelta(), 2);
}

TEST_F(PhysicsTest, ATriggerThatIsSwitchedOnOrGrowsAroundASleepingBodySendsEnter) {
    SpawnIsland();
    TriggerLog& zone = SpawnZone();
    zone.GetTransform().SetPosition({0.8f, 0, 0});
    zone.SetObjectActive(false);
    SpawnWalker(Vec3(0));
    StepSeconds(4);

    for (int round = 0; round < 2; ++round) {
        zone.SetObjectActive(false);
        zone.SetObjectActive(true);
        Settle();
        // In the second round the walker was inside when the zone was switched off, and the zone
        // must not log an exit for that.
        EXPECT_THAT(zone.Take(), ElementsAre("enter Walker"));
    }
    zone.GetTransform().SetLocalScale(0);
    Settle();
    EXPECT_THAT(zone.Take(), ElementsAre("exit Walker"));
    // Growing from x = 0.8, the zone reaches the walker's side at 0.3 when it is half its size.
    // The walker itself does not move, so the zone's change has to be enough.
    Tween::Scale(zone.GetTransform(), Vec3(1), 0.5f);
    StepSeconds(1);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Walker"));
}

TEST_F(PhysicsTest, AVisitorThatIsSwitchedOffLeavesAndOneThatIsDestroyedIsForgotten) {
    TriggerLog& zone = SpawnZone();
    SceneObject& hidden = SpawnVisitor("Hidden", 5);
    SceneObject& doomed = SpawnVisitor("Doomed", 5);
    Settle();
    zone.Take();

    doomed.Destroy();
    hidden.SetActive(false);
    Settle();
    // Switching a visitor off gives an exit, while destroying one gives none.
    EXPECT_THAT(zone.Take(), ElementsAre("exit Hidden"));
    hidden.SetActive(true);
    Settle();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Hidden"));
}

TEST_F(PhysicsTest, WhatAnEnterSwitchesOffIsNotHeardOfAgain) {
    TriggerLog& zone = SpawnZone();
    SpawnVisitor("First", 5);
    SceneObject& second = SpawnVisitor("Second", 5);
    // Both visitors are inside from the start. The first enter switches Second off, so its own
    // pending enter has to be dropped.
    zone.onEnter = {zone, [&] { second.SetActive(false); }};
    Settle();
    EXPECT_THAT(zone.Take(), ElementsAre("enter First"));

    // Now the zone switches itself off at the first enter, so Third must go unreported.
    zone.onEnter = {zone, [&] { zone.SetObjectActive(false); }};
    second.SetActive(true);
    SpawnVisitor("Third", 5);
    Settle();
    EXPECT_THAT(zone.Take(), ElementsAre("enter Second"));
}

TEST_F(PhysicsTest, QueriesAndIdleStepsAllocateNothing) {
    SpawnIsland();
    SpawnZone();
    SpawnVisitor("Visitor", 5);
    // Gives buffers time to grow to their working size before the counting begins.
    StepSeconds(1);

    std::array<Ref<Collider>, 4> found;
    const AllocationCounter allocations;
    Physics::Raycast({kUp, -kUp}, 2);
    Physics::OverlapSphere({5, 0, 0}, 3, found);
    Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace Zorvik
