/*
 * Brings a group of trees to their full scale, animated when built and at once when restored from
 * a load.
 */
#include "stations/nature/Orchard.h"

#include "engine/Essentials.h"
#include "stations/nature/NatureInteractable.h"

namespace Zorvik {
namespace {

constexpr float kGrownScale = 0.8f;
constexpr float kShortestGrowth = 0.75f;
constexpr float kLongestGrowth = 1.5f;

} // namespace

void Orchard::Describe(Fields& fields) {
    fields.Required("m_natureInteractables", m_natureInteractables);
    fields.Required("m_buildTarget", m_buildTarget);
}

void Orchard::Build() {
    for (const Ref<NatureInteractable>& tree : m_natureInteractables) {
        // Each tree draws its own duration, so they don't all finish together; OutBack carries the
        // scale a little past 0.8 before it settles.
        const float duration = Random::Range(kShortestGrowth, kLongestGrowth);
        Tween::Scale(tree->GetTransform(), kGrownScale, duration).From(0.0f).SetEase(Ease::OutBack);
    }
}

void Orchard::BuildFromLoad() {
    for (const Ref<NatureInteractable>& tree : m_natureInteractables)
        tree->GetTransform().SetLocalScale(kGrownScale);
}

Ref<SceneObject> Orchard::GetBuildTarget() {
    return m_buildTarget->GetObject();
}

} // namespace Zorvik
