/*
 * Hands out seed bags one at a time. A bag is made at the generator, hops to its waiting place and
 * is stored on landing; from then on it can be taken. Taking it empties the store, and the next
 * zone exit that finds the store empty makes another.
 */
#include "stations/fields/SeedGeneratorInteractable.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/CharacterAnimationEM.h"

namespace Zorvik {
namespace {

constexpr float kGrowDuration = 0.4f;

} // namespace

void SeedGeneratorInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_sendTransform", m_sendTransform);
}

void SeedGeneratorInteractable::OnStart() {
    Init();
    GenerateSeedBag();
}

void SeedGeneratorInteractable::GenerateSeedBag() {
    const Ref<CurrencyModel> bag =
        Instantiate(Currency::Of(CurrencyType::Seed).model, GetTransform().Position(), Quat(), GetTransform());
    // From() makes 0 the start of the tween, so the bag grows to the size it was made with.
    Tween::Scale(bag->GetTransform(), 0, kGrowDuration).From().SetEase(Ease::OutBack);
    ZKExchange::Hop(bag->GetObject(), m_sendTransform)
        .OnComplete({this, &SeedGeneratorInteractable::OnBagLanded})
        .Start();
}

void SeedGeneratorInteractable::OnBagLanded(SceneObject& bag) {
    // Two actors who leave together each have a bag made.
    if (m_currentSeedBag)
        m_currentSeedBag->currencyModel->DestroyObject();
    m_currentSeedBag.emplace(CurrencyType::Seed, bag.GetComponent<CurrencyModel>());
}

bool SeedGeneratorInteractable::EntityInteractPrediction(Entity& entity) {
    return m_currentSeedBag && !entity.CharacterAnimation()->IsCarrying();
}

// Taking the bag also needs the actor to stand still. The prediction leaves that out, so it can
// hold for one still on the way.
bool SeedGeneratorInteractable::InteractPredicate(Entity& entity) {
    return EntityInteractPrediction(entity) && !entity.movement()->IsMoving();
}

void SeedGeneratorInteractable::Interact(InteractData& data) {
    // The exchange empties the store in the same step, so a bag cannot be given twice.
    data.entity->Stack()->SetCarriedCurrency(std::exchange(m_currentSeedBag, std::nullopt));
}

void SeedGeneratorInteractable::OnActorZoneExit(Entity& entity) {
    ARingInteractable::OnActorZoneExit(entity);
    // If the actor left without the bag, it still waits here and no other is made.
    if (!m_currentSeedBag)
        GenerateSeedBag();
}

void SeedBagModel::Describe(Fields& fields) {
    CurrencyModel::Describe(fields);
    fields("seedGrain", seedGrain);
}

} // namespace Zorvik
