/*
 * Carries a purchase from payment to a finished level. The unlocker's onUnlock starts a
 * renovation, or puts the level in place at once if there is no time to wait, and a derived class
 * does the actual change in OnUnlock. The remaining time lives in the record shared by the
 * unlockers of a key, and it is lowered by real time each frame and by the time spent away from
 * the application. After a load, InitState picks up a renovation that was paid but not completed.
 */
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "progression/worlds/GameManager.h"
#include "services/analytics/ProgressionEvents.h"
#include "services/sound/SoundKeys.h"
#include "services/sound/SoundManager.h"
#include "stations/electricity/ElectricityStructure.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/RenovationInteractable.h"
#include "stations/unlocking/WorldProgress.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

constexpr float kDebugSkip = 1000;
/// If more frames than this ran without focus, the countdown was never held up.
constexpr int kMaxFramesOfAnAbsence = 9;
/// Seconds after which the mission targets learn the price, when every record has long been linked.
constexpr float kCurrencyNeedDelay = 1;

} // namespace

void ACurrencyUnlockerInteraction::Describe(Fields& fields) {
    fields.Required("currenciesUnlocker", currenciesUnlocker);
    fields("renovationInteractable", renovationInteractable);
    fields("isElectric", isElectric);
    fields("m_missionTargetOffset", m_missionTargetOffset);
    fields("m_lockNextFarm", m_lockNextFarm);
    fields("m_wantCameraMovementOnLocked", m_wantCameraMovementOnLocked);
    fields("m_wantCameraMovementOnUnlockDone", m_wantCameraMovementOnUnlockDone);
    fields("m_onBuildCameraTarget", m_onBuildCameraTarget);
}

// The empty result also serves comparisons: an empty optional is less than any number, so
// StartRenovation's test against 0 fails and the level is put in place at once.
std::optional<float> ACurrencyUnlockerInteraction::renovationTime() const {
    return renovationInteractable ? std::optional(renovationInteractable->renovationTime) : std::nullopt;
}

Ref<ElectricityStructure> ACurrencyUnlockerInteraction::ElectricStructure() const {
    return isElectric ? GetElectricStructure() : nullptr;
}

void ACurrencyUnlockerInteraction::OnCreate() {
    using Self = ACurrencyUnlockerInteraction;
    CurrenciesUnlockerInteractable& unlocker = *currenciesUnlocker;
    // The click reaches each unlocker that listens here; ShortenRenovation leaves alone those that
    // are not focused or have no time left.
    GameManager::onRenovButtonClick.Add(this, &Self::SkipRenovation);
    unlocker.onUnlock.Add(this, &Self::StartRenovation);
    unlocker.onUnlockFromLoad.Add(this, &Self::OnUnlockFromLoad);
    unlocker.onSurpassedFromLoad.Add(this, &Self::OnSurpassedFromLoad);
    unlocker.onInitDone.Add(this, &Self::InitState);
    unlocker.onCurrentLevelChanged.Add(this, &Self::OnCurrentLevelChanged);
    unlocker.onStateChanged.Add(this, &Self::OnStateChanged);
    unlocker.onLocked.Add(this, &Self::OnCurrenciesUnlockerLocked);
    if (const auto cable = ElectricStructure())
        cable->ResetCable();

    // Both mission targets carry the key and level of this unlocker, the same pair that
    // onStructureBought sends.
    const StructureContext level(unlocker.Key(), unlocker.interactLevel);
    Transform& parent = unlocker.GetTransform();
    m_buildMissionTarget =
        MissionTarget::CreateInactive("Get Mission Target", parent, m_missionTargetOffset, VerbType::Get, level);
    m_buyMissionTarget =
        MissionTarget::CreateInactive("Buy Mission Target", parent, m_missionTargetOffset, VerbType::Buy, level);
    // The targets otherwise learn a price only when the level changes, so without this call the
    // first one would be missing.
    Tween::DelayedCall(this, kCurrencyNeedDelay, &Self::OnCurrentLevelChanged);
    // Gives the stamp a starting value, so that a focus or resume with no absence before it is not
    // measured from 0.
    m_focusedTime = Time::SinceLaunch();
}

