/*
 * Steps a test world frame by frame to check how interaction zones report actors to the component
 * beside them, how costs are paid off, how the registry hands out jobs, and how markings and
 * bubbles answer the player. A test places a zone with a Probe, lets an actor in, steps, and reads
 * what the Probe recorded. Frames are counted from the Probe's first entry, so the zone has to be
 * placed before the actor. Tests that loop over cases reuse one spot, so they destroy the actor
 * and step before the next case.
 */
#include "engine/ui/Graphic.h"
#include "support/WorldTest.h"
#include "world/entities/Inventories.h"
#include "world/interaction/ActorEM.h"
#include "world/interaction/CurrencyInteractionZone.h"
#include "world/interaction/InteractableManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kInside{10, 0, 0};
constexpr Vec3 kOutside{20, 0, 0};

/// Notes what its zone tells it.
class Probe : public AInteractable {
public:
    void OnActorZoneEnter(Entity&) override {
        calls += "enter ";
        // 0 stands for no entry yet, so only the first entry sets this. An actor who comes back is
        // still counted from the same origin.
        firstFrame = firstFrame ? firstFrame : Time::FrameCount();
    }
    void OnActorZoneExit(Entity&) override { calls += "exit "; }
    void OnActorInteractStart(InteractData&) override { calls += "start "; }
    void OnActorInteractEnd(InteractData&) override { calls += "end "; }
    void Interact(InteractData& data) override {
        calls += "interact ";
        frames.push_back(Time::FrameCount() - firstFrame + 1);
        served.push_back(data.entity);
        // Raised from inside the completion, so a listener can cancel the data or switch the zone
        // off while the zone is still at work.
        onInteract(data);
    }
    bool InteractPredicate(Entity& entity) override { return refused != &entity; }
    bool EntityInteractPrediction(Entity&) override { return isUseful; }

    std::string calls;
    /// Of each completion, where the frame in which the zone saw the first actor is 1.
    std::vector<int> frames;
    int firstFrame = 0;
    std::vector<Ref<Entity>> served;
    Ref<Entity> refused;
    bool isUseful = true;
    Event<InteractData&> onInteract;

protected:
    void OnStart() override { Init(); }
};

// Behaves like Probe but has a type_index of its own, which shows whether the registry looks zones
// up by exact type.
class OtherProbe : public Probe {};

class Zones : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        types.Add<Probe>();
        types.Add<OtherProbe>();
    }
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld();
        // One physics step in every frame, so that frames can be counted from the moment of entry.
        Time::SetPhysicsDelta(1.0f / 60);
    }

    // The kind goes into the text twice: as the zone the base is given, and as the key under which
    // that zone's fields are set. Doubled braces are how fmt writes a literal one.
    Probe& PlaceZone(std::string_view kind, std::string_view fields = {}, std::string_view probe = "Probe") {
        return *Place<Probe>(fmt::format("{{base: zones/area, with: {{zone: {0}, roles: [Worker], size: 4}}, "
                                         "position: [10, 0, 0], components: [{0}: {{{1}}}, {2}]}}",
                                         kind, fields, probe));
    }
    /// It is in the zone, and has had its first frame there, when this returns.
    Entity& Enter(std::string_view changes = "ActorEM") {
        // Forces and contacts do not push a kinematic body, so two actors can share the spot
        // without driving each other out of the zone.
        return *Place<Entity>(fmt::format(
            "{{base: characters/base/actor, position: [10, 0, 0], components: [Rigidbody: {{isKinematic: true}}, {}]}}",
            changes));
    }
};

