#include "engine/content/TypeRegistry.h"
#include "stations/converters/ConverterVisuals.h"
#include "stations/converters/CookingConverters.h"
#include "stations/converters/CurrencyConverterUI.h"
#include "stations/converters/SlidingConverters.h"
#include "stations/fields/Field.h"
#include "stations/fields/FieldInteractables.h"
#include "stations/fields/FieldsManager.h"
#include "stations/fields/SeedGeneratorInteractable.h"

namespace Zorvik {

void RegisterStationTypes(TypeRegistry& types) {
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

    types.Add<CornFieldManager>();
    types.Add<TomatoFieldManager>();
    types.Add<WheatFieldManager>();
    types.Add<Field>();
    types.Add<PlantingPatch>();
    types.Add<FieldInteractable>();
    types.Add<PlantCutInteractable>();
    types.Add<SeedGeneratorInteractable>();
    types.Add<SeedBagModel>();
}

} // namespace Zorvik
