#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterProgressionTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
