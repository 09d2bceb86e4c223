/*
 * Hands the component and content types of the game world to the type registry, one Add call for
 * each class. RegisterWorldTypes runs straight through with no conditions and keeps nothing
 * itself; what it produces is held by the registry the caller passes in. The blank lines divide
 * the calls into groups that broadly follow the world subfolders of the includes, though not in
 * the same order. A new class needs both its header above and its own line below.
 */
#include "engine/content/TypeRegistry.h"
#include "world/camera/Billboard.h"
#include "world/camera/CameraManager.h"
#include "world/camera/ScreenShakeHelper.h"
#include "world/entities/Entity.h"
#include "world/entities/Inventories.h"
#include "world/entities/PlayerInventoryEM.h"
#include "world/entities/Sensors.h"
#include "world/exchange/AnimatedCollectible.h"
#include "world/exchange/ObjectExchangeManager.h"
#include "world/handover/CurrencyStackInteractable.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SeedReceiverInteractable.h"
#include "world/handover/SlotInteractables.h"
#include "world/input/DragInput.h"
#include "world/input/InputManager.h"
#include "world/input/JoystickInput.h"
#include "world/input/TouchInput.h"
#include "world/interaction/ActorEM.h"
#include "world/interaction/CurrencyInteractionZone.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/interaction/InteractionWorldCanvas.h"
#include "world/interaction/InteractionZone.h"
#include "world/interaction/ResizeUIInteractable.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/map/Map.h"
#include "world/map/MapConfig.h"
#include "world/map/MapPools.h"
#include "world/missions/ContextInfo.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"
#include "world/movement/AIMovementEM.h"
#include "world/movement/CharacterMovementEM.h"
#include "world/movement/ForwardMoverEM.h"
#include "world/movement/InputMovers.h"
#include "world/movement/MovementAnimationEC.h"
#include "world/movement/SimpleMovers.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/ForwardMoverDefaultRotEM.h"
#include "world/visuals/GraphicsManager.h"
#include "world/visuals/HumanoidIkEM.h"
#include "world/visuals/InstancedRenderer.h"
#include "world/visuals/SkinMeshCombiner.h"
#include "world/visuals/ToolManagerEM.h"
#include "world/visuals/VisualEM.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {

// The class is given only as a template argument, with no name or number beside it, so renaming a
// class means changing its line here too.
void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<Entity>();
    types.Add<EntityInventoryEM>();
    types.Add<PlayerInventoryEM>();
    types.Add<OverlapSphereSensorEM>();

    types.Add<AnimatedCollectible>();
    // Registered like the rest, with no build switch around it.
    types.Add<AnimatedCollectibleTester>();
    types.Add<ObjectExchangeManager>();

    types.Add<CurrencyStackInteractable>();
    types.Add<CurrencyStockerInteractable>();
    types.Add<SeedReceiverInteractable>();
    // Not every class has a header of its own name: there is none for this one or the next, so
    // search by class and not by file name.
    types.Add<PutCurrencyInSlotInteractable>();
    types.Add<TakeCurrencyFromSlotInteractable>();

    types.Add<ActorEM>();
    types.Add<PlayerActorEM>();
    types.Add<CurrencyInteractionZone>();
    types.Add<InteractableManager>();
    types.Add<InteractionCircularFill>();
    types.Add<InteractionWorldCanvas>();
    types.Add<InteractionZone>();
    types.Add<EnterInteractionZone>();
    types.Add<InteractionZoneStay>();
    types.Add<ResizeUIInteractable>();
    types.Add<ResizeConverterUIInteractable>();
    // This and the serialized variant below are separate classes, and each needs its own entry.
    types.Add<TimeInteractionZone>();
    types.Add<SerializedTimeInteractionZone>();

    types.Add<Map>();
    types.Add<MapConfig>();
    types.Add<SlotTransformPool>();
    types.Add<AnimatedBillsPool>();

    // The spelling is that of the class itself; change it here only together with the declaration.
    types.Add<ContextInfoLibrairy>();
    types.Add<CurrencyContextInfo>();
    types.Add<StructureContextInfo>();
    types.Add<PlayerContextInfo>();
    types.Add<CharacterContextInfo>();
    types.Add<MissionManager>();
    types.Add<MissionTarget>();

    types.Add<AIMovementEM>();
    types.Add<CharacterMovementEM>();
    types.Add<ForwardMoverEM>();
    types.Add<ArrowMoverEC>();
    types.Add<ArrowMover>();
    types.Add<SwerveMoverEC>();
    types.Add<SwerveMover>();
    types.Add<MovementAnimationEC>();
    // The names with and without the suffix are different classes, here as with the arrow, swerve
    // and transform movers, so one entry does not stand for the other.
    types.Add<RigidbodyMovementEM>();
    types.Add<RigidbodyMovement>();
    types.Add<TransformMovementEM>();
    types.Add<TransformMovement>();

    types.Add<CurrencySlotManager>();

    types.Add<StackEM>();
    types.Add<PlayerStackEM>();
    types.Add<WorkerStackEM>();
    types.Add<StackedTarget>();

    types.Add<AutoCameraTarget>();
    types.Add<Billboard>();
    types.Add<CameraManager>();
    types.Add<DynamicCameraFollower>();
    // Declared in Billboard.h together with Billboard, so that one include serves both entries. It
    // takes its camera from CameraManager, while Billboard asks for the main camera.
    types.Add<LookAtCamera>();
    types.Add<ScreenShakeHelper>();
    types.Add<TriggerCameraTarget>();
    types.Add<ZorvikCamera>();

    types.Add<DragInput>();
    types.Add<FixedJoystick>();
    types.Add<InputArea>();
    types.Add<InputManager>();
    types.Add<InputRegister>();
    types.Add<Joystick>();
    types.Add<JoystickInput>();
    types.Add<JoystickKeys>();
    // Listed with the input types and not with the other movers above; look in both groups before
    // adding a mover.
    types.Add<JoystickMoverEC>();
    types.Add<SwerveInput>();
    types.Add<TouchInput>();

    types.Add<AnimalVisualEM>();
    types.Add<AnimatedVisual>();
    types.Add<CharacterAnimationEM>();
    types.Add<ChickenVisual>();
    types.Add<DuckVisual>();
    types.Add<ForwardMoverDefaultRotEM>();
    types.Add<GraphicsManager>();
    types.Add<HumanoidIkEM>();
    types.Add<InstancedRenderer>();
    types.Add<ShadingManager>();
    types.Add<SkinMeshCombiner>();
    types.Add<Tool>();
    types.Add<ToolManagerEM>();
    types.Add<Visual>();
    types.Add<VisualEM>();
    types.Add<WorkerEM>();
    // Stands beside WorkerEM instead of among the movement types.
    types.Add<WorkerMovementEM>();
}

} // namespace Zorvik
