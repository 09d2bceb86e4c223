/*
 * Runs an animal's life in a paddock: it looks for food, eats, produces currency in batches at a
 * production slot, and is destroyed when its total is reached. Activate must come first, as
 * OnUpdate does nothing before it. Each frame then goes to the eating or the producing phase, and
 * both roam while they have nothing to do. The phases share one timer, whose value of 0 marks the
 * start of a meal or a batch, so each must leave it at 0. Slots are claimed from the paddock and
 * have to be given back.
 */
#include "stations/animals/AnimalInPaddockEM.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/ModelRenderer.h"
#include "services/sound/SoundInfo.h"
#include "stations/animals/Paddocks.h"
#include "stations/common/StationEffects.h"
#include "ui/widgets/AnimalProductionGauge.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/map/Map.h"
#include "world/movement/AIMovementEM.h"
#include "world/visuals/VisualEM.h"

namespace Zorvik {
namespace {

constexpr std::string_view kIsEating = "IsEating";
constexpr float kMinRoamDistance = 0.1f;
constexpr float kRoamReachDistance = 1;
constexpr float kRoamPause = 1.66f;
/// Degrees a second.
constexpr float kSettleTurnSpeed = 300;
constexpr float kMilkingStroke = 0.3f;
constexpr float kFullBlendWeight = 100;

} // namespace

void AnimalInPaddockEM::Describe(Fields& fields) {
    fields.Required("m_aiMovement", m_aiMovement);
    fields("m_animator", m_animator);
    fields("m_interactionCircularFill", m_interactionCircularFill);
    fields.Required("m_onDeathParticles", m_onDeathParticles);
    fields("m_noResourcesParticles", m_noResourcesParticles);
    fields("m_noResourcesParticlesOultine", m_noResourcesParticlesOultine);
    // The production gauge is used only while this flag is on, and the circular fill only while
    // m_showInteractionGauge is. Both are used without a null check, so turning a flag on requires
    // its reference to be set.
    fields("m_useProductionGauge", m_useProductionGauge);
    fields("m_animalProductionGauge", m_animalProductionGauge);
    fields("m_maxRoamDistance", m_maxRoamDistance);
    fields("m_eatSlotStoppingDistance", m_eatSlotStoppingDistance);
    fields("m_productionSlotStoppingDistance", m_productionSlotStoppingDistance);
    fields("m_durationBetweenNoResourcesParticles", m_durationBetweenNoResourcesParticles);
    fields("m_randomRoamingVectorMult", m_randomRoamingVectorMult);
    fields("m_showInteractionGauge", m_showInteractionGauge);
    fields("m_voice", m_voice);
    fields("m_eatSound", m_eatSound);
    fields("m_produceSound", m_produceSound);
}

void AnimalInPaddockEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void AnimalInPaddockEM::Activate(const Ref<PaddockManager>& paddock) {
    if (!paddock)
        return;
    m_paddock = paddock;
    // The total time is spread over the batches: 10 units at 2 a batch make 5 steps, so 20 seconds
    // give one batch every 4 seconds. The batch size must not be 0 or larger than the total, or
    // there is no step to divide by.
    const int steps = m_amountOfCurrencyToProduceBeforeDiying / m_amountOfCurrencyToProduceEverytime;
    m_currencySpawnInterval = m_timeToProduceCurrency / float(steps);
    ShowWhatIsLeft();

    const Currency& food = Currency::Of(paddock->AnimalFoodCurrencyType());
    if (m_noResourcesParticles)
        m_noResourcesParticles->sprite = food.icon;
    if (m_noResourcesParticlesOultine)
        m_noResourcesParticlesOultine->sprite = food.outline;
    m_isActivated = true;
    PlayWithinEarshot(m_voice, GetTransform());
    // Raised last, so listeners get an animal that already has its paddock, its interval and its
    // icons.
    onAddedToPaddock(*linkedEntity());
}

void AnimalInPaddockEM::OnUpdate() {
    // A phase starts while its timer is 0, which in a paused game it would be in every frame.
    if (!m_isActivated || Time::Delta() == 0)
        return;
    // OnEatDone sets m_hasEat and nothing here clears it, so one meal pays for the whole
    // production.
    if (m_hasEat)
        UpdateProduction();
    else
        UpdateEating();
}

// Claims a spot first, then walks there over as many frames as it takes. The timer runs only while
// Approach reports arrival.
void AnimalInPaddockEM::UpdateEating() {
    if (!m_eatingSlot)
        LookForFood();
    if (!m_eatingSlot || !Approach(*m_eatingSlot, m_eatSlotStoppingDistance))
        return;
    if (m_currentInteractiontimer == 0)
        OnEatStarted();
    m_currentInteractiontimer += Time::Delta();
    if (m_showInteractionGauge)
        m_interactionCircularFill->SetFillAmount(InverseLerp(0, m_timeToEat, m_currentInteractiontimer));
    if (m_currentInteractiontimer >= m_timeToEat)
        OnEatDone();
}

// Food needs both a free spot and a reserved unit of stock. Without stock the animal roams, and
// plays the particles once every m_durationBetweenNoResourcesParticles.
void AnimalInPaddockEM::LookForFood() {
    if (m_paddock->AvailableSeedsAmount() <= 0) {
        m_currentLookingForEatTimer += Time::Delta();
        if (m_currentLookingForEatTimer >= m_durationBetweenNoResourcesParticles) {
            m_currentLookingForEatTimer = 0;
            if (m_noResourcesParticles)
                m_noResourcesParticles->Play();
        }
        Roam();
        return;
    }

    const Ref<Transform> spot = m_paddock->GetAvailableEatingSlot();
    if (!spot)
        return;
    if (m_paddock->ReserveOneAnimalFoodCurrency()) {
        // Approach is about to replace the destination. A target left set would make a later Roam
        // take the eating spot for its own goal.
        m_hasRoamingTarget = false;
        m_eatingSlot = spot;
    } else {
        // The spot was claimed before the reservation failed, so it goes back at once. Otherwise
        // it would stay taken with no animal on it.
        m_paddock->SetTransformAvailable(spot, true);
    }
}

void AnimalInPaddockEM::OnEatStarted() {
    if (m_showInteractionGauge)
        m_interactionCircularFill->Show();
    // The unit reserved in LookForFood leaves the stock only now, when the animal stands at its
    // spot. The timer moves off 0 right after, so this happens once a meal.
    m_paddock->ReduceSeedAmount();
    m_animator->SetBool(kIsEating, true);
    PlayWithinEarshot(m_eatSound, GetTransform());
}

void AnimalInPaddockEM::OnEatDone() {
    if (m_showInteractionGauge)
        m_interactionCircularFill->Hide();
    // The exchange empties m_eatingSlot while handing its old value back, so the spot cannot be
    // released twice.
    m_paddock->SetTransformAvailable(std::exchange(m_eatingSlot, {}), true);
    m_currentInteractiontimer = 0;
    m_hasEat = true;
    m_animator->SetBool(kIsEating, false);
}

// The slot is claimed once and kept through all batches until OnProduceCurrencyDone. With no free
// slot the animal roams and asks again in the next frame.
void AnimalInPaddockEM::UpdateProduction() {
    if (!m_currencyProductionSlot) {
        m_currencyProductionSlot = m_paddock->GetAvailableResourceProductionSlot();
        if (!m_currencyProductionSlot) {
            Roam();
            return;
        }
        m_hasRoamingTarget = false;
        m_currencyProductionVisual = m_paddock->GetLinkedResourceProductionSlot(m_currencyProductionSlot);
    }
    if (!Approach(*m_currencyProductionSlot, m_productionSlotStoppingDistance))
        return;

    if (m_currentInteractiontimer == 0)
        OnProduceCurrencyStarted();
    m_currentInteractiontimer += Time::Delta();
    if (m_currentInteractiontimer < m_currencySpawnInterval)
        return;
    if (m_showInteractionGauge)
        m_interactionCircularFill->Hide();
    // Back at 0, the timer makes the next frame start a new batch, so OnProduceCurrencyStarted
    // runs once per batch, not once per animal.
    m_currentInteractiontimer = 0;
    for (int i = 0; i < m_amountOfCurrencyToProduceEverytime; ++i)
        ProduceOneNewCurrency();
    // A batch can step past the total, so equality would not do: 3 at a time towards 10 goes 3, 6,
    // 9, 12.
    if (m_amountOfCurrencyProduced >= m_amountOfCurrencyToProduceBeforeDiying)
        OnProduceCurrencyDone();
}

void AnimalInPaddockEM::OnProduceCurrencyStarted() {
    if (m_showInteractionGauge) {
        m_interactionCircularFill->Show();
        m_interactionCircularFill->SetFillAmount(0);
    }
    m_animator->SetBool(ProducingFlag(), true);
    if (!m_useProductionGauge)
        return;
    m_animalProductionGauge->ShowGauge(true);
    if (m_paddock->HasRoomForProduce())
        m_animalProductionGauge->PlayGaugeProducingAnimation(true);
}

void AnimalInPaddockEM::ProduceOneNewCurrency() {
    // A unit that finds no room is not counted. The animal stays on its slot and tries again with
    // the next batch, so a full paddock delays its end.
    if (!m_paddock->HasRoomForProduce())
        return;
    m_paddock->AddCurrencyToProducedCurrencySlotManager(GetTransform().Position());
    PlayWithinEarshot(m_produceSound, GetTransform());
    ++m_amountOfCurrencyProduced;
    ShowWhatIsLeft();
}

void AnimalInPaddockEM::ShowWhatIsLeft() const {
    if (!m_useProductionGauge)
        return;
    const int total = m_amountOfCurrencyToProduceBeforeDiying;
    const int left = total - m_amountOfCurrencyProduced;
    m_animalProductionGauge->UpdateProductionCounter(fmt::format("{}/{}", left, total));
    // With 3 of 10 produced, the counter reads 7/10 and the gauge is at 0.7. Without the casts,
    // integer division would give 0 for everything below full.
    m_animalProductionGauge->SetGaugeFillAmount(float(left) / float(total));
}

void AnimalInPaddockEM::OnProduceCurrencyDone() {
    m_animator->SetBool(ProducingFlag(), false);
    if (m_useProductionGauge)
        m_animalProductionGauge->ShowGauge(false);
    m_paddock->SetTransformAvailable(std::exchange(m_currencyProductionSlot, {}), true);
    m_paddock->RemoveEntityFromPaddock(*linkedEntity());
    // The particles must leave the animal before DestroyObject, or they would vanish with it.
    m_onDeathParticles->GetTransform().SetParent(Map::CurrentRoot());
    m_onDeathParticles->Play();
    PlayWithinEarshot(m_voice, GetTransform());
    DestroyObject();
}

// Picks a random point, walks there, and rests for kRoamPause before choosing again. A point that
// cannot be walked to is dropped, and the next frame draws another.
void AnimalInPaddockEM::Roam() {
    if (!m_hasRoamingTarget) {
        const Vec3 position = GetTransform().Position();
        const float distance = Random::Range(kMinRoamDistance, m_maxRoamDistance);
        const Vec3 target = position + Random::OnUnitSphere() * distance * m_randomRoamingVectorMult;
        if (!NavigationSurface::Of(*this)->Mesh().CanWalk(position, target, NavigationMesh::kSnapDistance))
            return;
        m_aiMovement->SetDestination(target, kRoamReachDistance);
        m_hasRoamingTarget = true;
    }
    if (!HasArrived())
        return;
    m_currentRoamTimer += Time::Delta();
    if (m_currentRoamTimer >= kRoamPause) {
        m_hasRoamingTarget = false;
        m_currentRoamTimer = 0;
    }
}

// Called every frame, so the destination follows the spot if it moves. It returns true as soon as
// the animal has arrived, while it may still be turning: at 300 degrees a second, a half turn
// takes 0.6 seconds.
bool AnimalInPaddockEM::Approach(const Transform& spot, float stoppingDistance) {
    m_aiMovement->SetDestination(spot.Position(), stoppingDistance);
    if (!HasArrived())
        return false;
    Transform& body = GetTransform();
    body.SetRotation(RotateTowards(body.Rotation(), spot.Rotation(), kSettleTurnSpeed * Time::Delta()));
    return true;
}

// The remaining distance counts only once the path has been computed. An agent that still has a
// path must also have come to a full stop, so an animal that is slowing down has not arrived yet.
bool AnimalInPaddockEM::HasArrived() const {
    const NavigationAgent& agent = *m_aiMovement->Agent();
    return !agent.IsPathPending() && agent.RemainingDistance() <= agent.stoppingDistance &&
           (!agent.HasPath() || agent.Velocity() == Vec3(0));
}

void DuckInPaddockEM::Activate(const Ref<PaddockManager>& paddock) {
    constexpr float kHeight = 0.2f;
    constexpr float kDuration = 1;
    constexpr int kBounces = 5;
    AnimalInPaddockEM::Activate(paddock);
    // Bounces the visual holder rather than the entity's own transform, which the movement code
    // steers.
    Tween::PunchPosition(linkedEntity()->Visual()->visualHolderTransform(), kUp * kHeight, kDuration, kBounces);
}

void CowInPaddockEM::OnProduceCurrencyStarted() {
    AnimalInPaddockEM::OnProduceCurrencyStarted();
    // The base class starts every batch through here, so a sequence that is already running is
    // kept instead of adding a second one. A full stroke, up to 100 and back, takes 0.6 seconds.
    if (m_milkingMachineSequence.IsPlaying())
        return;
    m_milkingMachineSequence =
        Tween::Value(this, 0.0f, kFullBlendWeight, kMilkingStroke, [this](float weight) { PoseMilkingMachine(weight); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

// The endless sequence calls back into this object, so it is killed before the base destroys the
// cow. The machine belongs to the slot and outlasts the cow, hence the reset to its rest pose.
void CowInPaddockEM::OnProduceCurrencyDone() {
    m_milkingMachineSequence.Kill();
    PoseMilkingMachine(0);
    AnimalInPaddockEM::OnProduceCurrencyDone();
}

void CowInPaddockEM::PoseMilkingMachine(float weight) const {
    m_currencyProductionVisual->GetComponentInChildren<ModelRenderer>()->blendWeight = weight;
}

// While a new cow is entering, a cow that would roam stands still. Its target is cleared too, so
// it picks a fresh one afterwards instead of waiting to reach a walk that was stopped. The paddock
// must be a CowPaddockManager.
void CowInPaddockEM::Roam() {
    if (!m_paddock.As<CowPaddockManager>()->isNewCowEntering()) {
        AnimalInPaddockEM::Roam();
        return;
    }
    m_aiMovement->Stop(false);
    m_hasRoamingTarget = false;
}

} // namespace Zorvik
