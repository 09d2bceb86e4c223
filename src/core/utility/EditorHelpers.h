#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

// Markers that scenes may carry for authoring. They do nothing in the game.
class KeyboardShortcutEditor final : public Component {};
class ScreenshotUtility final : public Component {};

} // namespace Zorvik
