/*
 * Two ways for an animal to enter a paddock, both driven by the interaction cycle: the prediction
 * tells whether the actor has something to give, and Interact takes it. A carried bird is only an
 * item, so it hops to a landing point and is replaced there by a live animal. A cow is already a
 * live entity, so it is only released from its leader and handed over.
 */
#include "stations/animals/PaddockEntrances.h"

#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "stations/animals/BirdCurrencyModels.h"
#include "stations/animals/Leash.h"
#include "stations/animals/Paddocks.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/VisualEM.h"

namespace Zorvik {
namespace {

/// How far from the paddock's destination point a bird may land.
constexpr float kLandingSpread = 1.5f;

} // namespace

void DropRoamingAnimalInPaddockInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_paddockManager", m_paddockManager);
    fields.Required("m_inPaddockAnimal", m_inPaddockAnimal);
    fields("m_roamingAnimalType", m_roamingAnimalType);
}

void DropRoamingAnimalInPaddockInteractable::OnStart() {
    // Resolved before Init, as the prediction compares against this currency and it is Unknown
    // until now.
    m_roamingAnimalTypeCurrency =
        m_roamingAnimalType == RoamingAnimalType::DUCK ? CurrencyType::Duck : CurrencyType::Chicken;
    Init();
}

bool DropRoamingAnimalInPaddockInteractable::EntityInteractPrediction(Entity& entity) {
    return entity.Stack()->ContainCurrencyOfType(m_roamingAnimalTypeCurrency);
}

void DropRoamingAnimalInPaddockInteractable::Interact(InteractData& data) {
    // The stack may give nothing, and then no hop starts.
    const auto item = data.entity->Stack()->HandOver(m_roamingAnimalTypeCurrency, CurrencyRemoveMode::Spent);
    if (!item)
        return;
    const Ref<CurrencyModel> carried = item->currencyModel;
    // Points on a sphere's surface, once flattened, fall anywhere from 0 to 1.5 from the centre:
    // one straight above it lands on the centre itself.
    const Vec3 target =
        Flatten(m_paddockManager->AnimalDestinationPoint()->Position() + Random::OnUnitSphere() * kLandingSpread);
    // The callback runs after Interact has returned, so it holds its own copies of the item and
    // the target.
    ZKExchange::Hop(carried->GetObject(), target)
        .OnComplete({this, [this, carried, target](SceneObject&) { Land(carried, target); }})
        .DestroyOnArrival()
        .Start();
}

void DropRoamingAnimalInPaddockInteractable::Land(const Ref<CurrencyModel>& carried, Vec3 position) const {
    const Ref<Entity> animal = Instantiate(m_inPaddockAnimal, position, {}, GetTransform());
    // A carried model of another kind, or a bird with no look to match, leaves the new animal with
    // the look it was created with.
    if (const Ref<BirdCurrencyModel> bird = carried.As<BirdCurrencyModel>()) {
        const std::vector<Ref<Visual>>& looks = animal->Visual()->PossibleVisuals();
        const auto alike = std::ranges::find_if(looks, [&](const Ref<Visual>& look) { return bird->Resembles(look); });
        if (alike != looks.end())
            animal->Visual()->ForceNewVisual(*alike);
    }
    // Comes last, so that listeners to the arrival see the final plumage.
    m_paddockManager->AddEntityToPaddock(*animal);
}

void AddCowToPaddockInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_cowPaddockManager", m_cowPaddockManager);
}

bool AddCowToPaddockInteractable::EntityInteractPrediction(Entity& entity) {
    return bool(entity.Stack()->FollowingEntity());
}

void AddCowToPaddockInteractable::Interact(InteractData& data) {
    StackEM& stack = *data.entity->Stack();
    // The prediction has to have passed, since an absent follower is not tested for. The cow is
    // fetched before the stack forgets it below.
    Entity& cow = *stack.FollowingEntity();
    cow.GetComponentInChildren<AnimalLeash>()->DeactivateLeashVisual();
    // The behaviour tree stays off, so that the cow does not wander by its own will while the
    // paddock takes over.
    cow.FollowEntity()->StopFollowEntity(false);
    stack.SetFollowingEntity(nullptr);
    m_cowPaddockManager->AddEntityToPaddock(cow);
}

} // namespace Zorvik
