/*
 * Runs a cycle of bait, catch and bait again. A seed that reaches the stocker leads to
 * MakeFishesReadyToBeFished, which swaps bubbles and particles, draws a number of fish and raises
 * fishesAvailable on the interactable. While that flag is up, an actor who stands still can fish,
 * and each Interact that lands a fish reports it through RemoveOneFish. The last fish leads to
 * EndFishing, which lowers the flag and takes the seed out of stock.
 */
#include "stations/fishing/FishingPlace.h"

#include "core/economy/Currency.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/fishing/Seaside.h"
#include "ui/bubbles/RequirementBubble.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

constexpr float kBaitDuration = 1;
constexpr float kShoalFirstHideDuration = 0.2f;
constexpr float kShoalDuration = 0.6f;
constexpr float kCatchFlightDuration = 0.5f;

} // namespace

void FishingPlace::Describe(Fields& fields) {
    fields.Required("m_wheatStockerInteractable", m_wheatStockerInteractable);
    fields.Required("m_fishingInteractable", m_fishingInteractable);
    fields.Required("m_jumpingFishPS", m_jumpingFishPS);
    fields.Required("m_swimmingFishPS", m_swimmingFishPS);
    fields.Required("m_fishingRodBubble", m_fishingRodBubble);
    fields.Required("m_seedsBubble", m_seedsBubble);
    fields("m_fishTarget", m_fishTarget);
    fields.Required("m_sendSeedsFinalTRS", m_sendSeedsFinalTRS);
    fields("m_particlesSystem", m_particlesSystem);
    fields("m_baseFishSpawningRange", m_baseFishSpawningRange);
}

void FishingPlace::OnCreate() {
    m_wheatStockerInteractable->onCurrencyAdded.Add(this, &FishingPlace::MakeFishesReadyToBeFished);
    // Made before OnStart, whose SetSeedBubbble call already hands it to the mission target.
    m_baitWanted = std::make_shared<CurrencyTable>(CurrencyTable{{CurrencyType::Seed, 1}});
}

void FishingPlace::OnStart() {
    // The stock holds one seed, and it stays there while the fish last; EndFishing takes it out.
    m_wheatStockerInteractable->Setup({{CurrencyType::Seed, 1}}, m_sendSeedsFinalTRS, 1, kBaitDuration);
    ScaleShoal(0, kShoalFirstHideDuration);
    m_jumpingFishPS->Play();
    SetSeedBubbble(true);
    SetFishingRodBubble(false);
}

void FishingPlace::Upgrade(uint64_t level) {
    InitUpgradeLevel(level);
    // Played here and not in InitUpgradeLevel, so setting a level by that route shows no upgrade
    // particles.
    PlayAll(m_particlesSystem);
}

void FishingPlace::InitUpgradeLevel(uint64_t level) {
    LevelDressing::Show(*this, level);
}

void FishingPlace::MakeFishesReadyToBeFished(CurrencyType) {
    SetSeedBubbble(false);
    SetFishingRodBubble(true);
    m_jumpingFishPS->Stop();
    ScaleShoal(1, kShoalDuration);
    m_swimmingFishPS->Play();
    // The upper end is left out: a range of 2 to 5 gives 2, 3 or 4 fish, and the default of 1 to 2
    // always gives one.
    m_amountOfFishAvailable = Random::Range(int(m_baseFishSpawningRange.x), int(m_baseFishSpawningRange.y));
    m_fishingInteractable->fishesAvailable = true;
}

void FishingPlace::RemoveOneFish() {
    // With 2 fish, the first catch leaves 1 and the second reaches 0 and ends the fishing.
    if (--m_amountOfFishAvailable <= 0)
        EndFishing();
}

void FishingPlace::EndFishing() {
    SetSeedBubbble(true);
    // Somebody who passed through the zone meanwhile has brought it back.
    SetFishingRodBubble(false);
    m_jumpingFishPS->Play();
    m_swimmingFishPS->Stop();
    ScaleShoal(0, kShoalDuration);
    m_fishingInteractable->fishesAvailable = false;
    m_wheatStockerInteractable->RemoveFromStock(CurrencyType::Seed, 1);
}

void FishingPlace::SetFishingRodBubble(bool visible) const {
    m_fishingRodBubble->SetVisible(visible);
}

