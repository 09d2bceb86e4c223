/*
 * Plays and stops lists of particle effects, and plays sounds at a volume set by the player's
 * distance from their source. PlayAll and StopAll expect every entry to be set, while PlayAt and
 * PlayAllAt pass over absent ones.
 */
#include "stations/common/StationEffects.h"

#include "engine/scene/Transform.h"
#include "services/sound/SoundManager.h"
#include "world/entities/Entity.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

/// Metres within which a sound has its whole volume, and beyond which it is not played.
constexpr float kCloseBy = 4;
constexpr float kEarshot = 11;

} // namespace

void PlayAll(std::span<const Ref<ParticleSystem>> effects) {
    for (const Ref<ParticleSystem>& effect : effects)
        effect->Play();
}

void StopAll(std::span<const Ref<ParticleSystem>> effects, ParticleStop how) {
    for (const Ref<ParticleSystem>& effect : effects)
        effect->Stop(how);
}

void PlayAt(const Ref<ParticleSystem>& effect, Vec3 position) {
    if (!effect)
        return;
    effect->GetTransform().SetPosition(position);
    effect->Play();
}

void PlayAllAt(std::span<const Ref<ParticleSystem>> effects, Vec3 position) {
    for (const Ref<ParticleSystem>& effect : effects)
        PlayAt(effect, position);
}

void PlayWithinEarshot(const Ref<SoundInfo>& sound, const Transform& source) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (!sound || !sounds || !Map::Current())
        return;
    const float distance = glm::distance(Map::Current()->playerEntity->GetTransform().Position(), source.Position());
    // Between 4 and 11 the volume falls in a straight line from 1 to 0: at 7.5 InverseLerp gives
    // 0.5, so the sound plays at half volume.
    if (distance < kEarshot)
        sounds->PlaySound(sound, 1 - InverseLerp(kCloseBy, kEarshot, distance));
}

} // namespace Zorvik