// A frame is 1/60 s, so 0.1 s is 6 frames. A TimeInteractionZone completes on entry and then after
// each 6 frames: 1, 7, 13. With its starting progress at 0, the entry frame is the first of six:
// 6, 12. An actor speed of 3 cuts 0.2 s from 12 frames to 4: 1, 5, 9, 13. Twelve steps after entry
// end on frame 13, the last one listed.
TEST_F(Zones, EachKindCompletesOnItsOwnFrames) {
    const struct {
        std::string_view kind, fields, actor;
        std::vector<int> frames;
    } cases[] = {
        {"InteractionZone", "", "ActorEM", {}},
        {"EnterInteractionZone", "", "ActorEM", {1}},
        {"InteractionZoneStay", "", "ActorEM", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"TimeInteractionZone", "baseInteractionDuration: 0.1", "ActorEM", {1, 7, 13}},
        {"TimeInteractionZone", "baseInteractionDuration: 0.1, m_startInteractProgress: 0", "ActorEM", {6, 12}},
        {"TimeInteractionZone", "baseInteractionDuration: 0.2", "ActorEM: {m_baseInteractionSpeed: 3}", {1, 5, 9, 13}},
        {"SerializedTimeInteractionZone", "baseInteractionDuration: 0.1", "ActorEM", {6, 12}},
        {"InteractionZoneStay", "", "Entity: {layer: [Animal]}", {}},
    };
    for (const auto& [kind, fields, changes, frames] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", kind, fields, changes));
        const Probe& probe = PlaceZone(kind, fields);
        const Entity& actor = Enter(changes);
        Step(12);
        EXPECT_EQ(probe.frames, frames);
        probe.DestroyObject();
        actor.DestroyObject();
        Step();
    }
}

// The refusal takes up frame 5, and from frame 6 the actor needs six fresh frames, so he completes
// in 11. Leaving and entering again brings a completion at once, in 14.
TEST_F(Zones, AnInterruptedActorWaitsAWholeCycleButOneWhoComesBackDoesNot) {
    Probe& probe = PlaceZone("TimeInteractionZone", "baseInteractionDuration: 0.1");
    Entity& actor = Enter();
    // Added after the entry, so the completion of frame 1 leaves no "success " in the calls.
    actor.actor()->onInteractionSuccess.Add(probe, [&] { probe.calls += "success "; });
    EXPECT_THAT(actor.actor()->interactables, ElementsAre(&probe));
    Step(3);
    probe.refused = actor;
    Step();
    EXPECT_THAT(actor.actor()->interactables, IsEmpty());
    probe.refused = nullptr;
    Step(6);
    Teleport(actor, kOutside);
    EXPECT_THAT(actor.actor()->interactables, IsEmpty());
    // A cancelled completion still reaches the probe and still sends the end, but the actor's
    // onInteractionSuccess is not raised.
    probe.onInteract.Add(probe, [](InteractData& data) { data.cancel = true; });
    Teleport(actor, kInside);

    EXPECT_THAT(probe.frames, ElementsAre(1, 11, 14));
    EXPECT_EQ(probe.calls, "enter start interact end end start interact success end exit enter start interact end ");
}

TEST_F(Zones, ADurationOfZeroCompletesEvenWhileTimeStandsStill) {
    for (const std::string_view kind : {"TimeInteractionZone", "SerializedTimeInteractionZone"}) {
        const Probe& probe = PlaceZone(kind);
        const Entity& actor = Enter();
        // No time passes at this scale, so frames 2 and 3 can complete only because a duration of
        // zero is met without any.
        Time::SetScale(0);
        Step(2);
        Time::SetScale(1);
        Step();
        EXPECT_THAT(probe.frames, ElementsAre(1, 2, 3, 4)) << kind;
        actor.DestroyObject();
        Step();
    }
}

TEST_F(Zones, AnActorWithTwoCollidersEntersAndLeavesOnce) {
    const Probe& probe = PlaceZone("InteractionZone");
    // The sphere hangs 3 to the side. With the actor at 14, his middle is 4 away from the zone's,
    // but the sphere is at 11, only 1 away, and keeps him inside. The exit is due when the last
    // collider has left.
    Entity& actor = Enter("SphereCollider: {center: [-3, 1, 0]}");
    for (const float x : {11.5f, 14.0f}) {
        Teleport(actor, {x, 0, 0});
        EXPECT_EQ(probe.calls, "enter ");
    }
    Teleport(actor, kOutside);
    EXPECT_EQ(probe.calls, "enter exit ");
}

// The 0.2 s are 12 frames, counted from the first actor's entry. He leaves part way, and the
// second is served in frame 12 because the count goes on instead of starting again.
TEST_F(Zones, TheNextInLineCarriesOnWithASharedTimer) {
    const Probe& probe = PlaceZone("SerializedTimeInteractionZone", "baseInteractionDuration: 0.2");
    Entity& first = Enter();
    Entity& second = Enter();
    Step(4);
    Teleport(first, kOutside);
    Step(6);
    EXPECT_THAT(probe.frames, ElementsAre(12));
    EXPECT_THAT(probe.served, ElementsAre(&second));
}

