/*
 * Ties the flight settings to the names that content uses for them, and draws each particle's own
 * values from ranges.
 */
#include "engine/particles/ParticleFlight.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace Zorvik {

// A range of 2 to 6 and a chance of 0.25 give 3.
float ParticleRange::Draw(RandomStream& chance) const {
    return LerpUnclamped(min, max, chance.Value());
}

void FieldTraits<ParticleRange>::Read(ParticleRange& range, const DataNode& node, ContentReader& reader) {
    Vec2 bounds(range.min, range.max);
    reader.Read(bounds, node);
    range = {bounds.x, bounds.y};
}

void ParticleFlight::Describe(Fields& fields) {
    // The strings are the keys in content, and some differ from the members, as fitRect does.
    // ParticleSystem describes its own fields into the same set, so a new key must not repeat one
    // of those.
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("rectangle", rectangle);
    fields("fitRect", fitsRect);
    fields("emitOnSurface", emitsOnSurface);
    fields("spread", spread);
    fields("spreadLoops", spreadLoops);
    fields("speedOverLife", speedOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("sizeBySpeed", sizeBySpeed);
    fields("spin", spin);
    fields("spinBySpeed", spinBySpeed);
    fields("speedRange", speedRange);
    fields("alignToDirection", alignsToDirection);
    fields("velocity", velocity);
    fields("velocitySpace", velocitySpace);
    fields("gravity", gravity);
    fields("vortex", vortex);
    fields("noiseStrength", noiseStrength);
    fields("noiseFrequency", noiseFrequency);
    fields("pull", pull);
    fields("attractorType", attractorType);
}

} // namespace Zorvik
