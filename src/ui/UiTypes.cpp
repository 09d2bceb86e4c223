#include "ui/widgets/GenericDisplay.h"
#include "ui/widgets/RotateModelOnTouchUI.h"
#include "engine/content/TypeRegistry.h"

namespace Zorvik {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<GenericDisplay>();
    types.Add<RotateModelOnTouchUI>();
}

} // namespace Zorvik