TEST_F(Zones, AnActorDestroyedInsideHoldsNobodyUp) {
    for (const std::string_view kind :
         {"TimeInteractionZone", "SerializedTimeInteractionZone", "InteractionZoneStay"}) {
        Probe& probe = PlaceZone(kind);
        const Entity& first = Enter();
        Entity& second = Enter();
        first.DestroyObject();
        Step();
        // Forgets whoever was served up to now, so that the one frame that follows shows who is
        // served with the first actor gone.
        probe.served.clear();
        Step();
        EXPECT_THAT(probe.served, ElementsAre(&second)) << kind;
        probe.calls.clear();
        probe.SetObjectActive(false);
        EXPECT_EQ(probe.calls, "exit ") << kind;
        second.DestroyObject();
        Step();
    }
}

// The listener runs within Interact, so the exit is sent in the middle of the completion and the
// end that would normally follow it is left out.
TEST_F(Zones, AZoneSwitchedOffByItsOwnCompletionSendsNoEnd) {
    Probe& probe = PlaceZone("TimeInteractionZone");
    probe.onInteract.Add(probe, [&] { probe.SetObjectActive(false); });
    Enter();
    EXPECT_EQ(probe.calls, "enter start interact exit ");
}

// Payments begin in frame 6, once the 0.1 s are over, and come 3 frames apart. Currencies are paid
// side by side: 4 Wood and 6 Stone take 6 steps, not 10. A step takes no more than is held, so 30
// Wood towards 1000 leave 970. A currency paid off while another is still owed stays in the table
// as 0; a cost fully met leaves the table empty. A delay of 0.49 s is 29.4 frames, which puts the
// first step off by 30, to frame 36.
TEST_F(Zones, ACostIsPaidInSteps) {
    using enum CurrencyType;
    const struct {
        CurrencyTable cost, held;
        std::string_view fields;
        float delay;
        int steps, firstStepFrame;
        CurrencyTable left;
    } cases[] = {
        {{{Wood, 7}}, {{Wood, 100}}, "", 0, 7, 6, {}},
        {{{Wood, 1000}}, {{Wood, 2000}}, "", 0, 20, 6, {}},
        {{{Wood, 1000}}, {{Wood, 30}}, "", 0, 1, 6, {{Wood, 970}}},
        {{{Wood, 4}, {Stone, 6}}, {{Wood, 9}, {Stone, 9}}, "", 0, 6, 6, {}},
        {{{Wood, 100}, {Stone, 100}}, {{Wood, 100}}, "", 0, 10, 6, {{Wood, 0}, {Stone, 100}}},
        {{{Wood, 9}}, {{Wood, 9}}, "m_useCustomCurve: true, m_spendAmountOverTime: [[0, 3.9], [9, 9]]", 0, 3, 6, {}},
        {{{Wood, 1}}, {{Wood, 1}}, "", 0.49f, 1, 36, {}},
    };
    for (const auto& [cost, held, fields, delay, steps, firstStepFrame, left] : cases) {
        SCOPED_TRACE(fmt::format("{} steps {}", steps, fields));
        const Probe& probe =
            PlaceZone("CurrencyInteractionZone", fmt::format("baseInteractionDuration: 0.1, {}", fields));
        CurrencyInteractionZone& zone = *probe.interactionZone().As<CurrencyInteractionZone>();
        // The zone pays this shared table down in place, so the remainder can be read from it
        // afterwards.
        const SharedCosts owed = std::make_shared<CurrencyTable>(cost);
        zone.SetupCost(owed, delay);
        std::vector<int> stepFrames;
        zone.onCurrencySpent.Add(zone, [&] { stepFrames.push_back(Time::FrameCount() - probe.firstFrame + 1); });
        const Entity& actor = Enter();
        actor.inventory()->currencyInventory() = held;
        StepSeconds(2);

        // An ASSERT, because front() and back() below need at least one step to exist.
        ASSERT_EQ(std::ssize(stepFrames), steps);
        EXPECT_EQ(stepFrames.front(), firstStepFrame);
        EXPECT_EQ(stepFrames.back(), firstStepFrame + 3 * (steps - 1));
        EXPECT_EQ(*owed, left);
        EXPECT_EQ(probe.frames.size(), left.empty() ? 1U : 0U);
        for (const auto& [type, amount] : held)
            EXPECT_EQ(amount - actor.inventory()->GetCurrencyAmountOfType(type), cost.At(type) - left.ValueOr(type));
        probe.DestroyObject();
        actor.DestroyObject();
        Step();
    }
}

