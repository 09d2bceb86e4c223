#pragma once

#include "engine/base/Curve.h"
#include "engine/content/DataNode.h"

namespace Zorvik {

class ContentReader;
class Fields;
class RandomStream;
template <class T>
struct FieldTraits;

/// A value that each particle draws for itself. Content writes one number, or `[min, max]`.
struct ParticleRange {
    float Draw(RandomStream& chance) const;

    float min = 0;
    float max = 0;
};

template <>
struct FieldTraits<ParticleRange> {
    static void Read(ParticleRange& range, const DataNode& node, ContentReader& reader);
};

/// Where particles are born and which way they leave. Circle and Rectangle lie on the ground in the world and in the
/// plane of a canvas; Cone points up.
enum class EmitterShape { Sphere, Cone, Circle, Rectangle };
/// Even spaces the particles of a burst around the shape.
enum class EmitterSpread { Random, Even };
/// Whether particles aim at the target's pivot, or each at some point of its rectangle.
enum class AttractorType { Pivot, Surface };
enum class ParticleSpace { World, Local };

/// How particles are thrown and how they move. Curves run over a particle's life, 0..1; an empty one does nothing.
struct ParticleFlight {
    void Describe(Fields& fields);

    ParticleRange lifetime{1, 1};
    ParticleRange speed;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// The half-angle of a Cone; for a Circle in the world, how steeply particles climb.
    float angle = 0;
    Vec2 rectangle;
    /// On a canvas, the shape takes the size of the emitter's own rectangle.
    bool fitsRect = false;
    /// Born on the shape's rim instead of anywhere inside.
    bool emitsOnSurface = false;
    EmitterSpread spread = EmitterSpread::Random;
    /// How many times an Even burst goes round.
    float spreadLoops = 1;

    /// Factors on the speed and the size.
    Curve speedOverLife;
    Curve sizeOverLife;
    /// The by-speed curves run from 0 to 1 over `speedRange`.
    Curve sizeBySpeed;
    /// Degrees a second, to either side.
    ParticleRange spin;
    Curve spinBySpeed;
    Vec2 speedRange{0, 1};
    /// Turns the sprite's top the way that the particle moves.
    bool alignsToDirection = false;

    /// A drift that is added to every particle's own speed.
    Vec3 velocity;
    ParticleSpace velocitySpace = ParticleSpace::World;
    /// Downward acceleration.
    float gravity = 0;
    /// Degrees a second around the emitter.
    float vortex = 0;
    /// The speed of a wavering drift, and how often a second it turns.
    float noiseStrength = 0;
    float noiseFrequency = 1;

    /// How far a particle has been drawn from its own path to the attractor; it should end at 1.
    Curve pull = Curve::EaseInOut(0, 0, 1, 1);
    AttractorType attractorType = AttractorType::Pivot;
};

} // namespace Zorvik
