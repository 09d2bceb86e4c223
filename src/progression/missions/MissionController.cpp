/*
 * Plays a library's missions one after another as a sequence of tasks, each made of a progress
 * step and a claim step. Game events raise the current count through the subscribed mission event;
 * once the count reaches the target value, the progress step ends and the claim step waits for
 * onMissionRewardClaimed. During progress the controller holds one world target, follows the
 * currencies it asks for, and aims arrow, line and camera at the end of a chain of steps leading
 * to it. missionEvent is null outside progress, and the handlers for changing targets test it
 * before they act. Completion and Stop share EndProgress as their teardown.
 */
#include "progression/missions/MissionController.h"

#include "core/economy/Currency.h"
#include "core/economy/StructureInterfaces.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "progression/guidance/ArrowInstance.h"
#include "progression/guidance/TaskManager.h"
#include "progression/missions/MissionModules.h"
#include "screens/dialogue/NpcDialogueTopCanvas.h"
#include "services/analytics/ProgressionEvents.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

/// Longer than any chain of production.
constexpr size_t kLongestLead = 6;

// Only these are kept in m_pointers, so that a lead that moves can have them redrawn without
// playing the camera or the hand again.
constexpr MissionAttributes kPointers =
    MissionAttributes::Arrow | MissionAttributes::Line | MissionAttributes::Selector;

/// The station that a target belongs to; null if it stands alone.
const Component* StationOf(const MissionTarget& target) {
    return target.GetComponentInParent<IBuildableStructure>().As<Component>().Get();
}

} // namespace

// Each predicate is bound to the address of this object's own m_gains or m_losses, so the object
// must stay where it was built; the lists hold it through unique_ptr for that.
SingleCurrenyNeededForMission::SingleCurrenyNeededForMission(MissionController& owner, CurrencyType type,
                                                             SharedCosts need, uint64_t currentAmount)
    : controller(owner), currencyType(type), currencyNeed(std::move(need)), m_currentAmount(currentAmount) {
    const auto follow = [this](MissionEvent& event, CurrencyMissionInfo& change) {
        change.Init(CurrencyContext(currencyType));
        event.SubscribeToCurrencyNeed(this,
                                      std::bind_front(&CurrencyMissionInfo::CurrencyNeedContextPredicate, &change));
    };
    follow(MissionManager::onCurrencyGot, m_gains);
    follow(MissionManager::onCurrencySpent, m_losses);
}

void SingleCurrenyNeededForMission::SetCurrentAmount(uint64_t amount) {
    m_currentAmount = amount;
    onCurrentAmountChanged();
}

uint64_t SingleCurrenyNeededForMission::amountNeeded() const {
    const uint64_t need = currencyNeed->ValueOr(currencyType);
    // The min keeps the unsigned result from wrapping: a need of 5 with 3 held gives 2, with 8
    // held it gives 5 - 5 = 0.
    return need - std::min(need, m_currentAmount);
}

void SingleCurrenyNeededForMission::UpdateAmountNeeded(uint64_t value, bool add) {
    // A loss larger than the known amount ends at 0: 3 held and 5 lost subtracts only 3.
    SetCurrentAmount(add ? m_currentAmount + value : m_currentAmount - std::min(value, m_currentAmount));
}

Ref<IMissionListener> SingleCurrenyNeededForMission::Listener() const {
    return controller;
}

MissionController::MissionController(const MissionLibrairy& library,
                                     const MissionControllerSettings& controllerSettings,
                                     const Callback<const Mission&>& onMissionFinishedEvent)
    : settings(controllerSettings), m_library(library), m_onMissionFinished(onMissionFinishedEvent),
      m_task(ZKTask::Sequence()) {
    // Comes before the tasks are built, and reads the save under the same name that the sequence
    // gets as its description id below.
    KeepSavedMissionInList();
    for (const Mission& mission : library.allMissions)
        m_task->Step(MakeMissionTask(mission));
    // Completing and cancelling lead to the same handler, so the running flag and the subscription
    // to enabled targets are undone either way.
    m_task->SetDescriptionID(library.Name())
        ->OnStart({this, &MissionController::OnControllerStart})
        ->OnComplete({this, &MissionController::OnAllDone})
        ->OnCancel({this, &MissionController::OnAllDone});
    if (settings.saveProgression)
        m_task->SetCompletePermanent();
}

