#pragma once

#include "engine/time/Time.h"

namespace Zorvik {

/// Adds some seconds to the progress, 0..1 and beyond, of something that lasts `duration`. What lasts no time is
/// complete at once, and a sum of frames that falls short only by rounding errors is complete too.
inline float AdvanceProgress(float progress, float seconds, float duration) {
    if (duration <= 0)
        return 1;
    const float advanced = progress + seconds / duration;
    return advanced < 1 && (1 - advanced) * duration <= Time::kTolerance ? 1 : advanced;
}

} // namespace Zorvik
