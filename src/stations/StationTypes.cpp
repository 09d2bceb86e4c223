/*
 * Adds the station types to the type registry in one unconditional pass, from unlockers and
 * converters through animals, tools, fishing and fields to selling and rewards. Each type is a
 * template argument, so the list is fixed at compile time and a type has to be declared by one of
 * the headers above the function. The function keeps no state of its own; all that it does lands
 * in the registry that the caller passes in.
 */
#include "engine/content/TypeRegistry.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/BirdCurrencyModels.h"
#include "stations/animals/CatchAnimalInteractable.h"
#include "stations/animals/CatchBehaviorEM.h"
#include "stations/animals/ChasingRoamingAnimalEM.h"
#include "stations/animals/Incubator.h"
#include "stations/animals/Leash.h"
#include "stations/animals/PaddockEntrances.h"
#include "stations/animals/Paddocks.h"
#include "stations/animals/RoamingAnimalSpawner.h"
#include "stations/animals/RockingChair.h"
#include "stations/converters/ConverterVisuals.h"
#include "stations/converters/CookingConverters.h"
#include "stations/converters/CurrencyConverterUI.h"
#include "stations/converters/SlidingConverters.h"
#include "stations/electricity/ElectricityStructure.h"
#include "stations/electricity/WaterWheelInteractable.h"
#include "stations/fields/Field.h"
#include "stations/fields/FieldInteractables.h"
#include "stations/fields/FieldsManager.h"
#include "stations/fields/SeedGeneratorInteractable.h"
#include "stations/fishing/DockBoat.h"
#include "stations/fishing/DockManager.h"
#include "stations/fishing/Fishermen.h"
#include "stations/fishing/FishingPlace.h"
#include "stations/fishing/LobsterNet.h"
#include "stations/fishing/LobsterNetManager.h"
#include "stations/forge/ToolFactory.h"
#include "stations/forge/ToolUnlockerInteractable.h"
#include "stations/forge/ToolUpgrader.h"
#include "stations/forge/UpgradeBubble.h"
#include "stations/forge/UpgradeSpotTrigger.h"
#include "stations/nature/NatureDestroyable.h"
#include "stations/nature/NatureInteractable.h"
#include "stations/nature/Orchard.h"
#include "stations/rewards/RewardInteractable.h"
#include "stations/rewards/RewardSpawners.h"
#include "stations/rewards/WorldRewardedItem.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/FakeCustomer.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "stations/selling/TrashInteractable.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/CurrenciesUnlockerVisual.h"
#include "stations/unlocking/HelperUnlocker.h"
#include "stations/unlocking/RenovationInteractable.h"
#include "stations/unlocking/RenovationInteractableVisual.h"
#include "stations/unlocking/StructureUnlockers.h"

