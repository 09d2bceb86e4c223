#pragma once

#include "engine/particles/ParticleSystem.h"

#include <span>

namespace Zorvik {

class SoundInfo;

void PlayAll(std::span<const Ref<ParticleSystem>> effects);
void StopAll(std::span<const Ref<ParticleSystem>> effects, ParticleStop how = ParticleStop::LetFade);

/// Moves an effect to a place in the world and plays it there. The effect may be absent.
void PlayAt(const Ref<ParticleSystem>& effect, Vec3 position);
void PlayAllAt(std::span<const Ref<ParticleSystem>> effects, Vec3 position);

/// Stations work by themselves, so their sounds fade with the player's distance. The sound may be absent.
void PlayWithinEarshot(const Ref<SoundInfo>& sound, const Transform& source);

} // namespace Zorvik