void FishingPlace::SetSeedBubbble(bool visible) const {
    m_seedsBubble->SetVisible(visible);
    // The target is optional. Its need follows the bubble: one seed while bait is wanted, and null
    // to withdraw the request.
    if (m_fishTarget)
        m_fishTarget->SetCurrencyNeed(visible ? m_baitWanted : nullptr);
}

void FishingPlace::ScaleShoal(float scale, float duration) const {
    // Growing and shrinking use the same scale. Without this, a bag that arrives within the 0.6 s
    // of shrinking would leave two tweens pulling against each other.
    Tween::KillAll(&m_swimmingFishPS->GetTransform());
    Tween::Scale(m_swimmingFishPS->GetTransform(), scale, duration).SetEase(Ease::Linear);
}

void FishingInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_fishingPlace", m_fishingPlace);
    fields.Required("m_fishCatchSpawn", m_fishCatchSpawn);
    fields.Required("m_particleOnInteract", m_particleOnInteract);
    fields("m_catchSound", m_catchSound);
}

bool FishingInteractable::EntityInteractPrediction(Entity& entity) {
    // An empty zone is open to anyone. Once it is occupied, only an actor already on record there
    // still gets a yes, so the one who is fishing is not ruled out by his own presence.
    return !entity.Stack()->IsFull() && fishesAvailable &&
           (m_interactionZone->ActorCount() == 0 || m_interactionZone->RecordOf(entity));
}

bool FishingInteractable::InteractPredicate(Entity& entity) {
    // A full stack does not count here; the handlers below test for it themselves.
    return !entity.movement()->IsMoving() && fishesAvailable;
}

void FishingInteractable::OnActorInteractStart(InteractData& data) {
    Entity& angler = *data.entity;
    // Leaves before the base call, so an actor with no room gets neither ring nor rod and the
    // bubble stays as it is.
    if (angler.Stack()->IsFull())
        return;
    ARingInteractable::OnActorInteractStart(data);
    if (angler.ToolManager())
        angler.ToolManager()->SetTool(Tool::Type::FishingRod, true);
    angler.GetTransform().Face(Flatten(m_fishCatchSpawn->Position() - angler.GetTransform().Position()));
    m_fishingPlace->SetFishingRodBubble(false);
}

void FishingInteractable::OnActorInteractProgress(InteractData& data) {
    if (!data.entity->Stack()->IsFull())
        ARingInteractable::OnActorInteractProgress(data);
}

void FishingInteractable::OnActorInteractEnd(InteractData& data) {
    // The rod stays in hand between cycles while there is room, fish are left and the actor stands
    // still.
    if (data.entity->Stack()->IsFull() || !InteractPredicate(*data.entity))
        PutRodAway(*data.entity);
}

void FishingInteractable::OnActorZoneExit(Entity& entity) {
    PutRodAway(entity);
    // Starting to fish hid the rod bubble, so leaving brings back the one that fits: the rod while
    // fish remain, the seed once they are gone.
    if (fishesAvailable)
        m_fishingPlace->SetFishingRodBubble(true);
    else
        m_fishingPlace->SetSeedBubbble(true);
}

void FishingInteractable::PutRodAway(const Entity& entity) {
    const Ref<ToolManagerEM>& tools = entity.ToolManager();
    // Only a fishing rod is put away; another tool in hand is left alone, and an entity may have
    // no tool manager.
    if (tools && tools->currentToolType() == Tool::Type::FishingRod)
        tools->SetTool(Tool::Type::None, true);
    HideRing(entity);
}

void FishingInteractable::Interact(InteractData& data) {
    StackEM& stack = *data.entity->Stack();
    // Tested before the fish is made, so none is spawned or counted off without room for it. Only
    // a player gets the feedback.
    if (stack.IsFull()) {
        if (data.entity->IsPlayer())
            stack.ShakeBlinkMaxFeedback();
        return;
    }
    const Ref<CurrencyModel> fish =
        Instantiate(Currency::Of(CurrencyType::Fish).model, m_fishCatchSpawn->Position(), Quat(), GetTransform());
    m_particleOnInteract->Play();
    PlayWithinEarshot(m_catchSound, *m_fishCatchSpawn);
    stack.Receive({CurrencyType::Fish, fish},
                  ZKExchange::Hop(fish->GetObject(), stack.stackOrigin(), kCatchFlightDuration));
    // Last, because it may end the fishing and lower fishesAvailable, after which
    // InteractPredicate fails.
    m_fishingPlace->RemoveOneFish();
}

} // namespace Zorvik
