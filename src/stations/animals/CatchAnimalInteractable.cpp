/*
 * Lets the player put a wild animal on a leash by standing still beside it. InteractPredicate
 * decides whether the interaction may go on, its start holds the animal and turns it round, and
 * Interact hands it to the player's stack as the following entity. That same stack entry then bars
 * a second catch. Leaving the zone or cancelling gives the animal its own behaviour back, while a
 * catch switches the zone off.
 */
#include "stations/animals/CatchAnimalInteractable.h"

#include "characters/trees/BehaviourTreeRunner.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "services/analytics/DustmeadowEvents.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/Leash.h"
#include "stations/animals/PaddockManager.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/map/Map.h"
#include "world/missions/MissionManager.h"
#include "world/movement/AIMovementEM.h"
#include "world/movement/CharacterMovementEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

constexpr float kRingFadeDuration = 0.33f;
constexpr float kTurnDuration = 0.35f;
constexpr float kMessageDuration = 2;
constexpr Color kBlinkColor = Color::FromRgb(0xFF0000);
constexpr float kBlinkDuration = 0.2f;
constexpr int kBlinkCount = 4;

Entity& Player() {
    return *Map::Current()->playerEntity;
}

} // namespace

void CatchAnimalInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_entityToCatch", m_entityToCatch);
    fields.Required("m_animalLeash", m_animalLeash);
    fields.Required("m_paddockKey", m_paddockKey);
    fields.Required("m_interactionCircleImage", m_interactionCircleImage);
    fields.Required("m_needCowHouseMessage", m_needCowHouseMessage);
    fields.Required("m_maxRtv", m_maxRtv);
    fields.Required("m_maxRectTfmAnim", m_maxRectTfmAnim);
    fields.Required("m_maxText", m_maxText);
    fields.Required("m_catchingFX", m_catchingFX);
    fields.Required("m_doneCatchingFX", m_doneCatchingFX);
    fields("m_catchFeedback", m_catchFeedback);
}

void CatchAnimalInteractable::OnStart() {
    m_maxRtv->SetVisible(false, 0.0f);
    Init();
}

bool CatchAnimalInteractable::IsPaddockBought() const {
    return BoughtPaddockLevel(m_paddockKey) != 0;
}

bool CatchAnimalInteractable::EntityInteractPrediction(Entity&) {
    // The passed entity is ignored: what counts is that the animal has a paddock linked and that
    // the player leads nothing yet.
    return m_entityToCatch->AnimalInPaddockBehavior()->LinkedPaddock() && !Player().Stack()->FollowingEntity();
}

bool CatchAnimalInteractable::InteractPredicate(Entity& entity) {
    // The paddock comes first, so that without one the player sees only that message. The check
    // for a playing message keeps repeated calls from restarting it.
    if (!IsPaddockBought()) {
        if (!m_needCowHouseMessage->IsPlaying())
            m_needCowHouseMessage->ShowMessage(kMessageDuration);
        return false;
    }
    if (EntityInteractPrediction(entity))
        return !entity.movement()->IsMoving();
    ShakeBlinkMaxFeedback();
    return false;
}

void CatchAnimalInteractable::ShakeBlinkMaxFeedback() {
    if (m_maxBlinkTween.IsPlaying())
        return;
    m_maxRtv->SetVisible(true);
    m_maxRectTfmAnim->DoPunchAnchorPosition();
    // The tint starts from white, and an even number of yoyo loops also ends there: with 4 the
    // text goes red, white, red, white.
    m_maxText->color = kWhite;
    m_maxBlinkTween = UiTween::Tint(m_maxText, kBlinkColor, kBlinkDuration)
                          .SetEase(Ease::Linear)
                          .SetLoops(kBlinkCount, LoopType::Yoyo);
}

