#pragma once

#include "engine/Engine.h"

namespace Zorvik {

/// Makes an engine into Dustmeadow: adds the game's classes and its launch hook to the options.
void AssembleGame(EngineOptions& options);

/// Registers the classes of every floor.
void RegisterGameTypes(TypeRegistry& types);

} // namespace Zorvik
