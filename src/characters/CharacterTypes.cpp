#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterCharacterTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Zorvik
