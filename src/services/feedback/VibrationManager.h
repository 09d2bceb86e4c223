#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Static.h"
#include "engine/platform/Haptics.h"

namespace Zorvik {

/// The gate for every haptic: shortly after one, in real time, only a more important one plays.
class VibrationManager {
public:
    static void Haptic(HapticPreset preset, bool ignoreMinimumTimeInterval = false);
    /// Whether it is more important than the one played last.
    static bool HapticHasPriority(HapticPreset preset);

private:
    static const OrderedMap<HapticPreset, int> m_hapticPriority;
    static inline Static<double> m_lastHapticTime{0};
    static inline Static<HapticPreset> m_lastHapticPlayed{HapticPreset::None};
};

} // namespace Zorvik