void MissionController::KeepSavedMissionInList() const {
    // Past the end, a sequence counts as done for good, and this world would offer no mission ever again: the save of a
    // world whose missions are all done holds the mark of that instead.
    GameDatas& datas = GameDatas::current();
    const int saved = datas.OnMilestoneRead(m_library->Name());
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. With eight missions last is 7: a saved 7 is left alone, a saved 8 is set back to 7.
    const int last = int(m_library->allMissions.size()) - 1;
    if (last < 0 || saved <= last || !settings.saveProgression)
        return;
    Log::Warning("The save puts {} at mission {} of {}; it goes on from the last.", m_library->Name(), saved, last + 1);
    datas.OnMilestoneSet(m_library->Name(), last);
}

// The callbacks keep references to the mission inside the library's list, so that list must not be
// rebuilt while these tasks live.
TaskPtr MissionController::MakeMissionTask(const Mission& mission) {
    const std::string id =
        fmt::format("{}_{}", mission.index + float(m_library->GetIndexOffset()), mission.missionInfo->title());
    // Both values are 0 at first, for which this condition already holds. It says something about
    // this mission only once OnMissionStart has set them.
    const TaskPtr progress = ZKTask::CreateTask({this, [this] { return m_current >= m_targetValue; }})
                                 ->SetDescriptionID(id)
                                 ->OnStart({this, [this, &mission] { OnMissionStart(mission); }})
                                 ->OnComplete({this, &MissionController::OnProgressEnd});
    const TaskPtr claim = ZKTask::CreateTask(onMissionRewardClaimed)->SetDescriptionID(id + "_Rewards");

    TaskPtr task = ZKTask::Sequence()->Step(progress)->Step(claim)->OnComplete(
        {this, [this, &mission] { OnMissionEnd(mission); }});
    // Without a currency reward there is nothing to wait for, and the next mission follows without
    // this pause.
    if (!mission.missionInfo->rewards.currencyRewards.empty())
        task->SetNextStepDelay(settings.delayAfterCollectingRewards());
    if (settings.saveProgression)
        task->SetMilestone(m_task);
    return task;
}

void MissionController::Stop() {
    if (!m_isRunning)
        return;
    // A popup that closes after the stop may still call PlayPendingDialog, which then finds
    // nothing to show.
    m_pendingDialog = nullptr;
    m_task->Cancel();
    // Cancelling is not completing, so OnProgressEnd cannot be relied on for the teardown. During
    // the claim step progress has already ended, and the call then finds no event and no target
    // left to release.
    EndProgress();
}

void MissionController::SetCurrent(uint64_t value) {
    // The exchange stores the value in any case, but listeners hear of it only when it differs.
    // The count may go past the target, such as 12 of 10; MissionData::progress() caps the
    // fraction at 1.
    if (value != std::exchange(m_current, value))
        onMissionProgress({currentMission, value, m_targetValue, m_currentTarget});
}

void MissionController::OnControllerStart() {
    m_isRunning = true;
    onMissionControllerStart(*this);
    MissionTarget::onAnyTargetEnable.Add(this, &MissionController::OnAnyTargetEnable);
}

void MissionController::OnMissionStart(const Mission& mission) {
    // Must come first, for Info() reads through this pointer.
    currentMission = &mission;
    m_targetValue = Info().CurrentMissionTargetValue();
    missionEvent = Info().GetMissionEvent(this);
    // Set directly, so that no progress event goes out for the reset. The SetCurrent below then
    // reports the start value only if it is above 0, after onMissionInit has introduced the
    // mission.
    m_current = 0;
    onMissionInit({&mission, Info().MissionStartProgress(), m_targetValue, m_currentTarget});
    SetCurrent(Info().MissionStartProgress());
    // A mission may be reached as it starts, for example when level 3 is wanted and the structure
    // stands at 3. It then gets no target and no guidance, but its start dialogue and modules
    // still run.
    if (m_current < m_targetValue) {
        PickTarget();
        if (m_currentTarget)
            onNewTargetSelected();
    }

    PlayDialog(MissionDialogTrigger::Start);
    for (const Ref<AMissionModule>& module : Info().onStartModules)
        module->RunModule(mission);
    ProgressionEvents::TutorialStep(m_library->GlobalStep(mission), Info().title(), ProgressionStatus::Started);
}

void MissionController::OnProgressEnd() {
    // Guidance is cleared before the end dialogue plays. Info() still answers afterwards, because
    // currentMission stays set.
    EndProgress();
    PlayDialog(MissionDialogTrigger::End);
    onMissionCompleted();
}

