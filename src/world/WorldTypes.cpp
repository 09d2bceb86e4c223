#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterWorldTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
