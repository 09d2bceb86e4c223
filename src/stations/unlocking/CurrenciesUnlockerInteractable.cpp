/*
 * Sells one level of a key: it shows the price, takes the payment through its zone and reports
 * when the level is paid. Unlockers of the same key share one record in the save and react to its
 * state and level, and those that are not focused keep their plate and zone hidden. Payment moves
 * the record to Renovation and raises onUnlock; completing a purchase raises onAnyUnlockDone,
 * through which the next unlocker in the chain goes on sale. SetUpRecord must link the record
 * before the handlers here can use it.
 */
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Layout.h"
#include "progression/guidance/TaskManager.h"
#include "services/analytics/ProgressionEvents.h"
#include "services/feedback/VibrationManager.h"
#include "stations/unlocking/CurrenciesUnlockerVisual.h"
#include "stations/unlocking/RenovationInteractable.h"
#include "ui/windows/UIManager.h"
#include "world/entities/Inventories.h"
#include "world/interaction/CurrencyInteractionZone.h"
#include "world/interaction/GroundMarking.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

/// Seconds for which a new level takes nothing, so that a player who is still standing there can step off.
constexpr float kNextLevelRest = 5;
constexpr float kVisualScaleDuration = 0.3f;
/// Metres between the arcs of the currencies of one step.
constexpr float kArcSpacing = 0.66f;

// The object belongs to the flight from here on and is destroyed on arrival, so the caller must
// not use the item again.
void FlyAndVanish(const CurrencyInstance& item, Vec3 destination, float sideways) {
    ZKExchange::Exchange(item.currencyModel->GetObject())
        .Step(ZKExchange::Trajectory(destination, ZKExchange::kHopDuration).SetDisplacementRightUp({sideways, 1}))
        .DestroyOnArrival()
        .Start();
}

} // namespace

void CurrenciesUnlockerInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    DescribeLink(fields);
    fields.Required("m_visual", m_visual);
    fields.Required("m_key", m_key);
    fields("contextTitle", contextTitle);
    fields("parsingId", parsingId);
    fields("progressionName", progressionName);
    fields("suffix", suffix);
    fields("interactLevel", interactLevel);
}

// Gives the step for the main chain alone. A side purchase or an unreadable index has none, so it
// equals neither 0 nor the owned step in the tests below.
std::optional<int> CurrenciesUnlockerInteractable::index() const {
    const std::optional<ProgressionIndex> parsed = ProgressionIndex::Parse(progressionIndex);
    return parsed && !parsed->side ? std::optional(parsed->branch) : std::nullopt;
}

// Until the record is linked this is the full price; afterwards it is what is still owed.
const SharedCosts& CurrenciesUnlockerInteractable::currentCurrenciesCosts() const {
    return linkedSavedInfos ? linkedSavedInfos->CurrentCosts() : defaultCurrenciesCost;
}

Ref<CurrencyInteractionZone> CurrenciesUnlockerInteractable::m_currencyInteractionZone() const {
    return m_interactionZone.As<CurrencyInteractionZone>();
}

void CurrenciesUnlockerInteractable::OnCreate() {
    StartRoutine(SetUpRecord());
}

Routine CurrenciesUnlockerInteractable::SetUpRecord() {
    co_await NextFrame();
    // Level 1 makes the record of its key.
    if (interactLevel > 1)
        co_await NextFrame();
    GameDatas& datas = GameDatas::current();
    // A record loaded from the save, or made by a lower level, is kept; a new one here would wipe
    // its progress.
    if (!datas.FindRecord(m_key))
        datas.unlockableSavedInfosDictionary[m_key] = MakeRecord();
    Init();
}

// There are three starts: the owned step begins unlocked at level 1 with no costs, step 0 begins
// on sale, and the others, side purchases included, wait in None until the chain reaches them.
std::shared_ptr<UnlockableSavedInfos> CurrenciesUnlockerInteractable::MakeRecord() const {
    auto record = std::make_shared<UnlockableSavedInfos>();
    if (index() == ProgressionIndex::kOwnedBranch) {
        record->SetCurrentLevel(1);
        record->SetState(UnlockableState::Unlocked);
        return record;
    }
    record->SetCurrentCosts(defaultCurrenciesCost);
    record->SetState(index() == 0 ? UnlockableState::Locked : UnlockableState::None);
    return record;
}

