/*
 * Runs the wait after a purchase and then opens a zone where the player completes the work. An
 * order either starts a full countdown or resumes a saved one, and a running countdown is followed
 * through the record's events. When the time is up, Init drops those listeners and opens the way
 * to Finish, which the player or the config triggers and which runs the unlock action and closes
 * the zone.
 */
#include "stations/unlocking/RenovationInteractable.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "stations/unlocking/RenovationInteractableVisual.h"
#include "world/interaction/InteractionZone.h"
#include "world/movement/AMovementEM.h"

#include <limits>

namespace Zorvik {

void RenovationInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("visual", visual);
    fields("renovationTime", renovationTime);
}

void RenovationInteractable::OnCreate() {
    visual->onSkip.Add(this, &RenovationInteractable::OnSkipUnlockTime);
}

void RenovationInteractable::InitUnlockableSave(const RenovationOrder& order) {
    order.record->SetCurrentUnlockTime(renovationTime);
    order.record->unlockTime = renovationTime;
    OpenSite(order);
    FollowCountdown(order);
}

void RenovationInteractable::ReadUnlockableSave(const RenovationOrder& order) {
    OpenSite(order);
    if (order.record->CurrentUnlockTime() <= 0) {
        Init();
        order.finishAction();
        return;
    }
    // The listeners are attached before the absence is subtracted, so that they hear of it if it
    // uses up the rest. With 1200 seconds left and 900 away, 300 remain.
    FollowCountdown(order);

    const GameDatas& datas = GameDatas::current();
    if (const TimeDatas* lastSave = datas.lastWorldSave.Find(datas.currentMapIndex)) {
        // A negative elapsed time counts as 0, so it cannot lengthen the wait.
        const auto elapsed = float(std::clamp<double>(lastSave->elapsedTime(), 0, std::numeric_limits<float>::max()));
        order.record->SetCurrentUnlockTime(order.record->CurrentUnlockTime() - elapsed);
        Log::Debug("[OFFLINE TIME] Elapsed time: {}", elapsed);
    }
}

void RenovationInteractable::OpenSite(const RenovationOrder& order) {
    // Scaled to nothing while the wait lasts; InitZone restores the scale.
    m_interactionZone->GetTransform().SetLocalScale(0);
    unlockableSavedInfos = order.record;
    onInteract.Add(order.unlockAction);
    visual->Show(order.displayName, *order.target);
}

void RenovationInteractable::FollowCountdown(const RenovationOrder& order) {
    UnlockableSavedInfos& record = *order.record;
    record.onCurrentUnlockTimeChanged.Add(visual, &RenovationInteractableVisual::OnTimeChanged);
    record.onCurrentUnlockTimeCompleted.Add(this, &RenovationInteractable::Init);
    record.onCurrentUnlockTimeCompleted.Add(order.finishAction);
    // Shows the time at once instead of at the first change.
    visual->OnTimeChanged(record.CurrentUnlockTime(), record.unlockTime);
}

void RenovationInteractable::OnSkipUnlockTime() {
    // A skip with 1500 seconds left leaves 600. Before an order there is no record, and the skip
    // does nothing.
    if (unlockableSavedInfos)
        unlockableSavedInfos->SetCurrentUnlockTime(unlockableSavedInfos->CurrentUnlockTime() - kVideoSkip);
}

void RenovationInteractable::Init() {
    AInteractable::Init();
    unlockableSavedInfos->onCurrentUnlockTimeCompleted.Clear();
    unlockableSavedInfos->onCurrentUnlockTimeChanged.Clear();
    if (GameConfig::current().game.buildStructureAutomaticallyAfterBuy)
        Finish();
}

void RenovationInteractable::InitZone() {
    m_interactionZone->GetTransform().SetLocalScale(1);
    m_interactionZone->SetObjectActive(true);
    visual->OnInit();
}

void RenovationInteractable::Finish() {
    onInteract();
    m_interactionZone->SetObjectActive(false);
    visual->Hide();
}

bool RenovationInteractable::InteractPredicate(Entity& entity) {
    // The player has to stand still, so merely walking across the zone does not complete the work.
    return !entity.movement()->IsMoving();
}

const SceneObject* RenovationInteractable::GroundMarking() const {
    return visual ? visual->GroundVisual().Get() : nullptr;
}

} // namespace Zorvik
