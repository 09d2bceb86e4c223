#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// Marks an object for a designer's eye; it does nothing in play.
class ColorInHierarchy : public Component {};

/// Marks a row with one plain collect button, which its screen drives.
class SimpleCollectBtnGroup : public Component {};

} // namespace Zorvik
