/*
 * Runs the electricity from the wheel: a pump fills the remaining time, OnUpdate counts it down,
 * and the events of Electricity come back here to drive the glow, the sounds and the summary.
 * Goods made under power are tallied until the run ends. A wheel that was just bought gives power
 * only after its tutorial is closed, while a loaded one does so at once. The glow is a global
 * shader value, so it is reset both at the start and on destruction.
 */
#include "stations/electricity/WaterWheelInteractable.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Shader.h"
#include "screens/electricity/ElectricityPopups.h"
#include "services/analytics/DustmeadowEvents.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/electricity/Electricity.h"
#include "ui/windows/UIManager.h"
#include "world/interaction/InteractionZone.h"
#include "world/movement/AMovementEM.h"
#include "world/visuals/CharacterAnimationEM.h"

namespace Zorvik {
namespace {

constexpr float kTutorialDelay = 2.5f;
constexpr float kGlowDuration = 0.5f;
constexpr float kPressedWeight = 100;
constexpr float kPressDuration = 0.2f;
/// Degrees a second.
constexpr float kIdleSpeed = 15;
constexpr float kPoweredSpeed = 90;

void SetGlow(float intensity) {
    ShaderGlobals::SetFloat(WaterWheelInteractable::ELECTRICITY_INTENSITY, intensity);
}

void ShowPumping(const Entity& entity, bool isPumping) {
    if (const Ref<CharacterAnimationEM> animation = entity.CharacterAnimation())
        animation->animator()->SetBool("IsPumping", isPumping);
}

} // namespace

void WaterWheelInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_wheel", m_wheel);
    fields.Required("m_skinnedMesh", m_skinnedMesh);
    fields.Required("m_buildTarget", m_buildTarget);
    fields("m_pumpSound", m_pumpSound);
    fields("m_powerSound", m_powerSound);
}

void WaterWheelInteractable::OnStart() {
    SetGlow(0);
    Electricity::onElectricityStart.Add(this, &WaterWheelInteractable::OnElectricityStart);
    Electricity::onElectricityEnd.Add(this, &WaterWheelInteractable::OnElectricityEnd);
    CurrencyConverter::onCurrencyProducedFromElectricity.Add(
        this, &WaterWheelInteractable::OnCurrencyProducedFromElectricity);
    Init();
}

void WaterWheelInteractable::OnUpdate() {
    // The last step may pass zero: with 0.01 s left and a frame of 0.02 s, the time becomes -0.01,
    // which ends the run as not cancelled. OnElectricityEnd then runs inside this call, and the
    // speed below already is the idle one.
    if (Electricity::IsActive())
        Electricity::SetRemainingDuration(Electricity::RemainingDuration() - Time::Delta());
    const float speed = Electricity::IsActive() ? kPoweredSpeed : kIdleSpeed;
    // Normalized because rounding errors would otherwise build up over many small turns. Under
    // power, a frame of 0.02 s turns the wheel by 1.8 degrees.
    m_wheel->SetLocalRotation(glm::normalize(m_wheel->LocalRotation() * AngleAxis(speed * Time::Delta(), kForward)));
}

void WaterWheelInteractable::OnDestroy() {
    // The fade ends with the wheel, and the next world may have no wheel to put the glow out.
    SetGlow(0);
}

bool WaterWheelInteractable::InteractPredicate(Entity& entity) {
    const auto record = m_interactionZone->RecordOf(entity);
    // The player must stand still and not yet have interacted according to the zone's record;
    // without a record the pump is refused.
    return m_hasSeenTutoPopup && !entity.movement()->IsMoving() && record && record->interactionCount == 0;
}

void WaterWheelInteractable::OnActorInteractStart(InteractData& data) {
    ARingInteractable::OnActorInteractStart(data);
    ShowPumping(*data.entity, true);
}

void WaterWheelInteractable::OnActorInteractEnd(InteractData& data) {
    ARingInteractable::OnActorInteractEnd(data);
    ShowPumping(*data.entity, false);
}

