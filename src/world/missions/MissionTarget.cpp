/*
 * Keeps a target's registration with the mission manager in step with the life of its component.
 * Depending on the initialization method, it registers on creation or each time it is enabled.
 * Disabling removes it after a delay, destruction at once. The paths meet in the two Force
 * methods, which raise their events only if the manager's set really changed.
 */
#include "world/missions/MissionTarget.h"

#include "engine/Essentials.h"
#include "world/missions/MissionManager.h"

namespace Zorvik {

MissionTarget& MissionTarget::CreateInactive(std::string name, Transform& parent, Vec3 offset, VerbType verb,
                                             const GenericContext& context) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    // Must come before the component is added: on an active object, OnEnable could register the
    // target under the default verb Get and context type None, before the real ones are set below.
    object.SetActive(false);
    object.GetTransform().SetLocalPosition(offset);
    MissionTarget& target = object.AddComponent<MissionTarget>();
    target.verbType = verb;
    target.context = context;
    return target;
}

void MissionTarget::Describe(Fields& fields) {
    fields("m_initializationMethod", m_initializationMethod);
    fields("verbType", verbType);
    fields("context", context);
    fields("currencyNeed", currencyNeed);
}

void MissionTarget::ForceTargetInitialization() {
    const Ref<MissionManager> missions = MissionManager::Instance();
    if (missions && missions->AddMissionTarget(*this))
        onAnyTargetEnable(*this);
}

void MissionTarget::ForceRemoveTarget() {
    const Ref<MissionManager> missions = MissionManager::Instance();
    if (missions && missions->RemoveMissionTarget(*this))
        onTargetDisable(*this);
}

void MissionTarget::SetCurrencyNeed(SharedCosts need) {
    // Setting an equal need again raises no event, so a caller may repeat the call freely.
    if (need == currencyNeed)
        return;
    currencyNeed = std::move(need);
    onCurrencyNeedChanged(*this);
}

void MissionTarget::OnCreate() {
    if (m_initializationMethod == InitializationMethod::WholeLife)
        ForceTargetInitialization();
}

void MissionTarget::OnEnable() {
    if (m_initializationMethod == InitializationMethod::WhileEnabled)
        ForceTargetInitialization();
}

void MissionTarget::OnDisable() {
    const Ref<MissionManager> missions = MissionManager::Instance();
    // A destroyed object is left to OnDestroy. The routine runs on the manager because this object
    // has just been disabled.
    if (missions && !GetObject().IsBeingDestroyed())
        missions->StartRoutine(RemoveAtEndOfFrame(this));
}

void MissionTarget::OnDestroy() {
    ForceRemoveTarget();
}

Routine MissionTarget::RemoveAtEndOfFrame(Ref<MissionTarget> target) {
    co_await EndOfFrame();
    // Judged after the wait: a target switched off and on within one frame stays registered and
    // raises no event, and a WholeLife target stays registered while disabled.
    if (target && target->m_initializationMethod == InitializationMethod::WhileEnabled && !target->IsActiveAndEnabled())
        target->ForceRemoveTarget();
}

} // namespace Zorvik
