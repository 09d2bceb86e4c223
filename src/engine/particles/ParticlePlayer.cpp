/*
 * Drives the emitters from two engine events, one that steps them and one that draws them for a
 * view. Emitters join and leave the roster in their own OnEnable and OnDisable.
 */
#include "engine/particles/ParticlePlayer.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rendering.h"

namespace Zorvik {

ParticlePlayer::ParticlePlayer() {
    Engine::Get().On(FramePhase::Particles).Add(this, &ParticlePlayer::Step);
    Rendering::onDrawWorldEffects.Add(this, &ParticlePlayer::Draw);
}

ParticlePlayer& ParticlePlayer::Get() {
    return Engine::Get().System<ParticlePlayer>();
}

void ParticlePlayer::Step() {
    emitters.Tidy();
    emitters.ForEach([](ParticleSystem& emitter) { Guarded(emitter, [&] { emitter.Step(); }); });
}

void ParticlePlayer::Draw(const View& view) {
    emitters.ForEach([&](const ParticleSystem& emitter) {
        if (!emitter.particles().empty() && emitter.IsInWorld() && view.layerMask.Contains(emitter.GetObject().Layer()))
            m_batch.Add(emitter, view);
    });
    // Sends off the last texture's quads, which must not wait for another view because they were
    // turned towards this one.
    m_batch.Flush(view);
}

} // namespace Zorvik
