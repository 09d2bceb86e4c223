#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterServiceTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
