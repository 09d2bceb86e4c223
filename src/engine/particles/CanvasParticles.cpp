/*
 * Places and paints particles in the plane of a canvas. At each step the base class asks for a
 * nozzle, and that call also refreshes where the origin and the attractor show, measured in the
 * space of the emitter's own rectangle. Painting reads those stored points through PositionOf, so
 * the pull towards the target is applied when a particle is drawn and is not part of its simulated
 * position.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace Zorvik {
namespace {

constexpr float kDefaultSize = 60;

/// Draws the CanvasParticles of its object, in that object's place among the canvas's graphics.
class ParticleGraphic final : public Graphic {
public:
    void Paint(Painter& painter) override {
        const Vec2 proportions = emitter->SpriteProportions();
        for (const Particle& particle : emitter->particles()) {
            painter.DrawParticle(emitter->sprite.Get(), emitter->PositionOf(particle),
                                 proportions * emitter->SizeOf(particle),
                                 emitter->DegreesOf(particle, Vec2(particle.motion)), emitter->ColorOf(particle));
        }
    }

    Ref<CanvasParticles> emitter;
};

// The points of an on-screen canvas are already screen points, so they pass through unchanged.
// Everything else is projected by the main camera, and without one there is no answer.
std::optional<Vec2> ToScreen(const Transform& transform, Vec2 localPoint) {
    const Vec3 point = transform.TransformPoint(Vec3(localPoint, 0));
    const Canvas* canvas = Canvas::RootOf(transform.GetObject());
    if (canvas && canvas->IsOnScreen())
        return Vec2(point);
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(Vec2(camera->WorldToScreenPoint(point))) : std::nullopt;
}

} // namespace

CanvasParticles::CanvasParticles() {
    isRealTime = true;
    whenDone = ParticleEnding::Deactivate;
    size = {kDefaultSize, kDefaultSize};
}

void CanvasParticles::Describe(Fields& fields) {
    ParticleSystem::Describe(fields);
    fields("origin", origin);
    fields("attractor", attractor);
}

void CanvasParticles::Check(ContentCheck& check) {
    ParticleSystem::Check(check);
    if (!RectTransform::Of(GetObject()))
        check.Error("CanvasParticles needs an object with a 'rect'");
}

Vec2 CanvasParticles::PositionOf(const Particle& particle) const {
    // This asks whether an attractor was ever set, not whether it still exists, so particles whose
    // target is gone keep flying to the last stored place.
    if (attractor.Id().IsNull())
        return particle.position;
    // The quirk picks a fixed spot for each particle: (0.25, 0.5) in a rectangle of 80 by 40 at
    // (100, 0) gives (120, 20).
    const Vec2 target = flight.attractorType == AttractorType::Surface
                            ? m_targetRect.min + m_targetRect.Size() * particle.quirk
                            : m_targetPivot;
    // Unclamped, so a pull curve may swing back below 0 or overshoot 1.
    return LerpUnclamped(Vec2(particle.position), target, flight.pull.Evaluate(particle.Progress()));
}

void CanvasParticles::OnCreate() {
    ParticleSystem::OnCreate();
    GetObject().AddComponent<ParticleGraphic>([this](ParticleGraphic& graphic) {
        graphic.emitter = this;
        graphic.raycastTarget = false;
    });
}

ParticleSystem::Nozzle CanvasParticles::PlaceNozzle() {
    // With no origin set, births happen at the emitter. If one was set but no longer exists,
    // neither branch runs and the last place stays.
    if (origin.Id().IsNull())
        m_origin = {};
    else if (origin)
        Locate(*origin, {}, m_origin);

    if (attractor) {
        const RectTransform* target = RectTransform::Of(attractor->GetObject());
        const Rect rect = target ? target->LocalRect() : Rect();
        Locate(*attractor, {}, m_targetPivot);
        Locate(*attractor, rect.min, m_targetRect.min);
        Locate(*attractor, rect.max, m_targetRect.max);
    }

    Nozzle nozzle{Vec3(m_origin, 0), Quat(), 1, flight.radius, flight.rectangle, true};
    const RectTransform* own = RectTransform::Of(GetObject());
    if (flight.fitsRect && own) {
        nozzle.rectangle = own->Size();
        // Half the shorter side keeps a circle inside the rectangle: 200 by 80 gives a radius of
        // 40.
        nozzle.radius = std::min(own->Size().x, own->Size().y) / 2;
    }
    return nozzle;
}

void CanvasParticles::Locate(const Transform& other, Vec2 localPoint, Vec2& here) const {
    const RectTransform* own = RectTransform::Of(GetObject());
    const std::optional<Vec2> onScreen = ToScreen(other, localPoint);
    if (own && onScreen)
        here = own->ScreenToLocal(*onScreen).value_or(here);
}

} // namespace Zorvik
