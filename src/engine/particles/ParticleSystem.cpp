/*
 * Runs the life of an emitter: Play sets flags and a clock, and each step then moves the
 * particles, removes the expired ones, emits new ones and reports the finished. Every end, whether
 * by age, by clearing or by being disabled, goes through ReportFinished, and m_owesLastReport
 * makes the final event come once for each run. Listeners may start or stop emitters, so state is
 * settled before they are called.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticlePlayer.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {
namespace {

// Progress divides by the lifetime, so it must stay above 0.
constexpr float kShortestLife = 1e-3f;

float Factor(const Curve& curve, float time) {
    return curve.keys.empty() ? 1 : curve.Evaluate(time);
}

// With a range of 2 to 6, a speed of 3 reads the curve at 0.25.
float FactorBySpeed(const Curve& curve, Vec2 range, Vec3 motion) {
    return curve.keys.empty() ? 1 : curve.Evaluate(InverseLerp(range.x, range.y, glm::length(motion)));
}

/// A place and a direction, relative to the emitter.
struct Birth {
    Vec3 offset;
    Vec3 direction;
};

Vec2 PointOnRectangle(Vec2 size, bool isOnRim, RandomStream& chance) {
    Vec2 point{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};
    if (isOnRim) {
        // Picks the side in proportion to its length, so that births are even along the rim. Axis
        // 0 pins x and so lands on a side of length size.y: for 6 by 2, that is a quarter of the
        // births.
        const int axis = chance.Value() * (size.x + size.y) < size.y ? 0 : 1;
        point[axis] = std::copysign(0.5f, point[axis]);
    }
    return point * size;
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("count", count);
    fields("rate", rate);
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loops);
    fields("playOnEnable", playsOnEnable);
    fields("realTime", isRealTime);
    fields("whenDone", whenDone);
    fields("space", space);
    fields("facing", facing);
    fields("size", size);
    fields("rotation", rotation);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    flight.Describe(fields);
}

void ParticleSystem::Check(ContentCheck& check) {
    if (loops && duration <= 0)
        check.Error("a looping emitter needs a duration above 0");
}

// Visits the emitters on the object itself, then those of its children, depth first. The sizes are
// read afresh on each pass, so whatever is added at the end during the walk is visited too.
template <class Visit>
void ParticleSystem::ForEachBelow(const SceneObject& object, const Visit& visit) {
    // By index: a listener of one emitter may add objects.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* emitter = dynamic_cast<ParticleSystem*>(object.Components()[i].get()))
            visit(*emitter);
    }
    for (size_t i = 0; i < object.Children().size(); ++i)
        ForEachBelow(*object.Children()[i], visit);
}

void ParticleSystem::Play() {
    ForEachBelow(GetObject(), [](ParticleSystem& emitter) { emitter.StartEmitting(); });
}

// Letting an emitter fade drops a burst that is still due without reporting its particles. Those
// in the air live on, and the last report follows from a later step.
void ParticleSystem::Stop(ParticleStop how) {
    ForEachBelow(GetObject(), [how](ParticleSystem& emitter) {
        if (how == ParticleStop::Clear)
            emitter.Clear();
        else
            emitter.m_isEmitting = emitter.m_isBurstDue = false;
    });
}

void ParticleSystem::Restart() {
    Stop(ParticleStop::Clear);
    Play();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Factor(flight.sizeOverLife, particle.Progress()) *
           FactorBySpeed(flight.sizeBySpeed, flight.speedRange, particle.motion);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * colorOverLife.Evaluate(particle.Progress());
}

float ParticleSystem::DegreesOf(const Particle& particle, Vec2 seenMotion) const {
    // Measured anticlockwise from straight up: motion to the right, (1, 0), gives -90 degrees.
    return particle.degrees + (flight.alignsToDirection ? std::atan2(-seenMotion.x, seenMotion.y) * kRadToDeg : 0);
}

Vec2 ParticleSystem::SpriteProportions() const {
    // At least one pixel a side keeps the division sound. A sprite of 64 by 32 gives (1, 0.5).
    const Vec2 pixels = sprite ? glm::max(sprite->Size(), 1.0f) : Vec2(1);
    return pixels / std::max(pixels.x, pixels.y);
}

void ParticleSystem::OnCreate() {
    m_chance = RandomStream(ParticlePlayer::Get().nextSeed++);
}

void ParticleSystem::OnEnable() {
    ParticlePlayer::Get().emitters.Add(*this);
    if (playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    ParticlePlayer::Get().emitters.Remove(*this);
    if (!Engine::Get().IsShuttingDown())
        Clear();
}

void ParticleSystem::OnApplicationQuit() {
    Clear();
}

ParticleSystem::Nozzle ParticleSystem::PlaceNozzle() {
    Nozzle nozzle;
    nozzle.radius = flight.radius;
    nozzle.rectangle = flight.rectangle;
    // Local particles keep the default pose, because ParticleBatch applies the emitter's transform
    // when it draws them and would otherwise apply it twice.
    if (space == ParticleSpace::World) {
        nozzle.position = GetTransform().Position();
        nozzle.rotation = GetTransform().Rotation();
        nozzle.scale = GetTransform().WorldScale().x;
    }
    return nozzle;
}

void ParticleSystem::StartEmitting() {
    if (loops && m_isEmitting)
        return;
    m_time = -delay;
    m_owedParticles = 0;
    // The flags are set before the object is activated, because activation can run OnEnable, which
    // may call Play and come back here.
    m_isEmitting = m_isBurstDue = m_hasPlayed = true;
    m_owesLastReport = true;
    if (whenDone == ParticleEnding::Deactivate)
        SetObjectActive(true);
    // With nothing to step it, whatever it would have thrown ends here.
    if (!IsActiveAndEnabled())
        Clear();
}

void ParticleSystem::Step() {
    if (IsPlaying()) {
        const float seconds = isRealTime ? Time::RealDelta() : Time::Delta();
        const Nozzle nozzle = PlaceNozzle();
        // Old particles move before new ones are born, so a newborn is first shown at its
        // birthplace with an age of 0. Reports come last, since a listener may play or clear this
        // emitter and so change the list.
        for (Particle& particle : m_particles)
            Move(particle, seconds, nozzle);
        const size_t finished = std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
        if (m_isEmitting)
            Emit(seconds, nozzle);
        // Emit may just have ended the emission, so this call can also send the last report.
        ReportFinished(finished);
    } else if (m_owesLastReport) {
        // Reached when the emitter was stopped between steps with nothing in the air.
        ReportFinished(0);
    }
    if (whenDone != ParticleEnding::Stay && !IsPlaying())
        EndIfDone();
}

void ParticleSystem::Emit(float seconds, const Nozzle& nozzle) {
    const float before = std::exchange(m_time, m_time + seconds);
    if (m_time < 0)
        return;
    if (std::exchange(m_isBurstDue, false)) {
        const bool isEven = flight.spread == EmitterSpread::Even;
        // An even burst of 4 with one loop lands at 0.125, 0.375, 0.625 and 0.875 of the way
        // round. Repeat wraps further loops back into 0..1.
        for (int i = 0; i < count; ++i)
            Spawn(isEven ? Repeat((float(i) + 0.5f) / float(count) * flight.spreadLoops, 1) : m_chance.Value(), nozzle);
    }

    // Owes only for the part of the step after the delay and, without looping, before the end. At
    // a rate of 10 and a duration of 1, a step from 0.95 to 1.05 owes 0.5. The fraction is carried
    // to later steps.
    m_owedParticles += rate * ((loops ? m_time : std::min(m_time, duration)) - std::max(before, 0.0f));
    for (; m_owedParticles >= 1; m_owedParticles -= 1)
        Spawn(m_chance.Value(), nozzle);

    if (!loops) {
        // With a rate of 0, the emission is over in the same step as the burst.
        m_isEmitting = rate > 0 && m_time < duration;
    } else if (m_time >= duration) {
        // Keeps the remainder so that loops do not drift: 1.03 with a duration of 1 goes on from
        // 0.03. The next burst is thrown in the following step.
        m_time = duration > 0 ? m_time - duration : 0;
        m_isBurstDue = true;
    }
}

void ParticleSystem::Spawn(float around, const Nozzle& nozzle) {
    const Vec2 heading{std::cos(around * 2 * kPi), std::sin(around * 2 * kPi)};
    // The root spreads births evenly over a disc: a quarter of its area lies within half its
    // radius, and a chance of 0.25 gives 0.5.
    const float reach = flight.emitsOnSurface ? 1 : std::sqrt(m_chance.Value());
    const auto inPlane = [&](Vec2 v) { return nozzle.isFlat ? Vec3(v, 0) : Vec3(v.x, 0, v.y); };
    const auto tilted = [&](Vec3 from, Vec3 to, float degrees) {
        return from * std::cos(degrees * kDegToRad) + to * std::sin(degrees * kDegToRad);
    };

    // This is the outward disc, which the branches below replace. On a canvas, Sphere and Circle
    // both keep it.
    Birth birth{inPlane(heading) * reach * nozzle.radius, inPlane(heading)};
    if (flight.shape == EmitterShape::Rectangle) {
        birth.offset = inPlane(PointOnRectangle(nozzle.rectangle, flight.emitsOnSurface, m_chance));
        birth.direction = flight.emitsOnSurface ? Normalized(birth.offset) : kUp;
    } else if (flight.shape == EmitterShape::Cone) {
        // On a canvas a cone is a fan, from one edge at 0 through straight up at 0.5 to the other
        // edge at 1. In the world the tilt grows with the distance from the axis: half the reach
        // with an angle of 30 leans by 15 degrees.
        birth.direction = nozzle.isFlat ? tilted(kUp, kRight, (around * 2 - 1) * flight.angle)
                                        : tilted(kUp, inPlane(heading), reach * flight.angle);
    } else if (flight.shape == EmitterShape::Circle && !nozzle.isFlat) {
        birth.direction = tilted(inPlane(heading), kUp, flight.angle);
    } else if (!nozzle.isFlat) {
        // A sphere draws its own direction and ignores the place round the shape, so an even
        // spread does not change it.
        birth.direction = m_chance.OnUnitSphere();
        birth.offset = birth.direction * reach * nozzle.radius;
    }

    Particle& particle = m_particles.emplace_back();
    particle.position = nozzle.position + nozzle.rotation * birth.offset * nozzle.scale;
    particle.velocity = nozzle.rotation * birth.direction * flight.speed.Draw(m_chance) * nozzle.scale;
    // Size and turn may depend on the motion, and a newborn is drawn before its first move.
    particle.motion = particle.velocity;
    particle.color = colors.empty() ? kWhite : colors[m_chance.Range(0, int(colors.size()))];
    particle.size = size.Draw(m_chance);
    particle.degrees = rotation.Draw(m_chance);
    particle.spin = flight.spin.Draw(m_chance) * (m_chance.Value() < 0.5f ? -1.0f : 1.0f);
    particle.lifetime = std::max(flight.lifetime.Draw(m_chance), kShortestLife);
    particle.quirk = {m_chance.Value(), m_chance.Value()};
}

void ParticleSystem::Move(Particle& particle, float seconds, const Nozzle& nozzle) const {
    particle.age += seconds;
    Vec3 drift = flight.velocitySpace == ParticleSpace::Local ? nozzle.rotation * flight.velocity : flight.velocity;
    // The fall speed is worked out anew from the age, not added to the stored velocity: a gravity
    // of 10 gives 5 at half a second. The speed curve therefore does not slow it.
    drift.y -= flight.gravity * particle.age;
    if (flight.noiseStrength != 0) {
        // The quirk starts each particle at its own phase, and 0.77 makes the second angle turn
        // more slowly, so the axes do not waver in step.
        const Vec2 angles = (particle.quirk + Vec2(1, 0.77f) * particle.age * flight.noiseFrequency) * (2 * kPi);
        drift += Vec3(std::sin(angles.x), 0.5f * std::sin(angles.y), std::cos(angles.y)) * flight.noiseStrength;
    }

    particle.motion = particle.velocity * Factor(flight.speedOverLife, particle.Progress()) + drift * nozzle.scale;
    if (flight.vortex != 0) {
        const Vec3 axis = nozzle.isFlat ? kForward : nozzle.rotation * kUp;
        // The cross product points along the circle round the axis and grows with the distance: 90
        // degrees a second at a distance of 2 adds about 3.14 units a second.
        particle.motion += glm::cross(axis, particle.position - nozzle.position) * (flight.vortex * kDegToRad);
    }
    particle.position += particle.motion * seconds;
    particle.degrees += particle.spin * FactorBySpeed(flight.spinBySpeed, flight.speedRange, particle.motion) * seconds;
}

void ParticleSystem::Clear() {
    // A burst that is due but not yet thrown counts as finished, so listeners still hear of each
    // of its particles. A negative count must become 0 before it turns into an unsigned size.
    const size_t unborn = m_isBurstDue ? std::max(count, 0) : 0;
    const size_t finished = m_particles.size() + unborn;
    m_particles.clear();
    m_isEmitting = m_isBurstDue = false;
    ReportFinished(finished);
}

void ParticleSystem::ReportFinished(size_t amount) {
    // Copies, because a listener may take this emitter for a new burst and replace the listeners of the old one.
    const Event<> onEach = onParticleFinished;
    const Event<> onLast = onLastParticleFinished;
    // Decided before any listener runs, because one may call Play and so owe a report for the new
    // run.
    const bool isLast = !IsPlaying() && std::exchange(m_owesLastReport, false);
    for (size_t i = 0; i < amount; ++i)
        onEach();
    if (isLast)
        onLast();
}

void ParticleSystem::EndIfDone() {
    bool isBusy = false;
    ForEachBelow(GetObject(), [&](const ParticleSystem& emitter) { isBusy = isBusy || emitter.IsPlaying(); });
    if (isBusy)
        return;
    // Deactivation also applies to an emitter that has not played yet, but destruction waits for a
    // first Play, so a new object is not destroyed before its use.
    if (whenDone == ParticleEnding::Deactivate)
        SetObjectActive(false);
    else if (m_hasPlayed)
        DestroyObject();
}

} // namespace Zorvik
