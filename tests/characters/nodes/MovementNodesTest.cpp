/*
 * Sends a walker through the nodes that move him or make him do a job, and checks the resulting
 * state, his position and his mover. Run places a fresh walker with his own tree and remembers him
 * in m_runner; Walker, Mover, Progress and DistanceTo all speak of that latest one. Outcome lets
 * time pass until the tree has finished, while the tests step frames themselves when something
 * must happen on the way.
 */
#include "characters/nodes/AnimalNodes.h"
#include "characters/trees/BehaviourTreeRunner.h"
#include "engine/navigation/NavigationAgent.h"
#include "support/WorldTest.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/ActorEM.h"
#include "world/movement/AIMovementEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

using State = Node::State;

class MovementNodes : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld();
    }

    /// A walker at (5, 0, 0) who runs the nodes once, from the next frame on, with $player and $task set.
    void Run(std::string_view nodes, const Ref<AInteractable>& task = {}, std::string_view base = "walker") {
        // Playing on start is off so that the blackboard can be filled before the first tick.
        // FetchEntityNode comes first because the nodes after it need the walker's entity.
        m_runner = Place<BehaviourTreeRunner>(fmt::format(
            "{{base: characters/base/{}, position: [5, 0, 0], components: [Rigidbody: {{isKinematic: true}}, "
            "BehaviourTreeRunner: {{m_playOnStart: false, m_tree: {{rootNode: {{SequenceNode: [FetchEntityNode, "
            "{}]}}}}}}]}}",
            base, nodes));
        m_runner->tree()->datas().Store<DataTransform>("player", Player().GetTransform());
        m_runner->tree()->datas().Store<DataAInteractable>("task", task);
        m_runner->Play();
    }

    /// An input for eggs, 15 m from the walker.
    Ref<AInteractable> PlaceHopper(float secondsPerEgg = 0.1f) {
        // The duration is a parameter so that a test can make one cycle outlast the patience of a
        // job.
        return Place<AInteractable>(fmt::format(R"(
            base: zones/input
            with: {{roles: [Worker]}}
            position: [20, 0, 0]
            components:
              - TimeInteractionZone: {{baseInteractionDuration: {}, m_startInteractProgress: 0}}
              - CurrencyStockerInteractable: {{m_acceptedCurrencies: {{Egg: 1}}}})",
                                                secondsPerEgg));
    }

    /// Starts a DoTaskNode for a walker who carries two eggs.
    void RunDelivery(const Ref<AInteractable>& hopper) {
        // The walker exists only once Run has placed him, so the eggs come afterwards. The pause
        // keeps the job from starting with an empty stack, which would make it fail.
        Run("DoTaskNode: {m_reachDst: 0.3}", hopper);
        m_runner->Pause();
        Give(Walker(), CurrencyType::Egg, 2);
        m_runner->Play();
    }

    // If the tree does not finish in time, the expectation fails here and the caller gets Running.
    State Outcome() {
        EXPECT_TRUE(StepUntil([&] { return Progress() != State::Running; }));
        return Progress();
    }

    State Progress() const { return m_runner->tree()->treeState; }
    Entity& Walker() const { return *m_runner->GetComponent<Entity>(); }
    AIMovementEM& Mover() const { return *m_runner->GetComponent<AIMovementEM>(); }
    float DistanceTo(Vec3 point) const { return glm::distance(m_runner->GetTransform().Position(), point); }

    Ref<BehaviourTreeRunner> m_runner;
};

TEST_F(MovementNodes, WalksEndWithinReachAndAnAbortStopsThem) {
    Run("GoToPositionNode: {m_position: [5, 0, 8], m_reachDst: 0.2}");
    EXPECT_EQ(Outcome(), State::Success);
    EXPECT_LT(DistanceTo({5, 0, 8}), 0.3f);

    Run("GoToTransformPositionNode: $player");
    // The player moves after the walk has begun, so the walker must head for where the transform
    // is now and not for where it was at the start.
    Step(5);
    Teleport(Player(), {0, 0, -9});
    EXPECT_EQ(Outcome(), State::Success);
    EXPECT_LT(DistanceTo({0, 0, -9}), 1.1f);

    // Neither walk is over after five seconds; the point, for one, is about 32 m away. Stopping
    // the runner must also bring the mover to rest.
    for (const char* node : {"GoToPositionNode: [25, 0, 25]", "FollowTransformNode: $player"}) {
        Run(node);
        StepSeconds(5);
        EXPECT_EQ(Progress(), State::Running) << node;
        m_runner->Stop();
        EXPECT_EQ(Mover().state(), AIMovementEM::State::Idle) << node;
    }
}

