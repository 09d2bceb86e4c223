#pragma once

#include "engine/particles/ParticleBatch.h"
#include "engine/scene/Roster.h"

namespace Zorvik {

class ParticleSystem;

/// Steps every enabled emitter, and draws those of the world.
class ParticlePlayer : public Object {
public:
    ParticlePlayer();

    static ParticlePlayer& Get();

    Roster<ParticleSystem> emitters;
    /// Seeds each emitter's own chance, so that adding an effect changes nothing in the game.
    uint64_t nextSeed = 1;

private:
    void Step();
    void Draw(const View& view);

    ParticleBatch m_batch;
};

} // namespace Zorvik
