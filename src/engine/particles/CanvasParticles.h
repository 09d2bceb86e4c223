#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Zorvik {

/// Particles on a canvas, in its units and in real time. Its object is active only while it plays. With an attractor,
/// each particle reaches the target as its life ends, so `onParticleFinished` is its arrival.
class CanvasParticles : public ParticleSystem {
public:
    CanvasParticles();

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    bool IsInWorld() const override { return false; }

    /// Makes particles fly as the model's do. Their look, their number and the listeners stay.
    void CopyFlyingModel(const CanvasParticles& model) { flight = model.flight; }
    /// Where a particle is drawn, in the space of the emitter's transform.
    Vec2 PositionOf(const Particle& particle) const;

    /// Particles are born where this is on the screen: an object of the world or of any canvas. None: at the emitter.
    Ref<Transform> origin;
    /// Likewise, where they are drawn to. If it is destroyed, they fly to where it was.
    Ref<Transform> attractor;
    /// For the owner's bookkeeping: the flight was last copied from a model.
    bool valuesCopiedFromModel = false;

protected:
    void OnCreate() override;
    Nozzle PlaceNozzle() override;

private:
    /// Sets `here` to where a point of another object shows, in the space of this one; leaves it if that cannot be
    /// told.
    void Locate(const Transform& other, Vec2 localPoint, Vec2& here) const;

    Vec2 m_origin;
    Vec2 m_targetPivot;
    Rect m_targetRect;
};

} // namespace Zorvik
