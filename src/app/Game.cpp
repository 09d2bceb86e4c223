#include "app/Game.h"

#include "core/loading/LoadingManager.h"
#include "engine/render/Shader.h"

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
    // The content refers to everything else it needs, and a reference to nothing is a mistake of its own.
    options.requiredFiles = Shader::Files();
    options.requiredFiles.push_back("palette.yaml");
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
