/*
 * Ticks small behaviour trees written as text and compares what their nodes did with an equally
 * short story. Scripted leaves give prepared answers and leave letters on a shared trace;
 * SpawnTree builds a tree that rests until it is ticked, and Tick advances a frame, ticks it and
 * adds the result to the trace. Other tests let a live runner do the ticking, or look at the
 * blackboard, the log, loading mistakes and memory allocations.
 */
#include "app/Game.h"
#include "characters/trees/BehaviourTreeRunner.h"
#include "support/EngineTest.h"
#include "world/entities/Entity.h"

namespace Zorvik {
namespace {

using State = Node::State;

/// A leaf that answers by a script: "a:RS" is named a, runs for a tick, and succeeds from then on. It writes its name
/// on the trace when it is ticked, in upper case at the start of a run, and then a dot if that run ends.
class ScriptedNode final : public ActionNode {
public:
    void Describe(Fields& fields) override { fields("script", m_script); }

    // Shared by all scripted leaves, so the letters show the order across a whole tree. It has to
    // be taken after each tick, or letters would run into the next one's.
    static inline Static<std::string> trace;

protected:
    void OnStop() override { *trace += '.'; }
    State OnUpdate() override {
        *trace += std::exchange(m_isFresh, false) ? char(std::toupper(m_script[0])) : m_script[0];
        // The last answer repeats for good. For "a:RS" the index goes 2, 3 and then stays at 3,
        // which gives R, S, S and so on.
        const char answer = m_script[std::min(m_next++, m_script.size() - 1)];
        return answer == 'R' ? State::Running : ResultOf(answer == 'S');
    }
    // A new run marks the leaf as fresh but does not rewind the script, so a script goes on across
    // runs.
    void OnStart() override { m_isFresh = true; }

private:
    std::string m_script;
    // Skips the name and the colon.
    size_t m_next = 2;
    bool m_isFresh = false;
};

class Trees : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { AssembleGame(options); }
    // Lets the text of a tree name the scripted leaf like any other node.
    void RegisterTypes(TypeRegistry& types) override { types.Add<ScriptedNode>(); }

    /// In `root`, <a:RS> stands for a ScriptedNode.
    BehaviourTreeRunner& SpawnRunner(std::string root, std::string_view datas = "{}") {
        // Turns "<a:F>" into "{ScriptedNode: 'a:F'}". The closing bracket is replaced first, since
        // the longer text at the front would shift its position.
        for (size_t at = root.find('<'); at != std::string::npos; at = root.find('<')) {
            root.replace(root.find('>', at), 1, "'}");
            root.replace(at, 1, "{ScriptedNode: '");
        }
        // The position and the two layers are what the test of the generic leaves expects to find.
        return *Spawn<BehaviourTreeRunner>(
            fmt::format("{{position: [1, 2, 3], components: [Entity: {{layer: [Worker, CowWorker]}}, "
                        "BehaviourTreeRunner: {{m_tree: {{rootNode: {}, datas: {}}}}}]}}",
                        root, datas));
    }

    /// A tree that only the test ticks.
    BehaviourTree& SpawnTree(const std::string& root, std::string_view datas = "{}") {
        BehaviourTreeRunner& runner = SpawnRunner(root, datas);
        // With the runner disabled, the frames that Tick steps do not tick the tree a second time.
        runner.SetEnabled(false);
        return *runner.tree();
    }

    /// For each tick, one a frame: what the leaves traced, then the first letter of the result.
    std::string Tick(BehaviourTree& tree, int ticks) {
        std::vector<std::string> story;
        for (int i = 0; i < ticks; ++i) {
            // The frame comes first, so that time passes between ticks for the nodes that wait.
            Step();
            // ForceUpdate starts a finished tree again, where Update would merely repeat its last
            // result.
            const State result = tree.ForceUpdate();
            story.push_back(TakeTrace() + '=' + EnumName(result)[0]);
        }
        return fmt::format("{}", fmt::join(story, " "));
    }

