/*
 * Trades fish for swordfish by way of boats. On its updates the dock checks that enough fish are
 * in their slots and that a swordfish slot is free, then loads a boat and sends it out; when the
 * boat is back, a routine unloads the catch into the slots. Levels set the cost, the yield and the
 * trip time, and bring in one boat each. The fish and swordfish slots are the shared state that
 * actors and boats both change, so the dock counts them afresh instead of keeping its own tally.
 * The lookups at the end offer the dock's two ends as jobs.
 */
#include "stations/fishing/DockManager.h"

#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/fishing/DockBoat.h"
#include "stations/fishing/Seaside.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"

namespace Zorvik {
namespace {

constexpr std::string_view kCounterSuffix = "/36";
constexpr float kLoadJumpHeight = 3;
/// The boat waits for the fish to land in it.
constexpr float kLoadDuration = 0.75f;
constexpr float kUnloadInterval = 0.2f;

// False without a dock as well, so callers may use the dock once this has passed.
bool AdmitsToInput(const Ref<DockManager>& dock, Entity& entity) {
    return dock && dock->putCurrencyInSlotInteractable->interactionZone()->EntityLayerCheck(entity);
}

} // namespace

void DockManager::Describe(Fields& fields) {
    fields("m_boats", m_boats);
    fields.Required("m_fishSlotManager", m_fishSlotManager);
    fields.Required("m_swordFishSlotManager", m_swordFishSlotManager);
    fields.Required("m_currencyCounter", m_currencyCounter);
    fields("m_upgradeParticle", m_upgradeParticle);
    fields.Required("m_buildTarget", m_buildTarget);
    fields.Required("m_slotManagerMaxRtv", m_slotManagerMaxRtv);
    fields.Required("putCurrencyInSlotInteractable", putCurrencyInSlotInteractable);
    fields.Required("takeCurrencyFromSlotInteractable", takeCurrencyFromSlotInteractable);
    fields("m_departureSound", m_departureSound);
    fields("m_outputTarget", m_outputTarget);
}

void DockManager::OnCreate() {
    m_swordFishSlotManager->onCurrencyAddedToSlot.Add(this, &DockManager::OnSwordFishSlotManagerChanged);
    m_swordFishSlotManager->onCurrencyTakeFromSlot.Add(this, &DockManager::OnSwordFishSlotManagerChanged);
    m_slotManagerMaxRtv->SetVisible(false, 0.0f);
    m_fishWanted = std::make_shared<CurrencyTable>(CurrencyTable{{CurrencyType::Fish, 1}});
    m_catchAwaited = std::make_shared<CurrencyTable>(CurrencyTable{{CurrencyType::Swordfish, 1}});
}

void DockManager::OnEnable() {
    // The registry may be absent, and then there is nobody to tell.
    if (const Ref<InteractableManager> registry = InteractableManager::Instance())
        registry->SetAvailable(Ref<DockManager>(this), true);
}

void DockManager::OnDisable() {
    if (const Ref<InteractableManager> registry = InteractableManager::Instance())
        registry->SetAvailable(Ref<DockManager>(this), false);
}

void DockManager::OnSwordFishSlotManagerChanged(CurrencyType) {
    // Runs for adding and for taking alike, so the sign appears with the last free slot and goes
    // when one is freed.
    m_slotManagerMaxRtv->SetVisible(!m_swordFishSlotManager->HasEmptySlot());
}

void DockManager::Build() {
    m_entrance = RaiseStation(GetTransform()).OnComplete({this, &DockManager::BuildFromLoad});
}

void DockManager::Upgrade(uint64_t level) {
    // Left to run, the entrance would end by going back to level 1.
    m_entrance.Complete();
    InitBoats(int(level));
}

Ref<SceneObject> DockManager::GetBuildTarget() {
    return m_buildTarget->GetObject();
}

Ref<SceneObject> DockManager::GetObjectToUpgrade(uint64_t level) {
    // Level 1 is the first boat. Level 0 would wrap round and make at() throw.
    return m_boats.at(level - 1)->GetObject();
}

std::optional<size_t> DockManager::LevelCount(const StructuresUpgrades& tables) const {
    // A level needs both a row and a boat: 5 rows with 3 boats give 3 levels.
    return std::min(tables.Dock.size(), m_boats.size());
}

void DockManager::InitBoats(int level) {
    m_docksUpgrades = StructuresUpgrades::RowOf(GameAssets::current().structuresUpgrades->Dock, level);
    m_currencyCounter->Counter()->defaultSuffix = kCounterSuffix;
    m_currencyCounter->SetValueInstant(float(FishCount()));
    for (int i = 0; i < level; ++i) {
        Transform& boat = m_boats.at(i)->GetTransform();
        // Boats that are in view already do not pop in again, though the effect below plays at
        // those too.
        if (!boat.GetObject().IsActiveInHierarchy())
            PopIn(boat);
        PlayAt(m_upgradeParticle, boat.Position() + kUp);
    }
    // Covers boats not yet owned as well. One that is at sea finishes its trip at the old speed.
    for (const Ref<DockBoat>& boat : m_boats)
        boat->Init(m_docksUpgrades->DefaultOutput().conversionDuration);
    LevelDressing::Show(*this, level);
}

Ref<DockBoat> DockManager::GetAvaibleBoat() const {
    for (const Ref<DockBoat>& boat : m_boats) {
        // Boats of later levels count as available too, since they have not sailed; being inactive
        // is what rules them out.
        if (boat->IsAvailable() && boat->GetObject().IsActiveInHierarchy())
            return boat;
    }
    return {};
}

int DockManager::FishCount() const {
    return m_fishSlotManager->GetAmountOfTakenSlot(CurrencyType::Fish);
}

bool DockManager::LacksFish() const {
    // With 5 required, 4 fish are too few and 5 are enough. Before the dock has a level this is
    // false, so callers that go on to send a boat must check for a level themselves.
    return m_docksUpgrades && float(FishCount()) < m_docksUpgrades->DefaultInput().amountRequired;
}

void DockManager::OnUpdate() {
    // There is no row to read until InitBoats has run.
    if (!m_docksUpgrades)
        return;
    ShowWhatIsWanted();
    // Sends at most one boat per update. Loading takes the fish out of their slots, so a second
    // boat has to pass the same test on a later update.
    if (m_swordFishSlotManager->HasEmptySlot() && !LacksFish()) {
        if (const Ref<DockBoat> boat = GetAvaibleBoat())
            SendOut(boat);
    }
    // Polling catches fish brought by actors and fish loaded into boats alike; the comparison
    // spares the display when nothing has changed.
    if (m_currencyCounter->Counter()->CurrentValue() != float(FishCount()))
        m_currencyCounter->SetValueInstant(float(FishCount()));
}

void DockManager::ShowWhatIsWanted() {
    // A boat counts as out from the moment it is sent, so this includes the time it spends loading
    // at the dock.
    const auto isOut = [](const Ref<DockBoat>& boat) {
        return boat->GetObject().IsActiveInHierarchy() && !boat->IsAvailable();
    };
    const bool isAnyOut = std::ranges::any_of(m_boats, isOut);
    const bool isEmpty = m_swordFishSlotManager->IsEmpty();
    // With nothing on the shelf, the swordfish to come are out at sea, in sight or not.
    const bool isAwaited = isAnyOut && isEmpty;
    for (const Ref<DockBoat>& boat : m_boats) {
        const Ref<MissionTarget>& catchTarget = boat->CatchTarget();
        // Switched just on a change, as this runs with each update. A boat without a target is
        // passed over.
        if (const bool isBringing = isAwaited && isOut(boat); catchTarget && catchTarget->IsEnabled() != isBringing)
            catchTarget->SetEnabled(isBringing);
    }
    // A catch under way is shown as swordfish to come. With no boat out, an empty shelf and too
    // few fish, the need is fish. Otherwise, for instance with one swordfish on the shelf, nothing
    // is asked for.
    const SharedCosts& wanted = isAwaited                             ? m_catchAwaited
                                : !isAnyOut && isEmpty && LacksFish() ? m_fishWanted
                                                                      : nullptr;
    if (m_outputTarget)
        m_outputTarget->SetCurrencyNeed(wanted);
}

void DockManager::SendOut(const Ref<DockBoat>& boat) {
    // Compares in the same way as LacksFish, so the fish that passed the test there are enough
    // here: with 5 required, i runs from 0 to 4.
    for (int i = 0; float(i) < m_docksUpgrades->DefaultInput().amountRequired; ++i) {
        const std::optional<CurrencyInstance> fish = m_fishSlotManager->TakeFromSlot(CurrencyType::Fish, true);
        if (!fish || !fish->currencyModel)
            continue;
        const Ref<CurrencyModel> model = fish->currencyModel;
        // The callback holds the model, which is destroyed once it has landed in the boat.
        Tween::Jump(model->GetTransform(), boat->GetTransform().Position(), kLoadJumpHeight, 1, kLoadDuration)
            .SetEase(Ease::Linear)
            .OnComplete({model, [model] { model->DestroyObject(); }});
    }
    PlayWithinEarshot(m_departureSound, boat->GetTransform());
    // The boat's transform is read on its return, so the swordfish come out at the berth.
    boat->GoFish(kLoadDuration, {this, [this, boat] { CreateSwordFish(boat->GetTransform()); }});
}

void DockManager::CreateSwordFish(const Ref<Transform>& start) {
    StartRoutine(Unload(start));
}

// The transform is taken by value, because a reference parameter could dangle once the routine has
// been suspended.
Routine DockManager::Unload(Ref<Transform> start) {
    // The row is read again on each pass, so an upgrade during unloading changes the amount still
    // to come. A level is certain here, since no boat sails without one.
    for (int i = 0; i < m_docksUpgrades.value().DefaultOutput().amount; ++i) {
        // Checked for each swordfish, as slots may fill up between two of them. One that finds no
        // free slot is not spawned, and costs no wait.
        if (!m_swordFishSlotManager->HasEmptySlot())
            continue;
        m_swordFishSlotManager->FillEmptySlot(SpawnItem(CurrencyType::Swordfish, start->Position()));
        // Three swordfish land in their slots 0.2 s apart, the last of them 0.4 s after the first.
        co_await Seconds(kUnloadInterval);
    }
}

InteractableManager::Task InteractableManager::GetDockInputTask(Entity& entity) const {
    return availableDock() ? JobFor(m_availableDockManager->putCurrencyInSlotInteractable, entity) : Task();
}

InteractableManager::Task InteractableManager::GetDockOutputTask(Entity& entity) const {
    return availableDock() ? JobFor(m_availableDockManager->takeCurrencyFromSlotInteractable, entity) : Task();
}

InteractableManager::Task InteractableManager::GetDockInputTaskUnderThreshold(Entity& entity) const {
    // Offers the job just while the next trip still lacks fish, whereas GetDockInputTask has no
    // such limit.
    return availableDock() && m_availableDockManager->LacksFish() ? GetDockInputTask(entity) : Task();
}

bool InteractableManager::CheckDockInputTaskUnderThreshold(Entity& entity) const {
    return AdmitsToInput(m_availableDockManager, entity) && m_availableDockManager->LacksFish();
}

bool InteractableManager::CheckDockInputIsFull(Entity& entity) const {
    // No dock, or an entity that may not enter the zone, also counts as full: in each case the
    // entity cannot bring fish. The threshold check above answers false for the same two cases.
    return !AdmitsToInput(m_availableDockManager, entity) ||
           !m_availableDockManager->putCurrencyInSlotInteractable->SlotManager()->HasEmptySlot();
}

} // namespace Zorvik