void MissionController::EndProgress() {
    // The pointer is nulled before the unsubscribing, so a handler called during the rest of the
    // teardown sees no mission in progress and picks no new target.
    if (missionEvent)
        std::exchange(missionEvent, nullptr)->UnSubscribe(this);
    // It may be on its way out already, with its world.
    if (!m_currentTarget.Id().IsNull()) {
        DropTarget();
        onNewTargetSelected();
    }
    m_currencyNeedValidated = NullableBool::NULL_;
    ClearAttributes();
}

void MissionController::OnMissionEnd(const Mission& mission) {
    // The reward is paid by now. A quit during the pause that follows must not offer it again.
    if (settings.saveProgression)
        Task::onMilestoneSet(m_task->description, m_task->currentStepCount + 1);
    ProgressionEvents::TutorialStep(m_library->GlobalStep(mission), mission.missionInfo->title(),
                                    ProgressionStatus::Completed);
    m_onMissionFinished(mission);
    for (const Ref<AMissionModule>& module : mission.missionInfo->onCompleteModules)
        module->RunModule(mission);
    // Requested last, after the listener and the modules have had their chance to change the
    // game's state.
    ApplicationManager::RequestSave();
}

void MissionController::OnAllDone() {
    // Falls before the event, so a listener that asks IsRunning() is told false.
    m_isRunning = false;
    onAllMissionCompleted();
    MissionTarget::onAnyTargetEnable.Remove(this, &MissionController::OnAnyTargetEnable);
}

// Runs when the current target is disabled and when a first matching one appears. The listeners
// are told even if no target was found, so they must read CurrentTarget() and expect null.
void MissionController::SelectNewTarget() {
    if (!missionEvent)
        return;
    DropTarget();
    HidePointers();
    DropLead();
    // Without this reset, a new target whose need is as unmet as the old one's would go from FALSE
    // to FALSE, which SetCurrencyNeedValidated takes for no change, and the pointers hidden above
    // would not come back.
    m_currencyNeedValidated = NullableBool::NULL_;
    PickTarget();
    onNewTargetSelected();
}

// A matching target is taken only while there is none; a nearer one does not replace the current
// target. With a target and pointers in play, the newcomer may still be a source on the way, so
// the chain is walked again.
void MissionController::OnAnyTargetEnable(MissionTarget& target) {
    if (missionEvent && !m_currentTarget && target.verbType == Info().verb && Info().ContextPredicate(target.context))
        SelectNewTarget();
    else if (missionEvent && m_currentTarget && m_pointers != MissionAttributes::None)
        // A nearer source, or the first one.
        CheckLead();
}

void MissionController::PickTarget() {
    m_currentTarget = Info().GetNearestTarget();
    // Done even when no target was found: with currency needs in use, the call then empties the
    // list that belonged to the previous target.
    SetCurrencyNeedValidated(InitCurrencyNeedForTarget());
    if (m_currentTarget) {
        m_currentTarget->onTargetDisable.Add(this, &MissionController::SelectNewTarget);
        m_currentTarget->onCurrencyNeedChanged.Add(this, &MissionController::OnTargetNeedChanged);
    }
}

void MissionController::DropTarget() {
    // Both subscriptions must go with the target. If they stayed, the disabling of an abandoned
    // target would call SelectNewTarget and throw away the one in use.
    if (const Ref<MissionTarget> target = std::exchange(m_currentTarget, nullptr)) {
        target->onTargetDisable.Remove(this, &MissionController::SelectNewTarget);
        target->onCurrencyNeedChanged.Remove(this, &MissionController::OnTargetNeedChanged);
    }
}

// Keeps the target and its subscriptions, but builds its needs and guidance anew. As the state
// goes back to NULL_ first, the new need counts as a first time, and the camera may move to it
// again.
void MissionController::OnTargetNeedChanged() {
    if (!missionEvent || !m_currentTarget)
        return;
    HidePointers();
    DropLead();
    m_currencyNeedValidated = NullableBool::NULL_;
    SetCurrencyNeedValidated(InitCurrencyNeedForTarget());
    onNewTargetSelected();
}

