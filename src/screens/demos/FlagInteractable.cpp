/*
 * Runs the capture of a flag, from the first actor who starts it to the end of the cooldown.
 * m_entityUsing reserves the flag from OnActorInteractStart until that actor leaves the zone, and
 * the other callbacks ignore anyone else. Progress fills the gauge, Interact throws the
 * collectibles and starts the cooldown, and OnUpdate then runs the same gauge down until the flag
 * can be used again.
 */
#include "screens/demos/FlagInteractable.h"

#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "world/camera/CameraManager.h"
#include "world/entities/Entity.h"
#include "world/exchange/AnimatedCollectible.h"
#include "world/interaction/ActorEM.h"

namespace Zorvik {
namespace {

constexpr Vec3 kRestScale{1};
constexpr Vec3 kCapturingScale{1.3f};
constexpr int kCollectibleCount = 3;
constexpr float kTintDuration = 0.3f;
/// Of the whole gauge, per second.
constexpr float kDrainSpeed = 3;

bool IsPlayer(const Entity& entity) {
    return bool(entity.actor().As<PlayerActorEM>());
}

} // namespace

void FlagInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields("m_target", m_target);
    fields.Required("m_flagVisuals", m_flagVisuals);
    fields("m_flagScaleSpring", m_flagScaleSpring);
    fields.Required("m_fillImage", m_fillImage);
    fields.Required("m_collectibleToInstantiate", m_collectibleToInstantiate);
    fields("m_cooldown", m_cooldown);
    fields.Required("m_backgroundImage", m_backgroundImage);
    fields("m_defaultColor", m_defaultColor);
    fields("m_cooldownColor", m_cooldownColor);
}

void FlagInteractable::InitZone() {
    m_flagScaleSpring.target = kRestScale;
    m_flagScaleSpring.Reset();
}

void FlagInteractable::SetFill(float amount) const {
    // A drain started by OnActorZoneExit may still be running on this image, and would write over
    // the new amount.
    Tween::KillAll(m_fillImage);
    m_fillImage->fillAmount = amount;
}

bool FlagInteractable::InteractPredicate(Entity& entity) {
    return !IsCoolingDown() && (!m_entityUsing || m_entityUsing == &entity);
}

void FlagInteractable::OnActorInteractStart(InteractData& data) {
    // The user stays set between two interactions, so a second start by the same actor ends here
    // too, and the camera target isn't added twice.
    if (m_entityUsing)
        return;
    m_entityUsing = data.entity;
    m_flagScaleSpring.target = kRestScale;
    SetFill(data.progress);
    if (IsPlayer(*data.entity))
        CameraManager::Instance()->AddTarget(m_target);
}

void FlagInteractable::OnActorInteractProgress(InteractData& data) {
    if (data.entity != m_entityUsing)
        return;
    if (IsCoolingDown()) {
        // The data belongs to the caller, so this resets the progress itself and not just the
        // gauge.
        data.progress = 0;
    } else if (!data.cancel) {
        m_flagScaleSpring.target = kCapturingScale;
        SetFill(data.progress);
    }
}

void FlagInteractable::OnActorInteractEnd(InteractData& data) {
    // Only the scale goes back: the flag stays reserved until the actor leaves the zone.
    if (data.entity == m_entityUsing)
        m_flagScaleSpring.target = kRestScale;
}

void FlagInteractable::Interact(InteractData& data) {
    if (data.entity != m_entityUsing)
        return;
    for (int i = 0; i < kCollectibleCount; ++i) {
        const auto collectible = Instantiate(m_collectibleToInstantiate, GetTransform().Position() + kUp);
        collectible->SetOffset(kUp);
        collectible->GoToTransform(m_entityUsing->GetTransform());
    }
    m_cooldownRemaining = m_cooldown;
    m_flagScaleSpring.target = kRestScale;
    UiTween::Tint(m_backgroundImage, m_cooldownColor, kTintDuration);
}

void FlagInteractable::OnActorZoneExit(Entity& entity) {
    if (m_entityUsing != &entity)
        return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance(); cameras && IsPlayer(entity))
        cameras->RemoveTarget(m_target);
    m_flagScaleSpring.target = kRestScale;
    m_entityUsing = nullptr;
    // The time depends on how full the gauge is: 0.6 / 3 = 0.2 seconds. During a cooldown OnUpdate
    // writes the gauge each frame, so no tween may compete with it.
    if (!IsCoolingDown())
        UiTween::Fill(m_fillImage, 0, m_fillImage->fillAmount / kDrainSpeed);
}

void FlagInteractable::OnUpdate() {
    if (IsCoolingDown()) {
        // With a cooldown of 5 seconds, 2.5 remaining show a gauge that is half full.
        m_fillImage->fillAmount = InverseLerp(0, m_cooldown, m_cooldownRemaining);
        m_cooldownRemaining -= Time::Delta();
        // Tested again after the subtraction, so the colour returns once, in the frame that ends
        // the cooldown.
        if (!IsCoolingDown())
            UiTween::Tint(m_backgroundImage, m_defaultColor, kTintDuration);
    }
    m_flagScaleSpring.Update(Time::Delta());
    m_flagVisuals->SetLocalScale(m_flagScaleSpring.value);
}

} // namespace Zorvik
