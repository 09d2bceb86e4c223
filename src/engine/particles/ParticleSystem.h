#pragma once

#include "engine/base/Random.h"
#include "engine/particles/ParticleFlight.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class Sprite;

enum class ParticleStop { LetFade, Clear };
/// What becomes of an emitter's object once it, and all emitters below it, have nothing left to show.
enum class ParticleEnding { Stay, Deactivate, Destroy };
/// Sprites face the camera, or lie flat like ripples.
enum class ParticleFacing { Camera, Ground };

struct Particle {
    float Progress() const { return Clamp01(age / lifetime); }

    /// In the emitter's `space`.
    Vec3 position;
    Vec3 velocity;
    /// Its whole velocity in the last step, gravity and drift included.
    Vec3 motion;
    Color color;
    float size = 1;
    float degrees = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
    /// Two random numbers, 0..1, for whatever should differ between particles.
    Vec2 quirk;
};

/// Throws sprites about in the world. Playing and stopping take in the emitters on the objects below. Particles live
/// and end the same with no window, and use none of the game's chance.
class ParticleSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Starts the emission over; particles in the air stay. A looping emitter that is running just goes on.
    void Play();
    void Stop(ParticleStop how = ParticleStop::LetFade);
    /// Clears, then plays.
    void Restart();
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
    bool IsEmitting() const { return m_isEmitting; }

    const std::vector<Particle>& particles() const { return m_particles; }
    /// A particle's longer side, colour and anticlockwise turn as they are now. `seenMotion` is across and up the
    /// picture.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    float DegreesOf(const Particle& particle, Vec2 seenMotion) const;
    /// The sprite's width and height, with the longer one 1.
    Vec2 SpriteProportions() const;
    /// False for emitters that a canvas draws.
    virtual bool IsInWorld() const { return true; }

    Ref<Sprite> sprite;
    /// The burst at the start, and at every loop.
    int count = 0;
    /// Particles a second, for `duration` seconds.
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loops = false;
    bool playsOnEnable = false;
    /// Ignores the time scale.
    bool isRealTime = false;
    ParticleEnding whenDone = ParticleEnding::Stay;
    /// Local particles move with the emitter.
    ParticleSpace space = ParticleSpace::World;
    ParticleFacing facing = ParticleFacing::Camera;
    ParticleRange size{1, 1};
    ParticleRange rotation;
    /// Each particle takes one of these; white if there is none.
    std::vector<Color> colors;
    Gradient colorOverLife;
    ParticleFlight flight;

    /// Raised exactly once for every particle, and then once more when the emitter has run out. Particles that are
    /// cleared, or whose emitter is switched off, end at that moment.
    Event<> onParticleFinished;
    Event<> onLastParticleFinished;

protected:
    /// The pose and the size of the shape that particles are born in.
    struct Nozzle {
        Vec3 position;
        Quat rotation;
        float scale = 1;
        float radius = 0;
        Vec2 rectangle;
        /// Keeps everything in the x-y plane.
        bool isFlat = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    /// Called once for each step, before the particles move.
    virtual Nozzle PlaceNozzle();

private:
    friend class ParticlePlayer;

    template <class Visit>
    static void ForEachBelow(const SceneObject& object, const Visit& visit);

    void StartEmitting();
    void Step();
    void Emit(float seconds, const Nozzle& nozzle);
    /// `around` is its place round the shape, 0..1.
    void Spawn(float around, const Nozzle& nozzle);
    void Move(Particle& particle, float seconds, const Nozzle& nozzle) const;
    void Clear();
    void ReportFinished(size_t amount);
    void EndIfDone();

    std::vector<Particle> m_particles;
    RandomStream m_chance;
    /// Negative during the delay.
    float m_time = 0;
    float m_owedParticles = 0;
    bool m_isEmitting = false;
    bool m_isBurstDue = false;
    bool m_owesLastReport = false;
    bool m_hasPlayed = false;
};

} // namespace Zorvik
