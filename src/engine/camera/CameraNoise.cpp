/*
 * Adds a trembling offset and turn to a shot the caller passes in, so the shake never reaches the
 * object's own transform.
 */
#include "engine/camera/CameraNoise.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"

namespace Zorvik {
namespace {

/// Two waves that never fall into step, for each axis; -1..1.
Vec3 Waver(float swings, float seed) {
    // The seed shifts each axis by a different phase, so the turn does not mirror the
    // displacement.
    const Vec3 angles = swings * 2 * kPi * Vec3(1, 1.19f, 0.83f) + seed * Vec3(1, 2, 3);
    return 0.7f * glm::sin(angles) + 0.3f * glm::sin(angles * 1.71f + 1.0f);
}

} // namespace

void NoiseProfile::Describe(Fields& fields) {
    fields("position", position);
    fields("degrees", degrees);
    fields("frequency", frequency);
}

void CameraNoise::Describe(Fields& fields) {
    fields("profile", profile);
    fields("amplitudeGain", amplitudeGain);
    fields("frequencyGain", frequencyGain);
}

void CameraNoise::Disturb(CameraShot& shot, float seconds) {
    if (!profile || amplitudeGain == 0 || !IsEnabled())
        return;
    // Summing swings, rather than multiplying total time by the frequency, lets the gain change
    // without a jump.
    m_swings += seconds * profile->frequency * frequencyGain;
    shot.position += shot.rotation * (profile->position * Waver(m_swings, 0) * amplitudeGain);
    shot.rotation *= FromEuler(profile->degrees * Waver(m_swings, 1.3f) * amplitudeGain);
}

} // namespace Zorvik
