#pragma once

#include "core/loading/LoadingElement.h"
#include "core/loading/ModuleElementRegister.h"

namespace Zorvik {

/// Lists templates to load at start-up. Every such asset is used, and the priorities decide the order.
class LoadingElementRegister : public ModuleElementRegister<LoadingElement> {};

} // namespace Zorvik