namespace Zorvik {

// Each type is named exactly once, and a new station type needs its own line here as well as its
// header above. The registry is taken by reference and only added to, so the caller must keep it
// alive for the length of the call.
void RegisterStationTypes(TypeRegistry& types) {
    types.Add<CurrenciesUnlockerInteractable>();
    types.Add<CurrenciesUnlockerVisual>();
    types.Add<CurrencyUnlockerStructureBuild>();
    types.Add<CurrencyUnlockerStructureReplacer>();
    types.Add<CurrencyUnlockerStructureUpgrade>();
    types.Add<GameEndedAfterUnlock>();
    types.Add<HelperUnlocker>();
    types.Add<RenovationInteractable>();
    types.Add<RenovationInteractableVisual>();
    types.Add<StandOnSpot>();
    // Seven converters are listed here, and the seven visuals after CurrencyConverterUI come in
    // the same order. Keeping the two runs parallel makes a converter that lacks its visual, or
    // the reverse, easy to spot.
    types.Add<BakeryConverter>();
    types.Add<EggToEggPackCurrencyConverter>();
    types.Add<FishToGrilledFishCurrencyConverter>();
    types.Add<FrenchMealConverter>();
    types.Add<JapaneseMealConverter>();
    types.Add<KetchupConverter>();
    types.Add<WheatToFlourCurrencyConverter>();
    types.Add<CurrencyConverterUI>();
    types.Add<BakeryVisual>();
    types.Add<EggToEggPackVisual>();
    types.Add<FishToGrilledFishVisual>();
    types.Add<FrenchMealConverterVisual>();
    types.Add<JapaneseMealConverterVisual>();
    types.Add<KetchupConverterVisual>();
    types.Add<WheatToFlourVisual>();

    // The paddock managers are registered per animal. PaddockManager, the type through which an
    // animal holds its paddock, has no entry of its own; a new kind of paddock needs a line for
    // its concrete class.
    types.Add<ChickenPaddockManager>();
    types.Add<DuckPaddockManager>();
    types.Add<CowPaddockManager>();
    types.Add<DropRoamingAnimalInPaddockInteractable>();
    types.Add<AddCowToPaddockInteractable>();
    // Here too the concrete classes are listed and the shared AnimalInPaddockEM is not. An animal
    // with behaviour of its own, as the duck and the cow have, is registered under its own class,
    // so that its overrides are the ones that run.
    types.Add<ChickenInPaddockEM>();
    types.Add<DuckInPaddockEM>();
    types.Add<CowInPaddockEM>();
    // Unlike the paddock classes, the general spawner is registered as well as the three named
    // after an animal.
    types.Add<RoamingAnimalSpawner>();
    types.Add<ChickenSpawner>();
    types.Add<DuckSpawner>();
    types.Add<CowSpawner>();
    types.Add<ChasingRoamingAnimalEM>();
    types.Add<CatchBehaviorEM>();
    types.Add<CatchAnimalInteractable>();
    types.Add<AnimalLeash>();
    types.Add<AIFollowEntityEM>();
    types.Add<ChickenCurrencyModel>();
    types.Add<DuckCurrencyModel>();
    types.Add<Incubator>();
    types.Add<IncubatorAnimation>();
    types.Add<RockingChair>();
    types.Add<NatureDestroyable>();
    types.Add<NatureInteractable>();
    types.Add<RockInteractable>();
    types.Add<Orchard>();
    types.Add<ToolFactory>();
    types.Add<ToolFactoryUpgrade>();
    types.Add<ToolUnlockerInteractable>();
    types.Add<ToolUpgrader>();
    types.Add<UpgradeBubble>();
    types.Add<UpgradeSpotTrigger>();
    types.Add<ElectricityStructure>();
    types.Add<WaterWheelInteractable>();
    types.Add<FishingPlace>();
    types.Add<FishingInteractable>();
    types.Add<Fishermen>();
    types.Add<FishermenInteractable>();
    types.Add<FishermensManager>();
    types.Add<DockBoat>();
    types.Add<DockManager>();
    types.Add<LobsterNet>();
    types.Add<LobsterNetManager>();
    types.Add<FeedLobsterInteractable>();
    types.Add<PickupLobsterInteractable>();
    types.Add<LevelDressing>();

    // The three field managers are registered per crop, while Field and PlantingPatch each have a
    // single entry.
    types.Add<CornFieldManager>();
    types.Add<TomatoFieldManager>();
    types.Add<WheatFieldManager>();
    types.Add<Field>();
    types.Add<PlantingPatch>();
    types.Add<FieldInteractable>();
    types.Add<PlantCutInteractable>();
    types.Add<SeedGeneratorInteractable>();
    types.Add<SeedBagModel>();
    types.Add<SellingPoint>();
    types.Add<SellingPointInteractable>();
    types.Add<CashierPointInteractable>();
    types.Add<MoneyStackInteractable>();
    types.Add<TrashInteractable>();
    types.Add<FakeCustomer>();

    types.Add<CurrencyRewardSpawner>();
    types.Add<ToolDamageRewardSpawner>();
    types.Add<RewardInteractable>();
    types.Add<WorldRewardedItem>();
}

} // namespace Zorvik
