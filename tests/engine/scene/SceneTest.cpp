/*
 * Runs scenes of Probe components frame by frame and compares the hooks they log with the expected
 * order. Probe writes each hook into `s_calls` and then runs `onHook`, through which a test
 * destroys, deactivates or throws at an exact moment. TakeCalls empties the log, so each check
 * sees only what happened since the one before. Other tests cover references, transforms, scene
 * loading, a restart and the allocations of a quiet frame.
 */
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Static<std::vector<std::string>> s_calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(*s_calls, {});
}

/// Records its hooks, and does something in one of them.
class Probe : public Component {
public:
    // Makes `other` readable from scene text and lets a copied object point it at the copied
    // parts.
    void Describe(Fields& fields) override { fields("other", other); }

    Ref<Probe> other;
    std::function<void(std::string_view hook)> onHook;

private:
    // Logs before it calls `onHook`, so a hook is on record even when the callback throws.
    void Record(std::string_view hook) {
        s_calls->push_back(fmt::format("{} {}", Name(), hook));
        if (onHook)
            onHook(hook);
    }
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnPhysicsStep() override { Record("physics"); }
    void OnUpdate() override { Record("update"); }
    void OnLateUpdate() override { Record("late"); }
    // Tells the two ways of being disabled apart: `disable` when the component alone is switched
    // off, `disable inactive` when its object is inactive by then, as it also is during
    // destruction.
    void OnDisable() override { Record(GetObject().IsActiveInHierarchy() ? "disable" : "disable inactive"); }
    void OnDestroy() override { Record("destroy"); }
    void OnApplicationQuit() override { Record("quit"); }
};

class SceneTest : public EngineTest {
protected:
    // Scene text names components by type, so Probe has to be registered before a test spawns one.
    void RegisterTypes(TypeRegistry& types) override { types.Add<Probe>(); }

    // Returns A's probe. The two point at each other, A down to its child B and B up to its
    // parent.
    Ref<Probe> SpawnPair() {
        return Spawn<Probe>(R"(
            name: A
            components: [Probe: {other: ./B}]
            children: [{name: B, components: [Probe: {other: ..}]}]
        )");
    }
};

