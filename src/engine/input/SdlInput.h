#pragma once

#include "engine/base/Math.h"

union SDL_Event;

namespace Zorvik {

/// Passes a mouse, finger or key event on to Input, and ignores any other. The mouse is touch 0.
void FeedSdlEvent(const SDL_Event& event, Vec2 windowSizeInPoints);

} // namespace Zorvik