void CurrenciesUnlockerInteractable::Init() {
    linkedSavedInfos = GameDatas::current().unlockableSavedInfosDictionary.At(m_key);
    UnlockableSavedInfos& record = *linkedSavedInfos;
    // Runs before the zone and the plate read the costs, so both start from the corrected amounts.
    KeepCostsWithinPrice(record);
    record.onStateChanged.Add(this, &CurrenciesUnlockerInteractable::OnUnlockableStateChanged);
    record.onCurrentLevelChanged.Add(this, &CurrenciesUnlockerInteractable::OnCurrentLevelChanged);
    onAnyUnlockDone.Add(this, &CurrenciesUnlockerInteractable::UnlockNextStructure);
    // Level 2 of a key that is owned from the start has had no level change to give it its price.
    if (IsFocused() && record.CurrentCosts()->empty() && record.State() != UnlockableState::Renovation)
        record.SetCurrentCosts(defaultCurrenciesCost);

    AInteractable::Init();
    // The record got its state before this listener was added, so the handler is called by hand to
    // bring plate and zone in line with it.
    OnUnlockableStateChanged(record.State());
    if (index() == ProgressionIndex::kOwnedBranch)
        OnCurrentLevelChanged(record.CurrentLevel());

    // The save decides what is reported: a level to be bought starts normally, the level held is
    // replayed in silence, and a lower one is told that it was surpassed. A level further up
    // reports nothing.
    if (IsFocused()) {
        ShowPrice();
        onInitDone();
    } else if (IsUnlocked()) {
        Tween::DelayedCall(this, kReplayDelay, [this] { onUnlockFromLoad(); }).SetRealTime();
    } else if (record.CurrentLevel() > interactLevel) {
        onSurpassedFromLoad();
    }
}

void CurrenciesUnlockerInteractable::KeepCostsWithinPrice(UnlockableSavedInfos& record) const {
    // The level on sale costs this unlocker's price, so what is still owed can be no more, whatever the save says.
    if (!IsFocused() || record.State() == UnlockableState::Renovation)
        return;
    CurrencyTable& costs = *record.CurrentCosts();
    CurrencyTable kept;
    // With a price of 100 Wood and a saved debt of 150 Wood and 5 Stone, 100 Wood is kept and the
    // Stone is dropped. A currency that the save no longer lists is not added back.
    for (const auto& [type, amount] : costs) {
        if (const uint64_t* price = defaultCurrenciesCost->Find(type))
            kept.Add(type, std::min(amount, *price));
    }
    if (kept == costs)
        return;
    Log::Warning(this, "The saved costs of {} are more than its price; they are brought down to it.", m_key);
    costs = kept;
}

void CurrenciesUnlockerInteractable::InitZone() {
    CurrencyInteractionZone& zone = *m_currencyInteractionZone();
    zone.onCurrencyCostChanged.Add(this, &CurrenciesUnlockerInteractable::OnCurrencyCostChanged);
    zone.onCurrencySpent.Add(this, &CurrenciesUnlockerInteractable::OnCurrencySpent);
    // The zone gets the record's table, so payments show up in the saved costs directly.
    zone.SetupCost(currentCurrenciesCosts());
}

void CurrenciesUnlockerInteractable::UnlockNextStructure(const std::string& currentProgressionIndex,
                                                         const std::string& currentUnlockKey) {
    // This must come before the focus test below, because it also saves that the chain has come
    // this far. A level reached while the one below is still being bought is not focused yet and
    // relies on that entry later.
    if (!AdvanceChain(currentProgressionIndex, currentUnlockKey == m_key && IsFocused()))
        return;
    // A step with two purchases announces itself twice, perhaps when this one is already paid.
    if (!IsFocused() || State() == UnlockableState::Renovation)
        return;
    linkedSavedInfos->SetState(UnlockableState::Locked);
    onLocked();
}

