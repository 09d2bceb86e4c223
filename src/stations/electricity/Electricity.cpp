/*
 * Turns changes of the remaining time into start, progress and end events. Setting a value that is
 * already held raises nothing.
 */
#include "stations/electricity/Electricity.h"

namespace Zorvik {

void Electricity::SetIsAvailable(bool isAvailable) {
    if (isAvailable == IsAvailable())
        return;
    m_isAvailable = isAvailable;
    onElectricityAvailable();
}

void Electricity::SetIsActive(bool isActive) {
    if (isActive == IsActive())
        return;
    m_isActive = isActive;
    if (isActive)
        onElectricityStart();
    else
        onElectricityEnd(m_cancelElectricity);
    m_cancelElectricity = false;
}

void Electricity::SetRemainingDuration(float seconds) {
    if (seconds == RemainingDuration())
        return;
    // Stored before the events go out, so handlers read the new time; progress is reported ahead
    // of a start or end.
    m_remainingDuration = seconds;
    onElectricityProgress(seconds);
    SetIsActive(seconds > 0);
}

void Electricity::StopElectricity() {
    m_cancelElectricity = true;
    SetRemainingDuration(0);
}

} // namespace Zorvik
