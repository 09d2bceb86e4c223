#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterUiTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