void CurrenciesUnlockerInteractable::OnUnlockableStateChanged(UnlockableState state) {
    // The other levels of the key hear the same record. They hide at once, without the shrinking,
    // and do not pass the state on.
    if (!IsFocused()) {
        m_visual->SetObjectActive(false);
        m_interactionZone->SetObjectActive(false);
        return;
    }
    using VisualType = CurrenciesUnlockerVisual::VisualType;
    // Locked means on sale here: the zone works only in this state, while a Showed plate can be
    // seen but not paid.
    const bool isOnSale = state == UnlockableState::Locked;
    const bool isShown = isOnSale || state == UnlockableState::Showed;
    m_interactionZone->SetObjectActive(isOnSale);
    SetVisualVisible(isShown);
    if (isShown)
        m_visual->UpdateVisualType(isOnSale ? VisualType::LOCKED : VisualType::SHOWED);
    onStateChanged(state);
}

void CurrenciesUnlockerInteractable::SetVisualVisible(bool show) {
    if (m_visual->GetObject().IsActive() == show)
        return;
    if (show)
        m_visual->SetObjectActive(true);
    // Two tweens on one scale would work against each other, so the running one is stopped first.
    m_visualScaleTween.Kill();
    m_visual->GetTransform().SetLocalScale(show ? 0 : 1);
    m_visualScaleTween = Tween::Scale(m_visual->GetTransform(), show ? 1.0f : 0.0f, kVisualScaleDuration);
    // The plate is switched off only when the shrinking is done; earlier, it would vanish at once.
    if (!show)
        m_visualScaleTween.OnComplete({this, [this] { m_visual->SetObjectActive(false); }});
}

void CurrenciesUnlockerInteractable::OnCurrentLevelChanged(uint64_t /*level*/) {
    // The level has already changed, so this picks out the unlocker whose turn has now come.
    if (!IsFocused())
        return;
    linkedSavedInfos->SetCurrentCosts(defaultCurrenciesCost);
    onCurrentLevelChanged();
    // The zone is set up again after the new costs are written, or it would go on charging for the
    // level before.
    m_currencyInteractionZone()->SetupCost(currentCurrenciesCosts(), kNextLevelRest);
    ShowPrice();
}

// The title and costs are set before the ground is measured, since they determine how wide the
// plate is.
void CurrenciesUnlockerInteractable::ShowPrice() const {
    m_visual->Init(contextTitle, currentCurrenciesCosts());
    m_visual->UpdateLockedVisual(*currentCurrenciesCosts());
    CoverPlate();
}

// A long name widens the ribbon beyond the plate, and whoever stands on any of it has come to pay. The plate and its
// zone share their middle.
void CurrenciesUnlockerInteractable::CoverPlate() const {
    const Ref<BoxCollider> trigger = m_interactionZone->GetComponent<BoxCollider>();
    if (!trigger)
        return;
    // The layout has to catch up with the new title before RestingArea is read. If there is no
    // area, the trigger keeps its size.
    Layout::Update();
    if (const std::optional<Rect> plate = m_visual->RestingArea())
        TakeGround(*trigger, *plate);
}

const SceneObject* CurrenciesUnlockerInteractable::GroundMarking() const {
    return m_visual ? &m_visual->GetObject() : nullptr;
}

void CurrenciesUnlockerInteractable::OnActorZoneEnter(Entity& entity) {
    AInteractable::OnActorZoneEnter(entity);
    m_visual->Open();
}

void CurrenciesUnlockerInteractable::OnActorZoneExit(Entity& entity) {
    AInteractable::OnActorZoneExit(entity);
    m_visual->Close();
}

// Paying needs an entity that stands still, with no popup open and the task hand not in use, so
// walking across the plate costs nothing.
bool CurrenciesUnlockerInteractable::InteractPredicate(Entity& entity) {
    return !entity.movement()->IsMoving() && !UIManager::Instance()->HaveAnActivePopup() &&
           !TaskManager::Instance()->IsUsingHand();
}

