#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterStationTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
