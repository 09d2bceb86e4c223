/*
 * Treats the renderers of a model as one unit that can be shown, hidden or replaced by a destroy
 * effect. OnLink fills in only what content left empty, and AnimatedVisual adds its animator after
 * the base has done its part.
 */
#include "world/visuals/Visual.h"

#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "progression/worlds/GameManager.h"

namespace Zorvik {

void Visual::Describe(Fields& fields) {
    fields("m_center", m_center);
    fields("m_renderers", m_renderers);
    fields("m_destroyEffectTemplate", m_destroyEffectTemplate);
}

void Visual::SetVisible(bool visible) {
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

void Visual::PlayDestroyEffect() {
    if (!m_destroyEffectTemplate)
        return;
    const Ref<GameManager> manager = GameManager::Instance();
    // The effect hangs below the game manager, not below this object, so it can play on after the
    // visual is destroyed.
    const Ref<Transform> parent = manager ? &manager->GetTransform() : nullptr;
    const Ref<ParticleSystem> effect = Instantiate(m_destroyEffectTemplate, GetTransform().Position(), Quat(), parent);
    // Nothing here keeps hold of the effect, so it has to remove itself when it ends.
    effect->whenDone = ParticleEnding::Destroy;
    effect->Play();
}

void Visual::OnLink() {
    if (!m_center)
        m_center = GetTransform();
    // Inactive children count too, so a part that is switched on later still follows SetVisible.
    if (m_renderers.empty())
        m_renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
}

void AnimatedVisual::Describe(Fields& fields) {
    Visual::Describe(fields);
    fields("m_animator", m_animator);
}

void AnimatedVisual::OnLink() {
    Visual::OnLink();
    if (!m_animator)
        m_animator = GetComponentInChildren<Animator>(Inactive::Include);
}

void ChickenVisual::Describe(Fields& fields) {
    AnimatedVisual::Describe(fields);
    fields("chickenType", chickenType);
}

void DuckVisual::Describe(Fields& fields) {
    AnimatedVisual::Describe(fields);
    fields("duckType", duckType);
}

} // namespace Zorvik