TEST_F(Zones, TheRegistrySpreadsHelpersOverTheJobsThatSuitThem) {
    const InteractableManager& registry = *InteractableManager::Instance();
    Entity& helper = PlaceWalker(kOutside);
    PlaceZone("InteractionZone", "m_entityLayer: [Player]");
    Probe& useless = PlaceZone("InteractionZone");
    useless.isUseful = false;
    Probe& plain = PlaceZone("InteractionZone");
    Probe& shared = PlaceZone("InteractionZone", "m_entityLayer: [Worker, CowWorker]");
    Probe& other = PlaceZone("InteractionZone", "", "OtherProbe");
    // The order is one of preference. No zone has exactly the type AInteractable, so the search
    // moves on to OtherProbe and stops there before it gets to Probe.
    const std::array<std::type_index, 3> types{typeid(AInteractable), typeid(OtherProbe), typeid(Probe)};

    // The first search for a type with no zones makes a static, which the C library may allocate to keep track of.
    registry.GetFirstAvailableTaskFromList(types, helper);
    // A random search starts at one of the four Probe zones and goes on to the first that suits.
    // With 400 tries at 3 in 4, the standard deviation is about 8.7, so a margin of 40 hardly ever
    // fails by chance.
    int plainCount = 0;
    const AllocationCounter allocations;
    for (int i = 0; i < 400; ++i) {
        const Ref<Probe> job = registry.GetRandomAvailableTask<Probe>(helper);
        ASSERT_TRUE(job == &plain || job == &shared);
        plainCount += job == &plain;
        ASSERT_EQ(registry.GetFirstAvailableTaskFromList(types, helper), &other);
        // The third argument is a layer the zone must accept, the fourth one it must not, so these
        // two calls tell shared and plain apart.
        ASSERT_EQ(registry.GetRandomAvailableTask(types[2], helper, EntityLayer::CowWorker, {}), &shared);
        ASSERT_EQ(registry.GetRandomAvailableTask(types[2], helper, {}, EntityLayer::CowWorker), &plain);
    }
    EXPECT_EQ(allocations.Count(), 0U);
    // Three of the four starts run into the first suitable job.
    EXPECT_NEAR(plainCount, 300, 40);

    EXPECT_EQ(registry.GetFirstAvailableTask(helper), &plain);
    plain.SetEnabled(false);
    shared.DestroyObject();
    Step();
    EXPECT_FALSE(registry.GetRandomAvailableTask<Probe>(helper));
    EXPECT_EQ(registry.GetRandomAvailableTaskFromList(types, helper), &other);
}

TEST_F(Zones, AMarkingAndABubbleAnswerThePlayerWhoWalksUp) {
    Place(R"(
        position: [6, 0, 0]
        children:
          - {base: zones/marking, with: {size: 2}}
          - {name: Bubble}
          - {base: zones/bubble_range, with: {bubble: ../Bubble}}
    )");
    // The group stands at x = 6. From 5 away the bubble is small; at 1.7 away it is full size
    // while the marking is still at rest; at 1 away the corners spread and the icon fades. The
    // last call checks that it all goes back.
    const auto expectAt = [&](float x, float bubble, float corners, float alpha) {
        WalkTo({x, 0, 0});
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(Find<Transform>("Bubble")->LocalScale().x, bubble) << x;
        const SceneObject& marking = FindObject("Marking");
        EXPECT_FLOAT_EQ(marking.FindDescendant("Corners")->GetTransform().LocalScale().x, corners) << x;
        EXPECT_FLOAT_EQ(marking.FindDescendant("Icon")->GetComponent<Graphic>()->color.a, alpha) << x;
    };
    expectAt(1, 0.6f, 1, 1);
    expectAt(4.3f, 1, 1, 1);
    expectAt(5, 1, 1.1f, 0.4f);
    expectAt(1, 0.6f, 1, 1);
}

} // namespace
} // namespace Zorvik
