#include "engine/content/TypeRegistry.h"
#include "ui/widgets/GenericDisplay.h"
#include "ui/widgets/RotateModelOnTouchUI.h"

namespace Zorvik {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<GenericDisplay>();
    types.Add<RotateModelOnTouchUI>();
}

} // namespace Zorvik