void ACurrencyUnlockerInteraction::OnCurrentLevelChanged() {
    m_buildMissionTarget->currencyNeed = currenciesUnlocker->currentCurrenciesCosts();
    m_buyMissionTarget->currencyNeed = currenciesUnlocker->currentCurrenciesCosts();
}

// Both targets appear once the level is on sale. Other states leave them as they are.
void ACurrencyUnlockerInteraction::OnStateChanged(UnlockableState state) {
    if (state != UnlockableState::Locked)
        return;
    m_buildMissionTarget->SetObjectActive(true);
    m_buyMissionTarget->SetObjectActive(true);
}

void ACurrencyUnlockerInteraction::OnCurrenciesUnlockerLocked() {
    if (m_wantCameraMovementOnLocked)
        CameraManager::Instance()->AddTargetToTargetsQueue({m_buildMissionTarget->GetTransform(),
                                                            CameraTarget::kFocusWeight,
                                                            GameConfig::current().game.nextBuildCameraDuration});
}

// The record is already in the Renovation state when this runs, so a save made from here on leads
// back through InitState.
void ACurrencyUnlockerInteraction::StartRenovation() {
    m_buyMissionTarget->SetObjectActive(false);
    if (renovationTime() > 0.0f) {
        m_buildMissionTarget->SetObjectActive(false);
        renovationInteractable->InitUnlockableSave(MakeRenovationOrder());
    } else {
        OnUnlock();
    }
    // With no renovation time, OnUnlock has already run when the purchase is announced.
    onStructureBought.Invoke(StructureContext(currenciesUnlocker->Key(), currenciesUnlocker->interactLevel));
}

void ACurrencyUnlockerInteraction::InitState() {
    if (currenciesUnlocker->State() != UnlockableState::Renovation)
        return;
    m_buyMissionTarget->SetObjectActive(false);
    // A renovation resumes at once unless the game builds automatically after buying. That
    // setting, or having no renovation at all, takes the delayed path below.
    if (renovationInteractable && !GameConfig::current().game.buildStructureAutomaticallyAfterBuy) {
        ResumeRenovation();
        return;
    }
    // It may complete on the spot, so the rest of the chain must be listening and the lower level back in place.
    const float delay = 2 * CurrenciesUnlockerInteractable::kReplayDelay;
    Tween::DelayedCall(this, delay, &ACurrencyUnlockerInteraction::ResumeRenovation).SetRealTime();
}

void ACurrencyUnlockerInteraction::ResumeRenovation() {
    if (renovationInteractable)
        renovationInteractable->ReadUnlockableSave(MakeRenovationOrder());
    else
        OnUnlock();
}

// Used for a fresh renovation and for a resumed one, so both work on the same record and end in
// the same two callbacks.
RenovationOrder ACurrencyUnlockerInteraction::MakeRenovationOrder() {
    return {.record = currenciesUnlocker->linkedSavedInfos,
            .displayName = currenciesUnlocker->contextTitle,
            .target = GetInteractionObject()->GetTransform(),
            .unlockAction = {this, &ACurrencyUnlockerInteraction::OnUnlock},
            .finishAction = {this, &ACurrencyUnlockerInteraction::OnRenovationFinished}};
}

// Brings back the build target that StartRenovation hid for the length of the countdown.
void ACurrencyUnlockerInteraction::OnRenovationFinished() {
    m_buildMissionTarget->SetObjectActive(true);
}

void ACurrencyUnlockerInteraction::OnUpdate() {
    ShortenRenovation(Time::RealDelta());
    // The count is reset by the next focused update, not by the focus event, so OnApplicationFocus
    // can still read how many frames ran meanwhile.
    m_framesRanUnfocused = m_isFocused ? 0 : m_framesRanUnfocused + 1;
}

