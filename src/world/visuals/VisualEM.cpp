/*
 * Places a model below the holder and announces it through onNewVisualSet. The event is raised
 * after m_currentVisual is set, so listeners can read the new model from CurrentVisual.
 * AnimalVisualEM listens to its own event to pass the model and its animator to other modules.
 */
#include "world/visuals/VisualEM.h"

#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/CatchBehaviorEM.h"
#include "world/movement/MovementAnimationEC.h"

namespace Zorvik {

void VisualEM::Describe(Fields& fields) {
    fields("m_possibleVisuals", m_possibleVisuals);
    fields("m_visualHolderTransform", m_visualHolderTransform);
    fields("m_currentVisual", m_currentVisual);
}

void VisualEM::InstantiateNewVisual(const Ref<Visual>& original) {
    m_currentVisual = Instantiate(original, visualHolderTransform());
    m_currentVisual->GetTransform().SetLocalPosition({});
    onNewVisualSet();
}

void VisualEM::ForceNewVisual(const Ref<Visual>& original) {
    if (m_currentVisual)
        m_currentVisual->DestroyObject();
    InstantiateNewVisual(original);
}

Ref<Transform> VisualEM::visualHolderTransform() const {
    return m_visualHolderTransform ? m_visualHolderTransform : GetTransform();
}

void VisualEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void VisualEM::OnCreate() {
    // With no choices a model set in content stays as it is, and the event is not raised.
    if (!m_possibleVisuals.empty())
        InstantiateNewVisual(Random::Pick(m_possibleVisuals));
}

void AnimalVisualEM::OnCreate() {
    // Subscribes before the base creates the first model; the other way round, that model's event
    // would be missed.
    onNewVisualSet.Add(this, &AnimalVisualEM::RefreshReferences);
    VisualEM::OnCreate();
}

void AnimalVisualEM::RefreshReferences() const {
    const Entity& entity = *linkedEntity();
    // Null for a visual without animator support. The catch module still gets the model then, but
    // the two animator steps are skipped.
    const Ref<AnimatedVisual> animated = CurrentVisual().As<AnimatedVisual>();
    if (entity.CatchBehavior())
        entity.CatchBehavior()->SetModel(CurrentVisual()->GetObject());
    if (entity.AnimalInPaddockBehavior() && animated)
        entity.AnimalInPaddockBehavior()->SetAnimator(animated->animator());
    const Ref<MovementAnimationEC> walk = entity.GetComponent<MovementAnimationEC>();
    if (walk && animated)
        walk->SetAnimator(animated->animator());
}

} // namespace Zorvik