TEST_F(SceneTest, HooksRunInTheOrderOfAFrame) {
    // Sets the physics step to a sixtieth of a second, so that the one frame below holds exactly
    // one.
    Time::SetPhysicsDelta(1.0f / 60);
    const Ref<Probe> probe = Spawn<Probe>("{name: A, components: [Probe]}");
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable"));

    const auto record = [](const char* text) { return [text] { s_calls->push_back(text); }; };
    // Takes what it needs as parameters, because a coroutine copies those into its own frame but
    // leaves a lambda's captures behind in the lambda.
    const auto waitFor = [](Wait wait, const char* text) -> Routine {
        co_await wait;
        s_calls->push_back(text);
    };
    // These waits and the phases below are added out of order on purpose: the end of the frame
    // comes first here and draw before input. The expected list can then only come from the frame
    // itself.
    probe->StartRoutine(waitFor(EndOfFrame(), "end of frame"));
    probe->StartRoutine(waitFor(NextFrame(), "routine"));
    probe->StartRoutine(waitFor(NextPhysicsStep(), "physics routine"));
    Tween::DelayedCall(probe, 0, record("tween"));
    for (const auto& [phase, name] : {std::pair{FramePhase::Draw, "draw"},
                                      {FramePhase::Input, "input"},
                                      {FramePhase::Physics, "simulate"},
                                      {FramePhase::Animation, "animation"}})
        m_engine->On(phase).Add(probe, record(name));
    // Destroys the object in the middle of its frame. The late update and the tween still run, and
    // the disable and destroy hooks come after the end of the frame.
    probe->onHook = [probe](std::string_view hook) {
        if (hook == "update")
            probe->DestroyObject();
    };
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("input", "A start", "A physics", "simulate", "physics routine", "A update", "routine",
                            "tween", "animation", "A late", "draw", "end of frame", "A disable inactive", "A destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, TheThreeSwitchesAreSeparate) {
    // The switches are the parent's, the object's own and the component's. Here the first and the
    // last are off, so not even the create hook runs, although A itself counts as active.
    SceneObject& root = Spawn("{name: R, active: false, children: [{name: A, components: [Probe: {enabled: false}]}]}");
    const Ref<Probe> probe = Find<Probe>();
    EXPECT_TRUE(probe->GetObject().IsActive());
    EXPECT_THAT(TakeCalls(), IsEmpty());

    root.SetActive(true);
    Step();
    // Creation needs an active object but not an enabled component.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create"));
    probe->SetEnabled(true);
    root.SetActive(false);
    Step();
    // There is no start, because the parent is switched off again before a frame begins.
    EXPECT_THAT(TakeCalls(), ElementsAre("A enable", "A disable inactive"));

    // Leaving the inactive parent makes A active again. Switching the component off and on within
    // one frame must still leave it with one update, not two.
    probe->GetTransform().SetParent(nullptr);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_EQ(std::ranges::count(TakeCalls(), "A update"), 1);
}

TEST_F(SceneTest, AnObjectMayDeactivateItselfWhileItIsCreated) {
    SceneObject& root =
        Spawn("{name: A, active: false, components: [Probe], children: [{name: B, components: [Probe]}]}");
    // Switches the tree off inside A's create hook, before A is enabled and before B is reached,
    // so neither of those may follow.
    Find<Probe>("A")->onHook = [&root](std::string_view) { root.SetActive(false); };
    root.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A create"));
}

TEST_F(SceneTest, EveryDestroyHookRunsBeforeAnyMemoryGoes) {
    const Ref<Probe> a = SpawnPair();
    const Ref<Probe> b = a->other;
    const Ref<Probe> bystander = Spawn<Probe>("{name: C, components: [Probe]}");
    // Reads A by way of B while both are being destroyed, which works only if no memory is freed
    // until the last destroy hook has run. The bystander is added to the destruction while it is
    // under way.
    b->onHook = [=](std::string_view hook) {
        if (hook == "destroy" && b->other->Name() == "A")
            bystander->DestroyObject();
    };
    // A Ref keeps its identity as a key after its object is gone: the dead `b` still finds its 2,
    // and a newly spawned probe never matches a dead key.
    OrderedMap<Ref<Probe>, int> scores{{a, 1}, {b, 2}};

    a->DestroyObject(0.5f);
    // Stops just short of the delay of 0.5, which the next 0.1 then passes.
    StepSeconds(0.45);
    EXPECT_TRUE(a);
    StepSeconds(0.1);
    EXPECT_FALSE(a || b || bystander);
    EXPECT_EQ(World::Get().ObjectCount(), 0);
    EXPECT_EQ(scores.At(b), 2);
    EXPECT_FALSE(scores.Contains(SpawnPair()));
    // Using a dead Ref throws instead of reading freed memory.
    EXPECT_THROW(a->Name(), std::runtime_error);
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    const Ref<Probe> a = SpawnPair();
    a->other->onHook = [](std::string_view hook) {
        // An empty Ref throws when used, which makes this the failing update.
        if (hook == "update")
            Ref<Probe>()->Name();
    };
    Step();
    EXPECT_EQ(TakeErrors("A/B (Probe)"), 1);
    // A late update for both shows that the exception cost B only the rest of that one hook.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"A late", "B late"}));
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndKeepsOutsideReferences) {
    const Ref<Probe> first = SpawnPair();
    const Ref<Probe> second = Instantiate(first, {1, 2, 3});
    EXPECT_NE(second->other, first->other);
    EXPECT_EQ(second->other->other, second);
    // B has no offset of its own, so it stands where the copied A was put.
    EXPECT_EQ(second->other->GetTransform().Position(), Vec3(1, 2, 3));
    // Only B is copied here. Its `other` lies outside the copy and so still means the first A.
    EXPECT_EQ(Instantiate(first->other)->other, first);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSiblingOrderIsSettable) {
    Transform& parent =
        Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Old}]}").GetTransform();
    Transform& child = Spawn("{name: New, position: [5, 0, 0]}").GetTransform();
    child.SetParent(parent);
    // The child is 4 away along the world's x axis. The parent's scale of 2 halves that, and its
    // quarter turn makes it the local z axis.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));

    // A scale of 0 can't be inverted. No local position reaches 9, 9, 9, so the child stays at the
    // parent's own position and gets no invalid numbers.
    parent.SetLocalScale(0);
    child.SetPosition({9, 9, 9});
    EXPECT_EQ(child.Position(), Vec3(1, 0, 0));

    child.SetAsFirstSibling();
    EXPECT_EQ(parent.Child(1).Name(), "Old");
    // The child is already below the parent, so this would close a circle. It is refused with an
    // error.
    parent.SetParent(child);
    EXPECT_EQ(TakeErrors("under itself"), 1);
}

