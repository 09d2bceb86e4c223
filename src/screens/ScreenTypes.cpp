#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterScreenTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
