/*
 * Lets actors sow and harvest. One interactable spends a carried bag of seed on a whole set of
 * fields, another cuts a single ripe patch onto the actor's stack, and a lookup finds a patch that
 * an entity could harvest. Sowing is handed to the set's FieldsManager, while a cut changes the
 * patch's state itself. The predicates must hold before Interact runs, since Interact does not
 * check again.
 */
#include "stations/fields/FieldInteractables.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/fields/FieldsManager.h"
#include "world/interaction/ActorEM.h"
#include "world/interaction/InteractableManager.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

constexpr float kBagShrinkDuration = 0.5f;
constexpr float kHarvestFlightDuration = 0.5f;
/// How long the sickle stays out after a cut.
constexpr float kSwingDuration = 0.6f;

/// Only for show: the cut does not wait for the swing.
void SwingSickle(const Entity& entity) {
    const Ref<ToolManagerEM> tools = entity.ToolManager();
    // Without a sickle, or while the entity carries something, the cut goes ahead with no swing.
    if (!tools || !tools->GetTool(Tool::Type::Sickle) || entity.Stack()->CarriedCurrency())
        return;
    // Swings can overlap, so they are counted. Two cuts 0.2 s apart raise the count to 2; the
    // first delayed call lowers it to 1, the second to 0, which puts the sickle away.
    if (tools->currentInteractionWithToolCount++ == 0)
        tools->SetTool(Tool::Type::Sickle, true);
    Tween::DelayedCall(tools, kSwingDuration, [tools] {
        // Leaving a tree meanwhile has taken this swing off the count already.
        if (tools->currentInteractionWithToolCount > 0 && --tools->currentInteractionWithToolCount == 0)
            tools->SetTool(Tool::Type::None, false);
    });
}

} // namespace

void FieldInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_fieldManager", m_fieldManager);
}

PlantingPatch::PlantingState FieldInteractable::GetFieldState() const {
    return m_fieldManager->GetFieldState();
}

bool FieldInteractable::EntityInteractPrediction(Entity& entity) {
    return entity.Stack()->IsCarrying(CurrencyType::Seed) && m_fieldManager->CanPlantSeed();
}

void FieldInteractable::OnActorInteractStart(InteractData& data) {
    ActorEM& actor = *data.entity->actor();
    // A second entry for the same zone would outlast the single removal in Release and keep the
    // ring shown.
    if (!Contains(actor.fieldInteractables(), this))
        actor.fieldInteractables().push_back(this);
    ARingInteractable::OnActorInteractStart(data);
}

void FieldInteractable::Release(Entity& entity) {
    ActorEM& actor = *entity.actor();
    RemoveFirst(actor.fieldInteractables(), this);
    if (actor.fieldInteractables().empty())
        HideRing(entity);
}

void FieldInteractable::Interact(InteractData& data) {
    // Relies on the predicate having seen seed: with nothing carried, value() has nothing to give.
    const Ref<CurrencyModel> bag = data.entity->Stack()->TakeCarriedCurrency().value().currencyModel;
    const auto discard = [bag] { bag->DestroyObject(); };
    Tween::Scale(bag->GetTransform(), 0, kBagShrinkDuration).SetEase(Ease::InBack).OnComplete({bag, discard});
    m_fieldManager->PlantAllSeeds();
}

void PlantCutInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_plant", m_plant);
    fields("currencyType", currencyType);
    fields("m_cutSound", m_cutSound);
}

bool PlantCutInteractable::EntityInteractPrediction(Entity& entity) {
    return m_plant->CurrentPlantingState() == PlantingPatch::PlantingState::Grown && !entity.Stack()->IsFull();
}

bool PlantCutInteractable::InteractPredicate(Entity& entity) {
    // This feedback stays out of the prediction, which can then be asked without visible effect.
    if (entity.IsPlayer() && entity.Stack()->IsFull())
        entity.Stack()->ShakeBlinkMaxFeedback();
    return EntityInteractPrediction(entity);
}

void PlantCutInteractable::Interact(InteractData& data) {
    // Goes first: once the patch is dry the prediction fails for others, so one plant yields one
    // crop.
    m_plant->SetCurrentPlantingState(PlantingPatch::PlantingState::Dry);
    m_plant->HidePlant();

    StackEM& stack = *data.entity->Stack();
    const Vec3 position = m_plant->GetTransform().Position();
    const Ref<CurrencyModel> crop = Instantiate(Currency::Of(currencyType).model, position, Quat(), GetTransform());
    stack.Receive({currencyType, crop},
                  ZKExchange::Hop(crop->GetObject(), stack.stackOrigin(), kHarvestFlightDuration));
    SwingSickle(*data.entity);
    PlayWithinEarshot(m_cutSound, GetTransform());
}

InteractableManager::Task InteractableManager::GetFieldTask(Entity& entity) const {
    return Scan(OfType(typeid(FieldInteractable)), [&](const Task& fields) {
        // Takes the first ripe patch, in set order, that gives this entity a job.
        for (const Ref<PlantingPatch>& patch : fields.As<FieldInteractable>()->fieldManager()->grownPatches()) {
            if (const Task harvest = JobFor(patch->linkedInteractable(), entity))
                return harvest;
        }
        return Task();
    });
}

} // namespace Zorvik
