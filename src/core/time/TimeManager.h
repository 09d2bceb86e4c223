#pragma once

#include "engine/base/Static.h"

#include <cstdint>

namespace Zorvik {

/// Counts play time and returning days, and stamps every save. Spans are in seconds.
class TimeManager {
public:
    /// Once per run, after the save is read: closes the books on the previous session and opens this one.
    static void InitTimeManager();
    static void OnBeforeSave();

    /// Now, in whole Unix seconds.
    static int64_t GetTimestamp();
    static double timeSinceLaunch();
    static double timeSinceFirstLaunch();
    static float totalPlaytime();
    static float sessionPlaytime();

    static inline Static<double> timeSincePrevSessionLaunch;
    /// How long the game was closed.
    static inline Static<double> timeSincePrevSessionSave;
};

} // namespace Zorvik