MissionController::NullableBool MissionController::InitCurrencyNeedForTarget() {
    // The state is NULL_ then, for which SetCurrencyNeedValidated plays no attributes.
    if (!GameConfig::current().mission.useCurrencyNeed)
        return NullableBool::NULL_;
    MissionManager::onCurrencyGot.UnSubscribeToCurrencyNeed(this);
    MissionManager::onCurrencySpent.UnSubscribeToCurrencyNeed(this);
    currentCurrencyNeeds.clear();
    if (!m_currentTarget || !m_currentTarget->currencyNeed)
        return NullableBool::FALSE;

    // The amount is not copied: each entry shares the target's costs and looks its own up whenever
    // amountNeeded() is called, so a partial payment counts at once.
    for (const auto& [type, amount] : *m_currentTarget->currencyNeed) {
        auto need = std::make_unique<SingleCurrenyNeededForMission>(*this, type, m_currentTarget->currencyNeed,
                                                                    HeldByPlayer(type));
        need->onCurrentAmountChanged.Add(this, &MissionController::OnMissionCurrencyNeedChanged);
        currentCurrencyNeeds.push_back(std::move(need));
    }
    return TryValidateCurrencyNeed();
}

MissionController::NullableBool MissionController::TryValidateCurrencyNeed() const {
    const bool isMet =
        std::ranges::all_of(currentCurrencyNeeds, [](const auto& need) { return need->amountNeeded() == 0; });
    // all_of is true for an empty list, hence the second test: a target that asks for no currency
    // gives FALSE and gets the ordinary mission attributes, not those for a need that was met.
    return isMet && !currentCurrencyNeeds.empty() ? NullableBool::TRUE : NullableBool::FALSE;
}

// Guidance is replaced only when the verdict turns. From NULL_ to FALSE the mission attributes
// play as a first time; from FALSE to TRUE those for a met need do, also as a first time; from
// TRUE back to FALSE the mission attributes return without the camera.
void MissionController::SetCurrencyNeedValidated(NullableBool state) {
    const NullableBool previous = std::exchange(m_currencyNeedValidated, state);
    if (state == previous || state == NullableBool::NULL_)
        return;
    ClearAttributes();
    const bool isMet = state == NullableBool::TRUE;
    PlayMissionAttributes(isMet ? Info().onValidateCurrencyNeed : Info().missionAttributes,
                          isMet || previous == NullableBool::NULL_);
}

void MissionController::OnMissionCurrencyNeedChanged() {
    onMissionCurrencyNeedChange();
    SetCurrencyNeedValidated(TryValidateCurrencyNeed());
}

void MissionController::PlayMissionAttributes(MissionAttributes attributes, bool firstTimeForMission) {
    if (!m_currentTarget)
        return;
    const auto wants = [attributes](MissionAttributes kind) { return HasAnyFlag(attributes, kind); };
    m_pointers = attributes & kPointers;
    // Has to precede the pointers and the camera, for both aim at LeadTarget(). Passing true
    // leaves the drawing to the next line.
    FollowLead(true);
    ShowPointers();
    if (wants(MissionAttributes::Camera) && firstTimeForMission)
        CallOrAwaitPopup(&MissionController::FocusCamera);
    if (wants(MissionAttributes::ShowUpgradeHelper | MissionAttributes::ShowUpgradePlayer) &&
        !CallOrAwaitPopup(&MissionController::ShowUIHand))
        Log::Debug("show hand sequence subscribe on window closed");
}

// Expects the former pointers to be hidden already: m_currentArrow is overwritten here, and an
// arrow still in it could no longer be destroyed through this controller.
void MissionController::ShowPointers() {
    const Ref<MissionTarget> lead = LeadTarget();
    if (!lead)
        return;
    const auto wants = [this](MissionAttributes kind) { return HasAnyFlag(m_pointers, kind); };
    const Ref<Transform> target = lead->GetTransform();
    TaskManager& guide = *TaskManager::Instance();
    if (wants(MissionAttributes::Arrow))
        // The arrow at the farmer takes over while the target is out of view, or hidden by the interface.
        m_currentArrow = guide.CreateArrow(target, MissionManager::PlayerTransform(), true, true);
    if (wants(MissionAttributes::Line | MissionAttributes::Selector))
        guide.DirectionalLineShow(target, MissionManager::PlayerTransform(), wants(MissionAttributes::Line),
                                  wants(MissionAttributes::Selector));
}