// The zone lowers the record's own table, so there is nothing to store.
void CurrenciesUnlockerInteractable::OnCurrencyCostChanged(const CurrencyTable& costs) {
    m_visual->UpdateLockedVisual(costs);
}

void CurrenciesUnlockerInteractable::OnCurrencySpent(const CurrencyInteractData& data) {
    Entity& payer = *data.entity;
    // Centres the arcs around the straight line: three currencies get lanes -1, 0 and 1, which is
    // 0.66 to either side, and two get -0.5 and 0.5.
    float lane = (1 - float(data.selectedCurrencies.size())) * 0.5f;
    for (const CurrencyType type : data.selectedCurrencies) {
        if (Currency::Of(type).isStackable)
            FlyPaidGoods(payer, type);
        else
            FlyAndVanish(SpawnItem(type, payer.GetTransform().Position() + kUp), GetTransform().Position(),
                         lane * kArcSpacing);
        // Stackable goods use up a lane too, although they fly straight, so the others keep their
        // places.
        ++lane;
    }
}

// The balance is already lowered, by a whole step: the stack gives up as many items as it now has too many.
void CurrenciesUnlockerInteractable::FlyPaidGoods(Entity& payer, CurrencyType type) const {
    const Ref<StackEM>& stack = payer.Stack();
    const uint64_t left = payer.inventory()->GetCurrencyAmountOfType(type);
    // With 10 items on the stack and a balance of 7, three fly off. A count above the balance is
    // at least 1, so there is an item to take. Without a stack nothing flies.
    while (stack && uint64_t(stack->GetCurrencyAmountOfType(type)) > left)
        FlyAndVanish(stack->TakeAndRemoveCurrencyFromStack(type).value(), GetTransform().Position(), 0);
}

void CurrenciesUnlockerInteractable::Interact(InteractData& /*data*/) {
    VibrationManager::Haptic(HapticPreset::LightImpact);
    // The state is written before onUnlock because a listener may complete the level on the spot.
    // In the other order, Renovation would overwrite the finished state.
    linkedSavedInfos->SetState(UnlockableState::Renovation);
    onUnlock();
}

// Level 2 of a parsing id "Well" reads the row "Well_2".
std::string CurrenciesUnlockerInteractable::SheetRow() const {
    return fmt::format("{}_{}", parsingId, interactLevel);
}

void CurrenciesUnlockerInteractable::OnSpreadsheetSync(const SmartDatas& data) {
    // A sheet without this row leaves the present price and delay untouched.
    const std::string row = SheetRow();
    if (!data.GotID(row))
        return;
    // Cleared first, so that amounts are not added to the old price and a currency whose cell is
    // now 0 disappears.
    defaultCurrenciesCost->clear();
    AddCost(data, row, "Money", Currency::GetWorldMoney(mapIndex));
    AddCost(data, row, "Wood", CurrencyType::Wood);
    AddCost(data, row, "Stone", CurrencyType::Stone);
    // The renovation is optional; without one on this object the delay is not read.
    if (const Ref<RenovationInteractable> renovation = GetComponent<RenovationInteractable>())
        renovation->renovationTime = data.GetValue<float>(row, "Delay");
}

void GameEndedAfterUnlock::Describe(Fields& fields) {
    fields.Required("m_currenciesUnlockerInteractable", m_currenciesUnlockerInteractable);
}

void GameEndedAfterUnlock::OnCreate() {
    m_currenciesUnlockerInteractable->onUnlock.Add(this, &GameEndedAfterUnlock::OnUnlock);
}

// Runs when the level is paid, not when its renovation ends. It stops listening before it reports,
// so a later payment at the same unlocker does not report the end again.
void GameEndedAfterUnlock::OnUnlock() {
    m_currenciesUnlockerInteractable->onUnlock.Remove(this, &GameEndedAfterUnlock::OnUnlock);
    ProgressionEvents::GameEnded();
}

} // namespace Zorvik