// Takes off a fixed number of seconds: a renovation with 1500 left still has 500 to go after one
// click.
void ACurrencyUnlockerInteraction::SkipRenovation() {
    ShortenRenovation(kDebugSkip);
}

void ACurrencyUnlockerInteraction::ShortenRenovation(float seconds) const {
    // Several levels can share one record. Without this test each of their unlockers would take
    // the seconds off, and the countdown would run too fast.
    if (!currenciesUnlocker->IsFocused())
        return;
    UnlockableSavedInfos& record = *currenciesUnlocker->linkedSavedInfos;
    // A countdown that has reached 0 is left alone. The subtraction itself has no floor: 0.01 left
    // and a frame of 0.02 passes on -0.01.
    if (record.CurrentUnlockTime() > 0)
        record.SetCurrentUnlockTime(record.CurrentUnlockTime() - seconds);
}

void ACurrencyUnlockerInteraction::OnApplicationFocus(bool hasFocus) {
    m_isFocused = hasFocus;
    // Frames that ran without focus have already lowered the time in OnUpdate. After 3 such frames
    // the absence is taken off; after 200 it is not, or it would count twice.
    if (!hasFocus)
        m_focusedTime = Time::SinceLaunch();
    else if (m_framesRanUnfocused <= kMaxFramesOfAnAbsence)
        TakeOffTimeAway();
}

void ACurrencyUnlockerInteraction::OnApplicationPause(bool isPaused) {
    if (isPaused)
        m_focusedTime = Time::SinceLaunch();
    else
        TakeOffTimeAway();
}

// One absence can end with both a resume and a focus; moving the stamp makes it count once.
void ACurrencyUnlockerInteraction::TakeOffTimeAway() {
    // The exchange returns the old stamp and stores the new one. With a stamp of 100, a resume at
    // 160 takes off 60, and a focus at 160.5 then takes off only 0.5.
    const double now = Time::SinceLaunch();
    ShortenRenovation(float(now - std::exchange(m_focusedTime, now)));
}

void ACurrencyUnlockerInteraction::SetRuinActive(bool isActive) const {
    if (const Ref<SceneObject> ruin = Ruin())
        ruin->SetActive(isActive);
}

void ACurrencyUnlockerInteraction::CompleteRecord(uint64_t level) const {
    const CurrenciesUnlockerInteractable& unlocker = *currenciesUnlocker;
    // The order matters. Unlocked is written before the chain event, or it would overwrite the
    // Locked state which that event can give the next level of the same key. The level is also
    // raised before it, because the next unlocker goes on sale only if it is focused by then.
    unlocker.linkedSavedInfos->SetState(UnlockableState::Unlocked);
    unlocker.linkedSavedInfos->SetCurrentLevel(level);
    if (m_wantCameraMovementOnUnlockDone)
        CameraManager::Instance()->AddTargetToTargetsQueue(m_onBuildCameraTarget);
    CurrenciesUnlockerInteractable::onAnyUnlockDone(unlocker.progressionIndex, unlocker.Key());
    WorldProgress::CountPurchase();
}

void ACurrencyUnlockerInteraction::AnnounceUnlock(uint64_t level) const {
    onStructureUnlocked.Invoke(StructureContext(currenciesUnlocker->Key(), level));
    // The target may not exist yet, since it is created in OnCreate.
    if (m_buildMissionTarget)
        m_buildMissionTarget->SetEnabled(false);
}

void ACurrencyUnlockerInteraction::Celebrate() const {
    TryLockNextFarm();
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::Build);
    SendCheckpoint();
}

// Does nothing unless the unlocker is marked as the one that leads to the next world.
void ACurrencyUnlockerInteraction::TryLockNextFarm() const {
    if (m_lockNextFarm)
        WorldProgress::AnnounceNextWorld();
}

void ACurrencyUnlockerInteraction::SendCheckpoint() const {
    ProgressionEvents::Checkpoint(currenciesUnlocker->progressionName);
}

} // namespace Zorvik