// Walks from the target to the place where the player can act now. If the target lacks a good
// whose source itself lacks another, the path holds first that source, then the source of the
// other good, and the last one becomes the lead. The walk ends at a place that needs no help, on
// meeting the target or an earlier place again, or after kLongestLead places, so goods that need
// each other cannot keep it going.
void MissionController::FollowLead(bool isNewGuidance) {
    m_nextPath.clear();
    m_nextGoods.clear();
    Ref<MissionTarget> lead = m_currentTarget;
    while (lead && m_nextPath.size() < kLongestLead) {
        const Ref<MissionTarget> next = NextStep(*lead, m_nextGoods);
        if (!next || next == m_currentTarget || Contains(m_nextPath, next))
            break;
        m_nextPath.push_back(next);
        lead = next;
    }
    // The goods are compared too: the same path may now depend on other goods, and those must be
    // followed instead.
    if (!isNewGuidance && m_nextPath == m_leadPath && m_nextGoods == m_leadGoods)
        return;

    // Read before DropLead, which clears the lead that the last test compares with.
    const Ref<MissionTarget> previous = LeadTarget();
    DropLead();
    std::swap(m_leadPath, m_nextPath);
    std::swap(m_leadGoods, m_nextGoods);
    m_leadTarget = m_leadPath.empty() ? nullptr : m_leadPath.back();
    // Every place on the path is watched, not just its end, since a change halfway can shorten or
    // redirect the rest.
    for (const Ref<MissionTarget>& place : m_leadPath) {
        place->onTargetDisable.Add(this, &MissionController::CheckLead);
        place->onCurrencyNeedChanged.Add(this, &MissionController::CheckLead);
    }
    // These entries serve for their change event alone, which has the chain walked again. Goods
    // are collected only while a target is set, so m_currentTarget is not null inside this loop.
    for (const CurrencyType good : m_leadGoods) {
        auto need = std::make_unique<SingleCurrenyNeededForMission>(*this, good, m_currentTarget->currencyNeed,
                                                                    HeldByPlayer(good));
        need->onCurrentAmountChanged.Add(this, &MissionController::CheckLead);
        m_leadNeeds.push_back(std::move(need));
    }
    // New guidance is drawn by the caller. Otherwise the pointers are redrawn only if the end
    // moved, so a change in the middle does not make them flicker.
    if (!isNewGuidance && LeadTarget() != previous) {
        HidePointers();
        ShowPointers();
    }
}

// Tries three things in turn: for a place without a need of its own, the source of the good handed
// over there; then the source of the first good that is short; and with everything at hand, the
// station's own input. A null from a search ends the walk, and the guidance stays at the last
// place found.
Ref<MissionTarget> MissionController::NextStep(const MissionTarget& place, std::vector<CurrencyType>& goods) const {
    MissionManager& missions = *MissionManager::Instance();
    const Vec3 feet = MissionManager::PlayerTransform()->Position();
    const auto sourceOf = [&](CurrencyType good) {
        const CurrencyContext wanted(good);
        const auto gives = [&](const MissionTarget& source) {
            return &source != &place && wanted.IsContextMatching(source.context);
        };
        return missions.GetNearestMissionTarget(VerbType::Get, ContextType::Currency, gives, feet);
    };
    // Notes the good even when enough is held, so that losing it later also brings a new walk.
    const auto lacks = [&](CurrencyType good, uint64_t amount) {
        if (!Contains(goods, good))
            goods.push_back(good);
        return HeldByPlayer(Currency::Resolve(good)) < amount;
    };

    // Where a good is handed over, it must be carried there.
    const auto* taken =
        place.verbType == VerbType::Spend ? place.context.GetCurrentContext<CurrencyContext>() : nullptr;
    if (!place.currencyNeed || place.currencyNeed->empty())
        return taken && lacks(taken->currencyType, 1) ? sourceOf(taken->currencyType) : nullptr;
    // Stops at the first shortage, so later goods are not noted yet. With 2 of one good and 3 of
    // another needed and only 1 of the first held, the way leads to the first good's source;
    // gaining more of it starts a new walk, which can then reach the second.
    for (const auto& [good, amount] : *place.currencyNeed) {
        if (lacks(good, amount))
            return sourceOf(good);
    }
    // All at hand: a station that waits for a good takes it at its own input, a trough's animals at the pen's gate.
    const Component* station = StationOf(place);
    if (place.context.contextType != ContextType::Currency || !station)
        return nullptr;
    for (const auto& [good, amount] : *place.currencyNeed) {
        const CurrencyContext wanted(good);
        const auto takes = [&](const MissionTarget& input) {
            return &input != &place && StationOf(input) == station && wanted.IsContextMatching(input.context);
        };
        if (Ref<MissionTarget> input = missions.GetNearestMissionTarget(VerbType::Spend, ContextType::Currency, takes,
                                                                        place.GetTransform().Position()))
            return input;
    }
    return nullptr;
}