TEST_F(SceneTest, ASceneLoadReplacesAllButWhatIsKept) {
    AddFile("project.yaml", "scenes: [First, Second]");
    AddFile("scenes/First.yaml", "children: [{name: Kept, components: [Probe]}, {name: Gone, components: [Probe]}]");
    // X refers to Y, which comes later in the file, so references can only be resolved once both
    // objects exist.
    AddFile("scenes/Second.yaml",
            "children: [{name: X, components: [Probe: {other: $Y}]}, {name: Y, components: [Probe]}]");
    ASSERT_TRUE(m_engine->Launch());
    FindObject("Kept").KeepAcrossScenes();

    // Spreads the load over frames: after one step it is under way, after the next it is done.
    const auto load = World::Get().LoadSceneOverFrames(1);
    load->onCompleted.AddStatic([] { s_calls->push_back("completed"); });
    Step();
    EXPECT_TRUE(load->progress > 0 && !load->isDone);
    Step();
    const std::vector<std::string> calls = TakeCalls();
    // Looks at the tail only, since the frames before it also log the ordinary hooks of Kept and
    // Gone. The old scene is destroyed before the new one is created, and the load reports
    // completion last.
    EXPECT_THAT(std::vector(calls.end() - 6, calls.end()),
                ElementsAre("Gone destroy", "X create", "X enable", "Y create", "Y enable", "completed"));
    EXPECT_EQ(World::Get().ActiveSceneIndex(), 1);
    EXPECT_EQ(Find<Probe>("X")->other, Find<Probe>("Y"));
    EXPECT_TRUE(World::Get().Find("Kept"));
}

TEST_F(SceneTest, TwoRunsInOneProcessShareNothing) {
    // Both are function statics and so outlive the restart as C++ objects. What Restart has to
    // bring back is their content.
    static Static<int> counter{7};
    static StaticEvent<> event;
    const Ref<Probe> probe = SpawnPair();
    const int firstRoll = Random::Range(0, 1 << 30);
    std::vector<std::string> lastHooks;
    // Collects into a local vector because `s_calls` is itself a Static, and the restart would
    // empty it.
    probe->onHook = [&](std::string_view hook) { lastHooks.emplace_back(hook); };
    counter = 8;
    event.AddStatic([] {});
    Time::SetScale(0);
    const Tween tween = Tween::Timer(probe, 9);

    Restart();
    EXPECT_THAT(lastHooks, ElementsAre("quit", "disable inactive", "destroy"));
    EXPECT_EQ(*counter, 7);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Random::Range(0, 1 << 30), firstRoll);
    // Spawns again before the check, so that an old Ref that matched a new object would be
    // noticed.
    SpawnPair();
    EXPECT_FALSE(probe || event.HasListeners() || tween.IsPlaying());
}

TEST_F(SceneTest, AnIdleFrameAllocatesNothing) {
    // Keeps an update, a routine with two kinds of wait, an event and an endless tween going, so
    // the quiet frame still has work to do.
    struct Busy : Component {
        Routine Loop() {
            while (true) {
                co_await NextFrame();
                co_await Until([this] { return ticks % 2 == 0; });
                onTick(ticks);
            }
        }
        void OnUpdate() override { ++ticks; }

        Event<int> onTick;
        int ticks = 0;
    };
    Busy& busy = SceneObject::Create("Busy").AddComponent<Busy>();
    busy.onTick.Add(busy, [] {});
    busy.StartRoutine(busy.Loop());
    Tween::Scale(busy.GetTransform(), 2.0f, 0.1f).SetLoops(Tween::kEndless, LoopType::Yoyo);
    // Lets the first frames make their one-time allocations before counting starts.
    Step(5);

    const AllocationCounter allocations;
    Step(60);
    EXPECT_EQ(allocations.Count(), 0u);
    // Without this, a counter stuck at 0 would pass the check above.
    SceneObject::Create("Proof that the counter counts");
    EXPECT_GT(allocations.Count(), 0u);
}

} // namespace
} // namespace Zorvik
