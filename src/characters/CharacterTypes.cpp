/*
 * Adds the classes of the characters' floor to the type registry: behaviour trees with their
 * runners and nodes, then the customers and the places and things they use. RegisterGameTypes
 * calls it along with the same function of the other floors.
 */
#include "characters/customers/CashierGuide.h"
#include "characters/customers/CustomerChair.h"
#include "characters/customers/CustomerEM.h"
#include "characters/customers/CustomerLine.h"
#include "characters/customers/CustomerManager.h"
#include "characters/customers/CustomerMovementEM.h"
#include "characters/customers/ShoppingBag.h"
#include "characters/jobs/StackChecks.h"
#include "characters/jobs/StationChecks.h"
#include "characters/jobs/StationPickers.h"
#include "characters/jobs/TaskNodes.h"
#include "characters/jobs/TypePickers.h"
#include "characters/nodes/AnimalNodes.h"
#include "characters/nodes/BasicNodes.h"
#include "characters/nodes/CompositeNodes.h"
#include "characters/nodes/DecoratorNodes.h"
#include "characters/nodes/EntityNodes.h"
#include "characters/nodes/MovementNodes.h"
#include "characters/nodes/VectorNodes.h"
#include "characters/trees/BehaviourTreeRunner.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {

// Keeps no state and writes just to the registry it is given, so it can fill more than one: Play
// builds two engines from options that both carry RegisterGameTypes. The list is kept by hand. A
// new class needs its header included above and a line here, and leaving the line out still
// compiles.
void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<BehaviourTree>();
    types.Add<BehaviourTreeRunner>();
    types.Add<BehaviourTreeRunnerEC>();
    types.Add<SelectorNode>();
    types.Add<SequenceNode>();
    types.Add<SequenceStarNode>();
    types.Add<ReactiveSelectorNode>();
    types.Add<ReactiveSequenceNode>();
    types.Add<ParallelNode>();
    types.Add<RandomNode>();
    types.Add<InvertNode>();
    types.Add<ForceFailureNode>();
    types.Add<ForceSuccessNode>();
    types.Add<ReplaceStateNode>();
    types.Add<RepeatNode>();
    types.Add<RetryNode>();
    types.Add<DelayResultNode>();
    types.Add<WaitNode>();
    types.Add<LogNode>();
    types.Add<LogVariableNode>();
    types.Add<SubTreeNode>();
    types.Add<ClearVariableNode>();
    types.Add<VariableExistsNode>();
    types.Add<SetBoolNode>();
    types.Add<SetCurrencyTypeNode>();
    types.Add<SetCurrencyTypeIfUnknownNode>();
    types.Add<FlattenVectorNode>();
    types.Add<RandomVectorNode>();
    types.Add<RandomVectorAroundTransformNode>();
    types.Add<FetchTransformNode>();
    types.Add<FetchEntityNode>();
    types.Add<GetClosestEntityNode>();
    types.Add<EntityHasLayerNode>();
    types.Add<StoreWorkerSpawnPosNode>();
    types.Add<GoToPositionNode>();
    types.Add<GoToTransformPositionNode>();
    types.Add<FollowTransformNode>();
    types.Add<StopMovingNode>();
    types.Add<DistanceCheckNode>();
    types.Add<RunAwayFromPlayerNode>();
    types.Add<SetAnimationNode>();
    types.Add<GetAvailableTaskNode>();
    types.Add<GetTaskFromTypeNode>();
    types.Add<GetTaskFromTypeAndEntityLayerNode>();
    types.Add<GetTaskFromTypeListNode>();
    types.Add<GetFieldTaskNode>();
    // The plain, dock and paddock inputs have matching sets of four: a task getter with and
    // without a threshold, a check for a full input and a check for a currency under a threshold.
    // They are separate classes, so each needs its own line.
    types.Add<GetInputTaskForCurrencyNode>();
    types.Add<GetInputTaskForCurrencyUnderThresholdNode>();
    types.Add<GetOutputTaskNode>();
    types.Add<CheckInputIsFullNode>();
    // This class and GoToTaskPoint have no Node at the end of their names, unlike their
    // neighbours, so a search for that ending misses them.
    types.Add<CheckInputHasCurrencyUnderThreshold>();
    types.Add<IsCurrencySmallerAmountInInputNode>();
    types.Add<GetDockInputTaskNode>();
    types.Add<GetDockInputTaskUnderThresholdNode>();
    types.Add<CheckDockInputIsFullNode>();
    types.Add<CheckDockInputHasCurrencyUnderThresholdNode>();
    types.Add<GetSpecificSellingPointTaskNode>();
    types.Add<GetSpecificLowSellingPointTaskNode>();
    types.Add<SellingPointIsAvailableNode>();
    types.Add<GetPaddockInputTaskForCurrencyNode>();
    types.Add<GetPaddockInputTaskForCurrencyUnderThresholdNode>();
    types.Add<CheckPaddockInputIsFullNode>();
    types.Add<CheckPaddockInputHasCurrencyUnderThresholdNode>();
    types.Add<IsTaskAvailableNode>();
    types.Add<GoToTaskPoint>();
    types.Add<DoTaskNode>();
    types.Add<PlayNoResourceAnimationNode>();
    types.Add<IsStackEmptyNode>();
    types.Add<IsEntityInventoryFullNode>();
    types.Add<EntityInventoryContainsNode>();
    // From here on come the customer classes instead of tree nodes. ACustomerTarget is not among
    // them: it has pure virtual methods, so no object of that class itself can be made.
    types.Add<CustomerManager>();
    types.Add<CustomerWaypoint>();
    types.Add<CustomerEM>();
    types.Add<CustomerMovementEM>();
    types.Add<CustomerLine>();
    types.Add<CustomerChair>();
    types.Add<CashierGuide>();
    types.Add<ShoppingBag>();
}

} // namespace Zorvik
