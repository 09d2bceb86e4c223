/*
 * Runs the chase of a wild bird as a timer that fills while it is chased and drains once it gets
 * away. SetIsBeingChased drives it: each call during a chase adds one frame, and the call that
 * ends the chase starts the recovery. A full timer turns the bird into an item on the player's
 * stack and destroys it. Apart from that, a bird that runs away can explain why it may not be
 * caught, at a pace shared by all birds.
 */
#include "stations/animals/CatchBehaviorEM.h"

#include "characters/nodes/AnimalNodes.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "services/analytics/DustmeadowEvents.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "world/map/Map.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/VisualEM.h"

namespace Zorvik {
namespace {

constexpr float kGaugeFadeIn = 0.33f;
constexpr float kGaugeFadeOut = 1;
constexpr float kNotAllowedMessageDuration = 2;
constexpr float kStackFullMessageDuration = 1.5f;

StackEM& PlayerStack() {
    return *Map::Current()->playerEntity->Stack();
}

} // namespace

void CatchBehaviorEM::Describe(Fields& fields) {
    fields.Required("m_chasingGaugeCanvasGroup", m_chasingGaugeCanvasGroup);
    fields.Required("m_chasingGaugeImage", m_chasingGaugeImage);
    fields("m_notAllowedToChaseWorldMessage", m_notAllowedToChaseWorldMessage);
    fields.Required("m_stackFullWorldMessage", m_stackFullWorldMessage);
    fields.Required("m_currencyToGiveWhenCatched", m_currencyToGiveWhenCatched);
    fields("m_catchFeedback", m_catchFeedback);
    fields("m_skinIndex", m_skinIndex);
    fields("m_timeBeforeSafe", m_timeBeforeSafe);
    fields("m_timeRequiredToCatch", m_timeRequiredToCatch);
}

void CatchBehaviorEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void CatchBehaviorEM::OnCreate() {
    // The event is shared, so each bird hears of every runaway, and the handler has to pick out
    // its own entity.
    RunAwayFromPlayerNode::onRunawayFromPlayerStart.Add(this, &CatchBehaviorEM::ShowNotAllowedToChaseWorldMessage);
    m_chasingGaugeImage->fillAmount = 1;
    m_chasingGaugeCanvasGroup->alpha = 0;
}

void CatchBehaviorEM::SetIsBeingChased(bool isChased) {
    // Ends a recovery still waiting or draining, which would otherwise work against the chase.
    // Progress is kept, so a bird chased again within the wait has gained nothing.
    StopAllRoutines();
    // Only the first frame of a chase starts the fade, as this is called in every frame and would
    // keep restarting it.
    if (isChased && !m_isBeingChased)
        FadeGauge(1, kGaugeFadeIn);
    m_isBeingChased = isChased;
    UpdateCatchProgression();
}

void CatchBehaviorEM::UpdateCatchProgression() {
    if (!m_isBeingChased) {
        StartRoutine(Recover());
        return;
    }
    AddProgress(Time::Delta());
    // An object already being destroyed must not be caught again, or the player would get a second
    // item.
    if (m_currentCatchProgression >= m_timeRequiredToCatch && !GetObject().IsBeingDestroyed())
        GetCaught();
}

void CatchBehaviorEM::AddProgress(float seconds) {
    m_currentCatchProgression = std::max(m_currentCatchProgression + seconds, 0.0f);
    // The gauge shows what is left: 0.7 s of the default 1.75 s is a share of 0.4, so the fill is
    // 0.6. The clamp above keeps a long last frame of recovery from going below zero.
    m_chasingGaugeImage->fillAmount = 1 - InverseLerp(0, m_timeRequiredToCatch, m_currentCatchProgression);
}

void CatchBehaviorEM::GetCaught() {
    const Ref<Visual>& look = linkedEntity()->Visual()->CurrentVisual();
    look->PlayDestroyEffect();
    m_catchFeedback.Play();
    m_modelGO->SetActive(false);
    const CurrencyInstance item = SpawnItem(m_currencyToGiveWhenCatched, GetTransform().Position());
    // The item takes its plumage from the living bird's visual, so this has to come before the
    // bird is destroyed.
    item.currencyModel->SetupCurrencyModelShowed(look);
    DustmeadowEvents::CatchAnimal(EnumName(m_currencyToGiveWhenCatched));
    PlayerStack().Receive(item);
    // Listeners are told before the destruction, while the entity can still be used.
    onCatched(*linkedEntity());
    DestroyObject();
}

Routine CatchBehaviorEM::Recover() {
    co_await Seconds(m_timeBeforeSafe);
    FadeGauge(0, kGaugeFadeOut);
    // Progress drains as fast as it grew, while the gauge fades: after 0.7 s of chase it takes the
    // wait and another 0.7 s to be back at zero.
    while (m_currentCatchProgression > 0) {
        AddProgress(-Time::Delta());
        co_await NextFrame();
    }
}

void CatchBehaviorEM::FadeGauge(float alpha, float duration) const {
    Tween::KillAll(m_chasingGaugeCanvasGroup);
    UiTween::Fade(m_chasingGaugeCanvasGroup, alpha, duration);
}

void CatchBehaviorEM::ShowNotAllowedToChaseWorldMessage(Entity& entity) {
    if (linkedEntity() != &entity)
        return;
    // Without the not-allowed message, a full stack is the one reason left to give.
    if (!m_notAllowedToChaseWorldMessage) {
        if (PlayerStack().IsFull() && !m_stackFullWorldMessage->IsPlaying())
            m_stackFullWorldMessage->ShowMessage(kStackFullMessageDuration);
        return;
    }

    if (m_notAllowedToChaseWorldMessage->IsPlaying() || !CanShowMessage())
        return;
    m_notAllowedToChaseWorldMessage->ShowMessage(kNotAllowedMessageDuration);
    // The wait runs on the message, so that it ends when that is removed.
    if (*m_currentAmountOfMessageShowed >= GameConfig::current().game.messageNotAllowedToChaseMaxShow - 1)
        m_waitBeforeCannotChaseMessageCR = m_notAllowedToChaseWorldMessage->StartRoutine(HoldMessagesBack());
    else
        ++*m_currentAmountOfMessageShowed;
}

Routine CatchBehaviorEM::HoldMessagesBack() {
    // Nothing follows the wait, because CanShowMessage only asks whether this routine is still
    // running.
    co_await Seconds(GameConfig::current().game.timeBetweenTwoNotAllowedToChaseMessageShow);
}

void CatchBehaviorEM::RemoveNotAllowedToChaseWorldMessage() {
    // The member is emptied as the message goes, so a second call does nothing and later runaways
    // fall back to the stack-full message.
    if (m_notAllowedToChaseWorldMessage)
        std::exchange(m_notAllowedToChaseWorldMessage, {})->DestroyObject();
}

} // namespace Zorvik
