/*
 * Shared pieces of the seaside stations: the bait throw, the props for each level and the entrance
 * animations. A throw runs from Interact through the hop to Land, which plays the sound and then
 * calls the derived class's OnBaitLanded.
 */
#include "stations/fishing/Seaside.h"

#include "engine/Essentials.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

constexpr float kRaiseDuration = 1;

} // namespace

void ABaitInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields("m_landingSound", m_landingSound);
}

bool ABaitInteractable::EntityInteractPrediction(Entity& entity) {
    return entity.Stack()->CarriedCurrency().has_value();
}

bool ABaitInteractable::InteractPredicate(Entity& entity) {
    return !entity.movement()->IsMoving() && EntityInteractPrediction(entity);
}

void ABaitInteractable::Interact(InteractData& data) {
    // The hands are emptied at once, but the bait takes effect only on landing.
    const std::optional<CurrencyInstance> bait = data.entity->Stack()->TakeCarriedCurrency();
    if (!bait)
        return;
    ZKExchange::Hop(bait->currencyModel->GetObject(), BaitLanding())
        .OnComplete({this, &ABaitInteractable::Land})
        .DestroyOnArrival()
        .Start();
}

void ABaitInteractable::Land(const SceneObject& bait) {
    PlayWithinEarshot(m_landingSound, bait.GetTransform());
    OnBaitLanded();
}

void LevelDressing::Describe(Fields& fields) {
    fields("m_props", m_props);
}

void LevelDressing::Show(const Component& station, uint64_t level) {
    const Ref<LevelDressing> dressing = station.GetComponent<LevelDressing>();
    if (!dressing)
        return;
    // The first prop belongs to level 2, so level 3 shows entries 0 and 1, and level 1 shows none.
    for (size_t i = 0; i < dressing->m_props.size() && i + 2 <= level; ++i) {
        // Props already on display are skipped, or they would shrink and pop again at every level.
        if (!dressing->m_props[i]->GetObject().IsActive())
            PopIn(*dressing->m_props[i]);
    }
}

Tween PopIn(Transform& target, float duration) {
    // Zero scale comes before activation, so the object never appears at full size first.
    target.SetLocalScale(0);
    target.GetObject().SetActive(true);
    return Tween::Scale(target, 1, duration).SetEase(Ease::OutBack);
}

Tween RaiseStation(Transform& station) {
    station.GetObject().SetActive(false);
    return PopIn(station, kRaiseDuration);
}

} // namespace Zorvik
