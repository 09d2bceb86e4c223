/*
 * Limits how often haptics play by remembering the last one and its time, and letting a higher
 * priority break through the interval.
 */
#include "services/feedback/VibrationManager.h"

#include "core/settings/GameConfig.h"
#include "engine/time/Time.h"

namespace Zorvik {

using enum HapticPreset;

// Only the order of these numbers matters. Within the interval a HeavyImpact (3) plays after a
// LightImpact (1), but a Warning (4) does not play after a Success (4), as equals do not outrank
// each other.
const OrderedMap<HapticPreset, int> VibrationManager::m_hapticPriority = {
    {Success, 4},      {Warning, 4},   {Failure, 4},     {HeavyImpact, 3}, {RigidImpact, 3},
    {MediumImpact, 2}, {Selection, 2}, {LightImpact, 1}, {SoftImpact, 1},  {None, 0},
};

void VibrationManager::Haptic(HapticPreset preset, bool ignoreMinimumTimeInterval) {
    // In real time: while a dialogue holds the game still, each tap on its buttons is still felt.
    const double now = Time::RealNow();
    const bool isTooSoon = now - m_lastHapticTime < GameConfig::current().feedbacks.hapticMinimumIntervalTime;
    if (!ignoreMinimumTimeInterval && isTooSoon && !HapticHasPriority(preset))
        return;
    // Only a haptic that plays is recorded. A dropped one does not extend the interval, so a
    // steady stream of requests cannot silence itself.
    m_lastHapticPlayed = preset;
    m_lastHapticTime = now;
    Haptics::Get().Play(preset);
}

bool VibrationManager::HapticHasPriority(HapticPreset preset) {
    const int* priority = m_hapticPriority.Find(preset);
    const int* lastPriority = m_hapticPriority.Find(*m_lastHapticPlayed);
    // A preset missing from the table has no priority and so never breaks through. None has 0, so
    // every other preset in the table outranks it.
    return priority && lastPriority && *priority > *lastPriority;
}

} // namespace Zorvik
