#include "engine/content/TypeRegistry.h"
#include "progression/worlds/GameManager.h"

namespace Zorvik {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<GameManager>();
}

} // namespace Zorvik