void WaterWheelInteractable::OnActorZoneExit(Entity& entity) {
    ARingInteractable::OnActorZoneExit(entity);
    // Cleared here too, so that the pumping pose ends with the visit even if no interaction end
    // came before.
    ShowPumping(entity, false);
}

void WaterWheelInteractable::Interact(InteractData&) {
    // Sets the time and does not add to it. A pump during a run therefore refills it, with no new
    // start event, and the tally goes on.
    Electricity::SetRemainingDuration(GameConfig::current().game.electricityDuration);
    m_animTween.Kill();
    // Two yoyo loops press the pump down in 0.2 s and let it up in another 0.2 s. Starting from 0
    // makes a repeated pump play in full.
    m_animTween = Tween::Member(m_skinnedMesh, m_skinnedMesh->blendWeight, kPressedWeight, kPressDuration)
                      .From(0.0f)
                      .SetEase(Ease::InSine)
                      .SetLoops(2, LoopType::Yoyo);
    PlayWithinEarshot(m_pumpSound, GetTransform());
    onInteractMissionEvent.Invoke(StructureContext(StructureContext::StructureLayer::WATER_WHEEL));
}

void WaterWheelInteractable::Build() {
    // The request is refused if the tutorial is already on its way; its closing counts all the same.
    UIManager& windows = *UIManager::Instance();
    windows.OpenPopup<ElectricityTutoPopup>(kTutorialDelay);
    windows.GetPopup<ElectricityTutoPopup>()->onWindowClosed.Add(this, &WaterWheelInteractable::OnTutorialClosed);
}

void WaterWheelInteractable::OnTutorialClosed() {
    UIManager::Instance()->GetPopup<ElectricityTutoPopup>()->onWindowClosed.RemoveAll(this);
    // Power is made available before the event, so that a listener asking Electricity::IsAvailable
    // gets true.
    Electricity::SetIsAvailable(true);
    onElectricityAvailable();
    m_hasSeenTutoPopup = true;
}

void WaterWheelInteractable::BuildFromLoad() {
    // The wheel's own onElectricityAvailable is not raised here; a loaded ElectricityStructure
    // finds the power by asking for it after its one-frame wait.
    Electricity::SetIsAvailable(true);
    m_hasSeenTutoPopup = true;
}

Ref<SceneObject> WaterWheelInteractable::GetBuildTarget() {
    return m_buildTarget->GetObject();
}

void WaterWheelInteractable::OnElectricityStart() {
    DustmeadowEvents::WaterWheelBoostActivation();
    FadeGlow(0, 1);
    PlayWithinEarshot(m_powerSound, GetTransform());
}

void WaterWheelInteractable::OnElectricityEnd(bool cancel) {
    DustmeadowEvents::WaterWheelProduction(m_currencyProductionDictionary);
    FadeGlow(1, 0);
    // A cancelled run is still sent to analytics but opens no summary.
    if (!cancel) {
        if (const Ref<ElectricityPopup> summary = UIManager::Instance()->OpenPopup<ElectricityPopup>())
            summary->Init(m_currencyProductionDictionary);
    }
    // Cleared last, since both analytics and the summary take the tally; the next run starts from
    // nothing.
    m_currencyProductionDictionary.clear();
}

void WaterWheelInteractable::FadeGlow(float from, float to) {
    // A start soon after an end would otherwise leave two fades writing the same global value.
    m_elecTween.Kill();
    m_elecTween = Tween::Value(this, from, to, kGlowDuration, &SetGlow).SetEase(Ease::OutSine);
}

void WaterWheelInteractable::PowerElectricity() {
    // Only exactly 0 counts as off, so a half-faded glow of 0.4 is switched to 0.
    SetGlow(ShaderGlobals::GetFloat(ELECTRICITY_INTENSITY) == 0 ? 1.0f : 0.0f);
}

} // namespace Zorvik