void MissionController::DropLead() {
    for (const Ref<MissionTarget>& place : m_leadPath) {
        // A place on the path may be gone by now, and then there is nothing to unsubscribe from.
        if (place) {
            place->onTargetDisable.Remove(this, &MissionController::CheckLead);
            place->onCurrencyNeedChanged.Remove(this, &MissionController::CheckLead);
        }
    }
    m_leadPath.clear();
    m_leadGoods.clear();
    // One of them may be telling of its change right now: they go at the next change, silent until then.
    for (const auto& need : m_leadNeeds)
        need->onCurrentAmountChanged.RemoveAll(this);
    // The assignment frees the entries retired by the previous call, so at most one retired batch
    // is alive.
    m_retiredLeadNeeds = std::exchange(m_leadNeeds, {});
    m_leadTarget = nullptr;
}

void MissionController::ClearAttributes() {
    HidePointers();
    DropLead();
    m_pointers = MissionAttributes::None;
    TaskManager::Instance()->ClearAllUITutorial();
    TaskManager::Instance()->HideModal();
    CancelUIHand();
    // Keeps a popup that closes later from playing guidance that no longer applies.
    // PlayPendingDialog is left subscribed on purpose: a waiting dialogue outlasts a change of
    // target.
    if (m_activePopup) {
        m_activePopup->onWindowClosed.Remove(this, &MissionController::ShowUIHand);
        m_activePopup->onWindowClosed.Remove(this, &MissionController::FocusCamera);
    }
}

void MissionController::HidePointers() {
    if (const Ref<ArrowInstance> arrow = std::exchange(m_currentArrow, nullptr))
        arrow->Destroy();
    TaskManager::Instance()->DirectionalLineHide();
}

bool MissionController::CallOrAwaitPopup(void (MissionController::*action)()) {
    const UIManager& windows = *UIManager::Instance();
    if (!windows.HaveAnActivePopup()) {
        (this->*action)();
        return true;
    }
    m_activePopup = windows.activePopup();
    // Nothing here takes the action off again: PlayPendingDialog does it for itself, and
    // ClearAttributes for the hand and the camera.
    m_activePopup->onWindowClosed.Add(this, action);
    return false;
}

void MissionController::PlayDialog(MissionDialogTrigger trigger) {
    // The first entry with this trigger decides; a second one for the same moment is not played.
    const auto entry = std::ranges::find(Info().missionDialogs, trigger, &MissionDialog::trigger);
    if (entry == Info().missionDialogs.end() || !entry->dialogContent)
        return;
    // There is one slot, so if the popup stays open until the mission's end, the end dialogue
    // replaces a start dialogue that is still waiting.
    m_pendingDialog = entry->dialogContent;
    CallOrAwaitPopup(&MissionController::PlayPendingDialog);
}

void MissionController::PlayPendingDialog() {
    if (m_activePopup)
        m_activePopup->onWindowClosed.Remove(this, &MissionController::PlayPendingDialog);
    // Emptying the slot while reading it makes a repeated call show nothing.
    if (const Ref<DialogueData> dialogue = std::exchange(m_pendingDialog, nullptr))
        UIManager::Instance()->ShowTopCanvas<NpcDialogueTopCanvas>()->Init(dialogue);
}

void MissionController::FocusCamera() {
    // The lead is looked up at the time of the call, so after waiting for a popup the camera goes
    // to where the guidance points by then.
    if (const Ref<MissionTarget> lead = LeadTarget()) {
        const Ref<Transform> target = lead->GetTransform();
        CameraManager::Instance()->AddTargetToTargetsQueue(
            {target, CameraTarget::kFocusWeight, settings.focusCameraDuration()});
    }
}

void MissionController::ShowArrow(bool isShown) {
    // Scaling to 0 hides the arrow but keeps it alive, so it can be shown again without being
    // created anew.
    if (m_currentArrow)
        m_currentArrow->GetTransform().SetLocalScale(isShown ? 1.0f : 0.0f);
}

} // namespace Zorvik
