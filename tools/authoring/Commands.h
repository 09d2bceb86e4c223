#pragma once

#include "engine/Engine.h"

// The commands of the authoring tool. Each runs an engine with the given options and returns the exit code.
namespace Zorvik {

/// Prints every mistake in the content.
int CheckContent(const EngineOptions& options);
/// Writes the values of the balancing sheets into the content files.
int SyncContent(const EngineOptions& options);
/// Prints the missions of all worlds as one numbered list.
int ListMissions(const EngineOptions& options);

} // namespace Zorvik
