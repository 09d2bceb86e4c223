/*
 * Brings the exits of a world into view and tells the rest of the game about them. Build grows the
 * model and starts what follows from the purchase, while BuildFromLoad puts the model at full size
 * at once. A bridge announces the next world and then raises a delayed event; a car passes the
 * quitting of a world on to the missions.
 */
#include "progression/worlds/WorldExits.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/worldmap/QuitWorldPopup.h"
#include "stations/unlocking/WorldProgress.h"
#include "ui/bubbles/WorldMessageDisplay.h"

namespace Zorvik {
namespace {

constexpr float kSpringUpDuration = 1;
/// Real seconds from the bridge's appearing to the guidance hearing of it.
constexpr float kBridgeEventDelay = 1;
constexpr float kComingSoonMessageDuration = 4;

} // namespace

void AWorldExit::Describe(Fields& fields) {
    APassiveInteractable::Describe(fields);
    fields.Required("m_missionTarget", m_missionTarget);
    fields("m_particleSystems", m_particleSystems);
}

// The target is dereferenced without a check, which relies on its being a required field.
Ref<SceneObject> AWorldExit::GetBuildTarget() {
    return m_missionTarget->GetObject();
}

// The model grows from nothing, and OutBack carries it a little past full size before it settles
// at 1. The effects wait for the end of that second, so they play around a finished model.
void AWorldExit::SpringUp(Transform& model) {
    const auto playEffects = [this] {
        for (const Ref<ParticleSystem>& effect : m_particleSystems)
            effect->Play();
    };
    Tween::Scale(model, 1.0f, kSpringUpDuration).From(0.0f).SetEase(Ease::OutBack).OnComplete({this, playEffects});
}

void BridgeInteractable::Describe(Fields& fields) {
    AWorldExit::Describe(fields);
    fields.Required("m_bridgeTransform", m_bridgeTransform);
}

void BridgeInteractable::Build() {
    m_isBuilt = true;
    SpringUp(*m_bridgeTransform);
    AnnounceNextWorld();
}

void BridgeInteractable::BuildFromLoad() {
    m_isBuilt = true;
    m_bridgeTransform->SetLocalScale(1);
    if (GameDatas::current().OnMilestoneRead(kWorldMapLesson) == 0)
        AnnounceNextWorld();
}

void BridgeInteractable::AnnounceNextWorld() {
    WorldProgress::AnnounceNextWorld();
    // Real time keeps this second running even while game time is slowed or stopped.
    Tween::DelayedCall(this, kBridgeEventDelay, [] { onBridgeBuild->Invoke(); }).SetRealTime();
}

void CarInteractable::Describe(Fields& fields) {
    AWorldExit::Describe(fields);
    fields.Required("m_carTransform", m_carTransform);
}

void CarInteractable::Build() {
    SpringUp(*m_carTransform);
    // The handler is static and holds no car, so it can still answer once the world and its car
    // are destroyed. BuildFromLoad does not subscribe, which limits the effect to the run of the
    // purchase.
    QuitWorldPopup::onQuitMap.AddStatic(&CarInteractable::OnQuitMap);
}

void CarInteractable::BuildFromLoad() {
    m_carTransform->SetLocalScale(1);
}

void CarInteractable::OnQuitMap() {
    onInteractMissionEvent.Invoke(StructureContext(StructureContext::StructureLayer::TRAVEL_CAR));
}

void ComingSoonInteractable::Describe(Fields& fields) {
    APassiveInteractable::Describe(fields);
    fields("m_animator", m_animator);
    fields("m_worldMessageDisplay", m_worldMessageDisplay);
    fields("m_animationNameToPlay", m_animationNameToPlay);
}

void ComingSoonInteractable::Interact(InteractData& /*data*/) {
    if (m_worldMessageDisplay)
        m_worldMessageDisplay->ShowMessage(kComingSoonMessageDuration);
    // The message and the animation are independent: either may be left unset. The animation needs
    // both an animator and a trigger name.
    if (m_animator && !m_animationNameToPlay.empty())
        m_animator->SetTrigger(m_animationNameToPlay);
}

} // namespace Zorvik