void CatchAnimalInteractable::AllowAnimalToMove(bool allow) const {
    // The behaviour tree goes off before the stop, so that it cannot order a new move afterwards.
    // Allowing movement needs no more than the tree.
    m_entityToCatch->GetComponent<BehaviourTreeRunner>()->SetEnabled(allow);
    if (!allow)
        m_entityToCatch->movement().As<AIMovementEM>()->Stop(false);
}

void CatchAnimalInteractable::FadeRing(float alpha) const {
    // A quick step in and out would otherwise leave two fades pulling at the same image.
    Tween::KillAll(m_interactionCircleImage);
    UiTween::Fade(m_interactionCircleImage, alpha, kRingFadeDuration).SetEase(Ease::Linear);
}

void CatchAnimalInteractable::OnActorZoneEnter(Entity&) {
    if (IsPaddockBought())
        FadeRing(1);
}

void CatchAnimalInteractable::OnActorZoneExit(Entity& entity) {
    // After a catch the zone is inactive, and an exit has to end here: going on would restart the
    // behaviour tree of an animal that now follows the player.
    if (!GetObject().IsActiveInHierarchy() || !IsPaddockBought())
        return;
    FadeRing(0);
    m_maxRtv->SetVisible(false);
    StopCoaxing(entity);
    AllowAnimalToMove(true);
}

void CatchAnimalInteractable::OnActorInteractStart(InteractData& data) {
    m_maxRtv->SetVisible(false);
    ARingInteractable::OnActorInteractStart(data);
    AllowAnimalToMove(false);
    // Actor minus animal points from her to him: with him at x = 3 and her at x = 1 the direction
    // is +2 along x, so she turns to face him.
    m_turning =
        StartRoutine(TurnToward(data.entity->GetTransform().Position() - m_entityToCatch->GetTransform().Position()));
}

void CatchAnimalInteractable::OnActorInteractEnd(InteractData& data) {
    if (data.cancel) {
        FadeRing(0);
        AllowAnimalToMove(true);
    }
    StopCoaxing(*data.entity);
}

void CatchAnimalInteractable::StopCoaxing(const Entity& actor) const {
    HideRing(actor);
    // Stopping the routine matters as well as stopping the particles, because a turn still under
    // way would start them at its end.
    m_turning.Stop();
    m_catchingFX->Stop();
}

Routine CatchAnimalInteractable::TurnToward(Vec3 direction) {
    const Quat from = m_entityToCatch->GetTransform().Rotation();
    const Quat to = LookRotation(Flatten(direction));
    // The time is added before the turn, so the first frame already moves her. Frames of 0.1 s
    // give four steps, as 0.3 is still below 0.35.
    for (float elapsed = 0; elapsed < kTurnDuration;) {
        elapsed += Time::Delta();
        m_entityToCatch->GetTransform().SetRotation(Slerp(from, to, elapsed / kTurnDuration));
        co_await NextFrame();
    }
    m_catchingFX->Play();
}

void CatchAnimalInteractable::Interact(InteractData& data) {
    Entity& player = Player();
    // The catch counts for missions and analytics at this moment, not when she reaches a paddock.
    MissionManager::onCurrencyGot.Invoke(CurrencyContext(CurrencyType::Cow, 1));
    DustmeadowEvents::CatchAnimal(EnumName(CurrencyType::Cow));
    m_entityToCatch->FollowEntity()->StartFollowEntity(player);
    m_animalLeash->ActivateLeashVisual(player.movement().As<CharacterMovementEM>()->HandHoldingLeashTRS());
    // EntityInteractPrediction reads this entry, so from here on no other animal can be leashed
    // until it is cleared.
    player.Stack()->SetFollowingEntity(m_entityToCatch);
    Tween::KillAll(m_interactionCircleImage);
    m_doneCatchingFX->Play();
    m_catchFeedback.Play();
    SetObjectActive(false);
    // Ends the interaction by hand to stop the turn and the particles. The animal's own behaviour
    // comes back only if data.cancel is set.
    OnActorInteractEnd(data);
}

} // namespace Zorvik