TEST_F(MovementNodes, WithNoMoverOrNoEntityEveryOneFailsAtOnceAndCanBeAborted) {
    const Ref<AInteractable> hopper = PlaceHopper();
    // Each node runs twice on an "actor", which has no mover: once as it is, and once after the
    // fetched entity has been cleared again. The Stop at the end checks that a node which failed
    // at its start can still be aborted.
    for (const std::string node :
         {"GoToPositionNode: [0, 0, 0]", "GoToTransformPositionNode: $player", "GoToTaskPoint",
          "FollowTransformNode: $player", "StopMovingNode", "DoTaskNode", "RunAwayFromPlayerNode"}) {
        for (const std::string& nodes : {node, "ClearVariableNode: $entity, " + node}) {
            Run(nodes, hopper, "actor");
            Step();
            EXPECT_EQ(Progress(), State::Failure) << nodes;
            m_runner->Stop();
        }
    }
}

TEST_F(MovementNodes, AJobEndsWithTheFirstCycleOfItsOwnZone) {
    const Ref<AInteractable> other = PlaceHopper();
    other->GetTransform().SetPosition({-20, 0, 0});
    RunDelivery(PlaceHopper());
    StepSeconds(1);
    // Reports a success for another zone while the walker is still on his way; the job must ignore
    // it.
    Walker().actor()->SucceedInteraction(*other);
    EXPECT_EQ(Outcome(), State::Success);
    // One of the two eggs is left, so the job ended after a single cycle. It must then have taken
    // its listener off the actor.
    EXPECT_EQ(Walker().Stack()->size(), 1);
    EXPECT_FALSE(Walker().actor()->onInteractionSuccess.HasListeners());
}

TEST_F(MovementNodes, AJobTimesOutAfterFiveSecondsOfStandingHoweverLongTheWalk) {
    RunDelivery(PlaceHopper(60));
    // At 1.5 m/s the 15 m take about ten seconds, twice the time limit, so a clock that started
    // with the walk would fail the job before he arrives.
    Mover().Agent()->speed = 1.5f;
    // The mover is still idle until the tree has had its first tick; without this step the wait
    // below would end at once.
    Step();
    ASSERT_TRUE(StepUntil([&] { return Mover().state() == AIMovementEM::State::Idle; }));
    EXPECT_LT(DistanceTo({20, 0, 0}), 0.4f);
    const double arrival = Time::Now();
    EXPECT_EQ(Outcome(), State::Failure);
    EXPECT_NEAR(Time::Now() - arrival, 5, 0.1);
}

TEST_F(MovementNodes, AJobThatIsGoneOrMakesNoSenseAnyMoreFailsOnTheWay) {
    // The hopper is destroyed, switched off, or left without a delivery because the eggs are gone.
    // The last one asks for Walker when it is called and so empties the stack of the current
    // round's walker.
    const std::function<void(AInteractable&)> mishaps[] = {
        [](AInteractable& hopper) { hopper.DestroyObject(); },
        [](AInteractable& hopper) { hopper.SetObjectActive(false); },
        [&](AInteractable&) {
            while (Walker().Stack()->TakeAndRemoveLastCurrencyFromStack()) {
            }
        },
    };
    for (const auto& mishap : mishaps) {
        const Ref<AInteractable> hopper = PlaceHopper();
        RunDelivery(hopper);
        StepSeconds(1);
        ASSERT_EQ(Progress(), State::Running);
        mishap(*hopper);
        Step(2);
        EXPECT_EQ(Progress(), State::Failure);
        EXPECT_EQ(Mover().state(), AIMovementEM::State::Idle);
    }

    // No task is passed here. A selector fails only when all its children fail, so one check
    // covers the three nodes.
    Run("SelectorNode: [IsTaskAvailableNode, GoToTaskPoint, DoTaskNode]");
    Step();
    EXPECT_EQ(Progress(), State::Failure);
}

TEST_F(MovementNodes, AnAnimalFleesJustSlowerThanThePlayerUntilItIsFarEnough) {
    int flights = 0;
    RunAwayFromPlayerNode::onRunawayFromPlayerStart.Add(Player(), [&] { ++flights; });
    // The reactive sequence checks the distance again at every tick. Once the walker is 12 m away
    // the check fails and ends the flight, so Failure is the normal outcome here.
    Run("ReactiveSequenceNode: [DistanceCheckNode: {m_targetTransform: $player, m_distanceToCheck: 12}, "
        "RunAwayFromPlayerNode]");
    // Read before the first tick, because the flight changes the agent's speed and must restore it
    // afterwards.
    const float ownSpeed = Mover().Agent()->speed;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Mover().Agent()->speed, 0.9f * Player().movement()->GetMaxSpeed());

    EXPECT_EQ(Outcome(), State::Failure);
    // He starts 5 m out on the x axis and flees along it, so he stops near x = 12. The flight was
    // announced once, not at every tick.
    EXPECT_LT(DistanceTo({12, 0, 0}), 0.3f);
    EXPECT_EQ(Mover().Agent()->speed, ownSpeed);
    EXPECT_EQ(flights, 1);
}

} // namespace
} // namespace Zorvik
