#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterCoreTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
