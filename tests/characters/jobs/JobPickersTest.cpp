/*
 * Puts single questions to the behaviour tree nodes that look for a job or test the state of
 * stations and stacks. Each question goes through Ask, which builds a throwaway tree around the
 * nodes, updates it once for a given walker and turns the outcome into a short word. The tests
 * then compare that word with a table, first in a world without stations and then among a bin, a
 * bakery and a counter.
 */
#include "characters/trees/BehaviourTreeRunner.h"
#include "core/economy/StructureInterfaces.h"
#include "support/WorldTest.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {
namespace {

class JobPickers : public WorldTest {
protected:
    /// Runs the nodes once for the walker. The answer is "no", "yes", or the station of the job that they stored.
    std::string Ask(Entity& walker, std::string_view nodes) {
        // The runner does not play by itself, so the single Update below is the tree's first tick.
        // The nodes are spliced into a sequence, so several can be chained with commas and all
        // must succeed.
        const Ref<BehaviourTree> tree =
            Spawn<BehaviourTreeRunner>(
                fmt::format("components: [BehaviourTreeRunner: {{m_playOnStart: false, m_tree: {{rootNode: "
                            "{{SequenceNode: [{}]}}}}}}]",
                            nodes))
                ->tree();
        // The nodes find their walker under this key, so it has to be stored before the update.
        tree->datas().Store<DataEntity>("entity", walker);
        // A tree that is still running counts as "no" too.
        if (tree->Update() != Node::State::Success)
            return "no";
        // A node told to store its find elsewhere, as with `m_storeTo: $other`, leaves "task"
        // unset and so answers "yes".
        if (!tree->datas().HasData("task"))
            return "yes";
        // The interactable may sit deep inside its station, so the search climbs to the ancestor
        // directly below "Objects", whose name the tests know. The station must therefore have
        // been placed under that root.
        Ref<Transform> station = tree->datas().GetData<Ref<AInteractable>>("task")->GetTransform();
        while (station->Parent()->Name() != "Objects")
            station = station->Parent();
        return station->Name();
    }
};

TEST_F(JobPickers, WithNoStationsNothingIsFoundAndEverythingCountsAsFull) {
    BootWorld();
    Entity& walker = PlaceWalker({});
    Give(walker, CurrencyType::Wheat, 1);
    // With no inputs to look at, "is full" holds, whereas the nodes in the second list, which must
    // find something, fail.
    for (const char* node :
         {"CheckInputIsFullNode: Wheat", "CheckPaddockInputIsFullNode: Wheat", "CheckDockInputIsFullNode"})
        EXPECT_EQ(Ask(walker, node), "yes") << node;
    for (const char* node : {"GetAvailableTaskNode", "GetFieldTaskNode", "GetTaskFromTypeNode: Trash",
                             "GetInputTaskForCurrencyNode: Wheat", "CheckInputHasCurrencyUnderThreshold: Wheat",
                             "IsCurrencySmallerAmountInInputNode: Wheat", "SellingPointIsAvailableNode: Wheat",
                             "GetPaddockInputTaskForCurrencyUnderThresholdNode: Wheat",
                             "CheckPaddockInputHasCurrencyUnderThresholdNode: Wheat",
                             "GetDockInputTaskUnderThresholdNode", "CheckDockInputHasCurrencyUnderThresholdNode"})
        EXPECT_EQ(Ask(walker, node), "no") << node;
}

TEST_F(JobPickers, TheirParametersNarrowTheChoice) {
    BootWorld(R"(
        - {name: Bin, base: stations/bin, position: [-10, 0, 8]}
        - {name: Bakery, base: stations/bakery, position: [0, 0, 8]}
        - {name: Counter, base: stations/counter_1, with: {good1: Flour}, position: [12, 0, 8]})");
    for (const Ref<IBuildableStructure>& station : World::Get().FindAll<IBuildableStructure>())
        station->BuildFromLoad();
    // Two flour are neither an empty stack nor a full one. The last three rows of the table rest
    // on this amount.
    Entity& walker = PlaceWalker({0, 0, -8});
    Give(walker, CurrencyType::Flour, 2);

    // Several rows differ in one parameter to show its effect. Asking for inputs that match Egg
    // changes nothing until m_matchInput is true; then the bakery drops out, while Milk still
    // finds it. Likewise the empty counter qualifies as low by default but not with an accepted
    // amount of 0. In the row with InvertNode, the failed search for a field leaves the bin stored
    // as the task.
    const std::pair<const char*, const char*> cases[] = {
        {"GetAvailableTaskNode: {m_searchRandomly: false}", "Bin"},
        {"GetTaskFromTypeNode: FillAnySellingPoint", "Counter"},
        {"GetTaskFromTypeNode: Trash, InvertNode: {GetTaskFromTypeNode: Field}", "Bin"},
        {"GetTaskFromTypeNode: {m_taskType: Trash, m_storeTo: $other}, IsTaskAvailableNode: $other", "yes"},
        {"GetTaskFromTypeListNode: []", "no"},
        {"GetTaskFromTypeListNode: [Field, Trash]", "Bin"},
        {"GetTaskFromTypeListNode: {m_taskType: [Field, CurrencyStocker, Trash], m_fetchRandomly: false}", "Bakery"},
        {"GetTaskFromTypeAndEntityLayerNode: {m_taskType: Trash, m_entityLayer: Player}", "Bin"},
        {"GetTaskFromTypeAndEntityLayerNode: {m_taskType: Trash, m_entityLayerBlacklist: Player}", "no"},
        {"GetSpecificLowSellingPointTaskNode: Flour", "Counter"},
        {"GetSpecificLowSellingPointTaskNode: {m_currencyType: Flour, m_maxAcceptedAmount: 0}", "no"},
        {"GetInputTaskForCurrencyUnderThresholdNode: Flour", "Bakery"},
        {"GetInputTaskForCurrencyNode: {m_currencyType: Flour, m_inputsToMatch: [Egg]}", "Bakery"},
        {"GetInputTaskForCurrencyNode: {m_currencyType: Flour, m_inputsToMatch: [Egg], m_matchInput: true}", "no"},
        {"GetInputTaskForCurrencyNode: {m_currencyType: Flour, m_inputsToMatch: [Milk], m_matchInput: true}", "Bakery"},
        {"EntityInventoryContainsNode: {m_currencyType: Flour, m_minAmount: 2}", "yes"},
        {"EntityInventoryContainsNode: {m_currencyType: Flour, m_minAmount: 3}", "no"},
        {"SelectorNode: [IsStackEmptyNode, IsEntityInventoryFullNode, CheckInputIsFullNode: Flour]", "no"},
    };
    for (const auto& [nodes, answer] : cases)
        EXPECT_EQ(Ask(walker, nodes), answer) << nodes;
}

} // namespace
} // namespace Zorvik
