#include "app/Game.h"

#include "core/loading/LoadingManager.h"

namespace Zorvik {

// Each floor has one of these, in its <Floor>Types.cpp.
void RegisterCoreTypes(TypeRegistry& types);
void RegisterServiceTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterWorldTypes(TypeRegistry& types);
void RegisterStationTypes(TypeRegistry& types);
void RegisterCharacterTypes(TypeRegistry& types);
void RegisterProgressionTypes(TypeRegistry& types);
void RegisterScreenTypes(TypeRegistry& types);

void AssembleGame(EngineOptions& options) {
    options.registerTypes = RegisterGameTypes;
    options.launchHook = LoadingManager::ForceLoadingScene;
}

void RegisterGameTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterServiceTypes(types);
    RegisterUiTypes(types);
    RegisterWorldTypes(types);
    RegisterStationTypes(types);
    RegisterCharacterTypes(types);
    RegisterProgressionTypes(types);
    RegisterScreenTypes(types);
}

} // namespace Zorvik
