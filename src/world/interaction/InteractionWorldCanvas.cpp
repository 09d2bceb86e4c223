/*
 * Animates a label on the ground when its zone turns from empty to occupied and back. The zone
 * updates its list of actors before it calls the handlers, so the count they read already reflects
 * the actor who came or went. Both handlers share one pair of tweens.
 */
#include "world/interaction/InteractionWorldCanvas.h"

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "world/interaction/InteractionZone.h"

namespace Zorvik {
namespace {

/// In canvas units.
constexpr float kZoneHeight = 100;
constexpr float kOccupiedTextAlpha = 0.4f;
constexpr float kAnimationDuration = 0.3f;

} // namespace

void InteractionWorldCanvas::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_rectTransform", m_rectTransform);
    fields.Required("m_cornerTFM", m_cornerTFM);
    fields("m_cornerTargetScale", m_cornerTargetScale);
    fields("m_cornerBaseScale", m_cornerBaseScale);
    fields.Required("m_textGraphics", m_textGraphics);
}

void InteractionWorldCanvas::InitZone() {
    const Vec2 size = m_rectTransform->Size();
    // The label's height goes to the z axis, since it lies flat: a 300 by 200 label gives a scale
    // of 300, 100, 200.
    m_interactionZone->GetTransform().SetLocalScale({size.x, kZoneHeight, size.y});
}

void InteractionWorldCanvas::OnActorZoneEnter(Entity&) {
    // A second actor makes the count 2, so the animation is not started again.
    if (m_interactionZone->ActorCount() == 1)
        Animate(m_cornerTargetScale, kOccupiedTextAlpha);
}

void InteractionWorldCanvas::OnActorZoneExit(Entity&) {
    if (m_interactionZone->ActorCount() == 0)
        Animate(m_cornerBaseScale, 1);
}

void InteractionWorldCanvas::Animate(Vec3 cornerScale, float textAlpha) {
    // A tween still running would pull the same corners towards the previous scale.
    m_cornerTweener.Kill();
    m_textTweener.Kill();
    m_cornerTweener = Tween::Scale(m_cornerTFM, cornerScale, kAnimationDuration);
    m_textTweener = UiTween::Fade(m_textGraphics, textAlpha, kAnimationDuration);
}

} // namespace Zorvik