    static std::string TakeTrace() { return std::exchange(*ScriptedNode::trace, ""); }
};

// In "A.B=R b.=S A.B.=S" the selector's first tick sees a fail and b start; the second goes
// straight on with b, and the third is a new run. A reactive node asks its first child again each
// time. The star sequence resumes at the child that failed, hence "B.=S" after "A.B.=F".
TEST_F(Trees, ControlNodesTickTheRightChildrenAndCombineTheirResults) {
    // An aborted leaf writes no dot; the capital at its next tick shows that it began anew. The
    // last two rows differ in this: an abort passes through InvertNode and SequenceNode, so B and
    // C restart, while the leaf of a subtree carries on as a small b. Where a delay is 0.05, three
    // frames reach it and two do not. A delay of 0 still holds the result back by one tick.
    const std::pair<const char*, std::string> cases[] = {
        {"{SelectorNode: []}", "=F"},
        {"{ReactiveSelectorNode: []}", "=F"},
        {"{SequenceNode: []}", "=S"},
        {"{SequenceStarNode: []}", "=S"},
        {"{ReactiveSequenceNode: []}", "=S"},
        {"{ParallelNode: []}", "=S"},
        {"{SelectorNode: [<a:F>, <b:RS>, <c:S>]}", "A.B=R b.=S A.B.=S"},
        {"{SequenceNode: [<a:S>, <b:RFS>, <c:S>]}", "A.B=R b.=F A.B.C.=S"},
        {"{SequenceStarNode: [<a:S>, <b:FS>]}", "A.B.=F B.=S A.B.=S"},
        {"{ReactiveSequenceNode: [<a:SFS>, <b:R>]}", "A.B=R A.=F A.B=R"},
        {"{ReactiveSequenceNode: [<a:SRS>, <b:R>]}", "A.B=R A=R a.b=R"},
        {"{ReactiveSelectorNode: [<a:FSF>, <b:R>]}", "A.B=R A.=S A.B=R"},
        {"{ParallelNode: [<a:S>, <b:RS>]}", "A.B=R b.=S A.B.=S"},
        {"{ParallelNode: [<a:R>, <b:F>, <c:S>]}", "AB.=F AB.=F"},
        {"{InvertNode: <a:RSF>}", "A=R a.=F A.=S"},
        {"{ForceSuccessNode: <a:RF>}", "A=R a.=S"},
        {"{ForceFailureNode: <a:RS>}", "A=R a.=F"},
        {"{ReplaceStateNode: {child: <a:R>, stateOnRunning: Success}}", "A=S A=S"},
        {"{ReplaceStateNode: {child: <a:SF>, stateOnSuccess: Running, stateOnFailure: Success}}", "A.=R A.=S"},
        {"{RepeatNode: <a:SRSF>}", "A.=R A=R a.=R A.=F"},
        {"{RepeatNode: {child: <a:S>, m_repeatForever: false, m_repeatAmount: 3}}", "A.=R A.=R A.=S A.=S"},
        {"{RetryNode: <a:FFS>}", "A.=R A.=R A.=S"},
        {"{RetryNode: {child: <a:F>, m_retryForever: false, m_retryAmount: 2}}", "A.=R A.=F A.=R A.=F"},
        {"{DelayResultNode: {child: <a:RF>, delay: 0}}", "A=R a.=R =F A.=R"},
        {"{DelayResultNode: {child: <a:S>, delay: 0.05}}", "A.=R =R =R =S"},
        {"{WaitNode: 0}", "=S"},
        {"{WaitNode: 0.05}", "=R =R =R =S =R"},
        {"{SubTreeNode: {m_behaviourTree: {rootNode: <a:RSF>}}}", "A=R a.=S A.=F"},
        {"{ReactiveSequenceNode: [<a:SFS>, SubTreeNode: {m_behaviourTree: {rootNode: <b:R>}}]}", "A.B=R A.=F A.b=R"},
        {"{ReactiveSequenceNode: [<a:SFS>, InvertNode: {SequenceNode: [<b:S>, <c:R>]}]}", "A.B.C=R A.=F A.B.C=R"},
    };
    // A story has one "=" for each tick, so counting them tells how many ticks to run.
    for (const auto& [root, story] : cases)
        EXPECT_EQ(Tick(SpawnTree(root), int(std::ranges::count(story, '='))), story) << root;
}

TEST_F(Trees, ARandomNodeKeepsItsChildForARunAndDrawsAgainForTheNext) {
    // The delay stretches each child's run to two ticks, so a node that drew again in mid-run
    // would give a mixed story such as "A.=R B.=R".
    BehaviourTree& tree = SpawnTree("{RandomNode: [DelayResultNode: {child: <a:S>, delay: 0}, "
                                    "DelayResultNode: {child: <b:F>, delay: 0}]}");
    OrderedSet<std::string> runs;
    // The set folds equal stories together. With even odds, the chance that twenty runs miss one
    // of the two children is about one in 500,000.
    for (int i = 0; i < 20; ++i)
        runs.Add(Tick(tree, 2));
    EXPECT_THAT(std::vector(runs.begin(), runs.end()), testing::UnorderedElementsAre("A.=R =S", "B.=R =F"));
}

TEST_F(Trees, ARunnerPausesResumesAndRestartsAndAFinishedTreeRests) {
    // Leaf b answers Running four times before it succeeds. Three of these are used up before the
    // Stop, so the run after it needs two more ticks, "Bb.".
    BehaviourTreeRunner& runner = SpawnRunner("{SequenceNode: [<a:S>, <b:RRRRS>]}");
    const auto traceOf = [&](int frames) {
        Step(frames);
        return TakeTrace();
    };
    EXPECT_EQ(traceOf(1), "A.B");
    runner.Pause();
    EXPECT_EQ(traceOf(2), "");
    // The small b shows that a pause, like disabling the runner further down, keeps the current
    // run, whereas Stop makes the next Play begin with a again.
    runner.Play();
    EXPECT_EQ(traceOf(1), "b");
    runner.SetEnabled(false);
    EXPECT_EQ(traceOf(2), "");
    runner.SetEnabled(true);
    EXPECT_EQ(traceOf(1), "b");
    runner.Stop();
    EXPECT_EQ(traceOf(2), "");
    runner.Play();
    EXPECT_EQ(traceOf(9), "A.Bb.");
    // A finished tree reports its result without ticking a leaf: the trace taken after the Restart
    // holds nothing but the new run.
    EXPECT_EQ(runner.tree()->Update(), State::Success);
    runner.Restart();
    EXPECT_EQ(traceOf(9), "A.B.");
}

TEST_F(Trees, CharactersOfOneTemplateShareNoVariableButASubtreeSharesItsCallers) {
    // The subtree has its own value for good, but its caller's must win. If Milk were used, the
    // node would see a known currency and leave it alone.
    AddFile("assets/choose.yaml", R"(
        type: BehaviourTree
        datas: {good: {DataCurrencyType: Milk}, spare: {DataInt: 7}}
        rootNode: {SetCurrencyTypeIfUnknownNode: {m_storeTo: $good, m_value: $wish}})");
    AddFile("assets/main.yaml", R"(
        type: BehaviourTree
        datas: {good: {DataCurrencyType: Unknown}}
        rootNode: {SubTreeNode: choose})");
    // The runtime variables include an integer that is also called good; it must not get in the
    // way of the currency of that name.
    AddFile("templates/hand.yaml", R"(
        components:
          - BehaviourTreeRunner:
              m_tree: main
              runtimeDatas: {wish: {DataCurrencyType: Egg}, good: {DataInt: 1}, me: {DataTransform: .}})");
    const auto hand = Content::Get().Load<BehaviourTreeRunner>("hand");
    const Ref<BehaviourTreeRunner> first = Instantiate(hand);
    Datas& datas = first->tree()->datas();
    // The wish is changed in the first character before the second is made. If the two shared
    // their variables, the second would also end up with wheat.
    datas.GetDataVariable<DataCurrencyType>("wish")->SetValue(CurrencyType::Wheat);
    Step();
    const Ref<BehaviourTreeRunner> second = Instantiate(hand);
    Step();

    EXPECT_EQ(datas.GetData<CurrencyType>("good"), CurrencyType::Wheat);
    EXPECT_EQ(second->tree()->datas().GetData<CurrencyType>("good"), CurrencyType::Egg);
    // A variable that only the subtree declares is added to the caller's blackboard. The dot in
    // the template must mean the new character's own transform.
    EXPECT_EQ(datas.GetData<int>("spare"), 7);
    EXPECT_EQ(datas.GetData<Ref<Transform>>("me"), &first->GetTransform());
}

TEST_F(Trees, GenericLeavesReadAndWriteTheBlackboard) {
    struct Case {
        const char* leaves;
        State result;
        /// What is then under the key x.
        const char* x;
    };
    // Each tree starts with x = 1, so "1" means that x was left alone. Clearing a missing key
    // succeeds, as the doubled ClearVariableNode shows. The entity has the layers Worker and
    // CowWorker: asking for Worker and Player fails by default, where all are needed, and succeeds
    // with HasAtLeastOne. A multiplier of 0 removes the random part and leaves the position given
    // by SpawnRunner.
    const Case cases[] = {
        {"SetBoolNode: {m_storeTo: $x, m_value: true}", State::Success, "true"},
        {"SetCurrencyTypeNode: {m_storeTo: $x, m_value: $good}", State::Success, "Egg"},
        {"VariableExistsNode: $x, ClearVariableNode: $x, ClearVariableNode: $x", State::Success, "absent"},
        {"ClearVariableNode: $good, VariableExistsNode: $good", State::Failure, "1"},
        {"SetCurrencyTypeIfUnknownNode: {m_storeTo: $good, m_value: Milk, m_alwaysSuccess: false}", State::Failure,
         "1"},
        {"RandomVectorNode: {m_offsetVector: [4, 5, 6], m_saveToVector: $x}, FlattenVectorNode: $x", State::Success,
         "[4, 0, 6]"},
        {"FetchTransformNode: $me, RandomVectorAroundTransformNode: {m_transform: $me, m_storeVectorTo: $x, "
         "m_multiplyBy: 0}",
         State::Success, "[1, 2, 3]"},
        {"FetchEntityNode, EntityHasLayerNode: [Worker, Player]", State::Failure, "1"},
        {"FetchEntityNode, EntityHasLayerNode: {m_layerToCheck: [Worker, Player], m_validationMethod: HasAtLeastOne}",
         State::Success, "1"},
        {"FetchEntityNode, GetClosestEntityNode: $x", State::Failure, "1"},
        {"FetchEntityNode, StoreWorkerSpawnPosNode: $x", State::Failure, "1"},
        {"FetchEntityNode, IsEntityInventoryFullNode, EntityInventoryContainsNode: Egg", State::Failure, "1"},
    };
    for (const auto& [leaves, result, x] : cases) {
        BehaviourTree& tree = SpawnTree(fmt::format("{{SequenceNode: [{}]}}", leaves),
                                        "{x: {DataInt: 1}, good: {DataCurrencyType: Egg}}");
        EXPECT_EQ(tree.Update(), result) << leaves;
        EXPECT_EQ(tree.datas().HasData("x") ? tree.datas().GetDataVariable("x").ToString() : "absent", x) << leaves;
    }
}

TEST_F(Trees, LogNodesAndAMissingKeyAreReportedInTheLog) {
    // The variable nobody exists but holds no entity, which is a warning. WaitNode is pointed at a
    // currency, a kind it cannot read, which is an error. This runner stays enabled, so the step
    // below ticks it.
    SpawnRunner("{SequenceNode: [LogNode: {m_message: Moo, m_logType: Error}, LogVariableNode: $good, "
                "LogVariableNode: $nobody, WaitNode: $good]}",
                "{good: {DataCurrencyType: Egg}, nobody: {DataEntity: }}");
    Step();
    EXPECT_EQ(TakeErrors("Moo"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Egg"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Trying to log null value"), 1);
    EXPECT_EQ(TakeErrors("no 'good' of the kind that WaitNode reads"), 1);
}

TEST_F(Trees, MistakesInATreeAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"rootNode: InvertNode", "bad.yaml:2: the required field 'child' is missing"},
        {"rootNode: {WaitNode: {seconds: 2}}", "bad.yaml:2: unknown field 'seconds'"},
        {"rootNode:\n  SequenceNode:\n    - Entity", "bad.yaml:4: Entity is not a Node"},
        {"rootNode: {ClearVariableNode: task}", "bad.yaml:2: expected a blackboard key"},
        {"rootNode: WaitNode\ndatas: {x: {DataCow: 1}}", "bad.yaml:3: unknown kind of variable 'DataCow'"},
    };
    for (const auto& [text, mistake] : cases) {
        AddFile("assets/bad.yaml", fmt::format("type: BehaviourTree\n{}", text));
        Content::Get().Load<BehaviourTree>("bad");
        EXPECT_EQ(TakeErrors(mistake), 1) << text;
    }
}

TEST_F(Trees, ATickAllocatesNothingOutsideItsLeaves) {
    // The long key would make any copy of it into a string allocate. The inverted wait fails, so
    // the selector goes on to the subtree and the random node inside it is ticked as well.
    BehaviourTree& tree = SpawnTree(
        "{RepeatNode: {ReactiveSequenceNode: [VariableExistsNode: $a_key_too_long_for_a_short_string, ParallelNode: ["
        "WaitNode: $a_key_too_long_for_a_short_string, SelectorNode: [InvertNode: {WaitNode: 0}, "
        "SubTreeNode: {m_behaviourTree: {rootNode: {RandomNode: [WaitNode: 0]}}}]]]}}",
        "{a_key_too_long_for_a_short_string: {DataFloat: 0}}");
    // The first tick may allocate what the nodes then keep, so it happens before the counting
    // starts. RepeatNode answers Running each time, so the ticks that follow start the children
    // again.
    tree.Update();
    const AllocationCounter allocations;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(tree.Update(), State::Running);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace Zorvik
