#pragma once

#include "engine/base/Event.h"
#include "engine/base/Static.h"

namespace Zorvik {

/// Whether a water wheel gives power, and how long its run has left. None of it is saved.
class Electricity {
public:
    Electricity() = delete;

    static bool IsAvailable() { return m_isAvailable; }
    static void SetIsAvailable(bool isAvailable);
    static bool IsActive() { return m_isActive; }
    static void SetIsActive(bool isActive);
    /// In seconds.
    static float RemainingDuration() { return m_remainingDuration; }
    /// A run is active while this is above 0.
    static void SetRemainingDuration(float seconds);
    /// Ends the run, if there is one, as cancelled.
    static void StopElectricity();

    static inline StaticEvent<> onElectricityStart;
    /// True when the run was cancelled.
    static inline StaticEvent<bool> onElectricityEnd;
    /// With the seconds that are left.
    static inline StaticEvent<float> onElectricityProgress;
    static inline StaticEvent<> onElectricityAvailable;

private:
    static inline Static<bool> m_isAvailable;
    static inline Static<bool> m_isActive;
    static inline Static<float> m_remainingDuration;
    /// Cleared by every start and every end, so a stop between runs does not reach the next one.
    static inline Static<bool> m_cancelElectricity;
};

} // namespace Zorvik
