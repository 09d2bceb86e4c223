/*
 * Collects eggs through a stocker and trades a full set for one chicken in the linked paddock. Two
 * events can set off a hatch: an egg arriving, and an animal leaving the paddock, which may free
 * the place that a full set was waiting for. Both go through HatchIfReady, which refreshes the
 * bubble first and then tests eggs and room. The stocker is set up only after a delay from the
 * start, while the event handlers are in place from creation.
 */
#include "stations/animals/Incubator.h"

#include "engine/Essentials.h"
#include "services/analytics/DustmeadowEvents.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/Paddocks.h"
#include "ui/bubbles/IncubatorBubble.h"
#include "world/handover/CurrencyStockerInteractable.h"

namespace Zorvik {
namespace {

constexpr float kOpeningDuration = 0.8f;
constexpr float kClosingDuration = 0.5f;
constexpr float kSetupDelay = 1.5f;
constexpr float kSecondsPerEgg = 0.2f;

} // namespace

void IncubatorAnimation::Describe(Fields& fields) {
    fields.Required("m_headTfm", m_headTfm);
    fields.Required("m_Tfm", m_Tfm);
    fields("m_headOpenRot", m_headOpenRot);
    fields("m_openDuration", m_openDuration);
}

void IncubatorAnimation::OpenHead() {
    Tween::KillAll(m_headTfm);
    Tween::LocalRotate(m_headTfm, FromEuler(m_headOpenRot), kOpeningDuration).SetEase(Ease::OutBack);
    // Each egg restarts the wait. With an open time of 1 second, eggs at 0 and 0.2 seconds close
    // the lid at 1.2, not at 1.
    m_pendingClose.Kill();
    m_pendingClose = Tween::DelayedCall(this, m_openDuration, &IncubatorAnimation::CloseHead).SetRealTime();
}

void IncubatorAnimation::CloseHead() {
    Tween::KillAll(m_headTfm);
    Tween::LocalRotate(m_headTfm, {}, kClosingDuration).SetEase(Ease::InQuad);
}

void IncubatorAnimation::BounceAll() const {
    constexpr Vec3 kStretch{0, 0.18f, 0};
    constexpr float kDuration = 0.8f;
    constexpr int kVibrato = 7;
    constexpr float kElasticity = 0.5f;
    // Finishing an earlier punch puts the scale back at rest; a new one begun halfway would take
    // the stretched scale as its base.
    Tween::CompleteAll(m_Tfm);
    Tween::PunchScale(m_Tfm, kStretch, kDuration, kVibrato, kElasticity);
}

void Incubator::Describe(Fields& fields) {
    fields.Required("m_eggStockerInteractable", m_eggStockerInteractable);
    fields.Required("m_linkedPaddock", m_linkedPaddock);
    fields.Required("m_inPaddockChicken", m_inPaddockChicken);
    fields.Required("m_eggSendTRS", m_eggSendTRS);
    fields("m_chickenSpawnTRS", m_chickenSpawnTRS);
    fields.Required("m_bubble", m_bubble);
    fields.Required("m_incubatorAnimation", m_incubatorAnimation);
    fields("m_hatchFeedback", m_hatchFeedback);
    fields("m_eggNeededToCreateChicken", m_eggNeededToCreateChicken);
    fields("m_chickenCreatedPerLoop", m_chickenCreatedPerLoop);
}

void Incubator::OnCreate() {
    m_bubble->Init(CurrencyType::Egg, m_eggNeededToCreateChicken, CurrencyType::Chicken);
    m_bubble->SetVisible(false, 0.0f);
    m_bubble->SetFull(false);
    m_bubble->UpdateValue(float(EggCount()));

    m_eggStockerInteractable->onPlayerEnterZone.Add(this, [this](bool isInside) { m_bubble->SetVisible(isInside); });
    m_eggStockerInteractable->onCurrencyAdded.Add(this, [this](CurrencyType) {
        m_incubatorAnimation->OpenHead();
        HatchIfReady();
    });
    m_linkedPaddock->onEntityRemovedFromPaddock.Add(this, [this](Entity&) { HatchIfReady(); });
}

void Incubator::OnStart() {
    Tween::DelayedCall(this, kSetupDelay, [this] {
        // The stock limit equals the price of one chicken, so eggs are not saved up for a second.
        m_eggStockerInteractable->Setup({{CurrencyType::Egg, 1}}, m_eggSendTRS, m_eggNeededToCreateChicken,
                                        kSecondsPerEgg);
    }).SetRealTime();
}

int Incubator::EggCount() const {
    return int(m_eggStockerInteractable->StockedCurrencies().size());
}

void Incubator::HatchIfReady() {
    m_bubble->UpdateValue(float(EggCount()));
    m_bubble->SetFull(m_linkedPaddock->IsFull());
    // With a price of 5, a fourth egg only moves the bubble. A fifth hatches at once, or stays in
    // stock while the paddock is full until an animal leaves.
    if (EggCount() >= m_eggNeededToCreateChicken && !m_linkedPaddock->IsFull())
        CreateNewChicken();
}

void Incubator::CreateNewChicken() {
    m_incubatorAnimation->BounceAll();
    m_bubble->OnChickenCreated();
    m_hatchFeedback.Play();
    const Ref<Transform>& place = m_chickenSpawnTRS ? m_chickenSpawnTRS : m_linkedPaddock->AnimalDestinationPoint();
    const Ref<Entity> chicken = Instantiate(m_inPaddockChicken, place->Position(), {}, m_linkedPaddock->GetTransform());
    DustmeadowEvents::IncubatorSpawnedAnimal(EnumName(CurrencyType::Chicken));
    // The eggs go before the chicken enters the paddock: an event on the way that led back to
    // HatchIfReady would otherwise find the same eggs and hatch them again.
    m_eggStockerInteractable->ClearStock();
    // Set before the chicken is added, so that whatever reacts to its arrival already finds it
    // marked as a hatchling.
    chicken->AnimalInPaddockBehavior()->SetIsHatchling(true);
    m_linkedPaddock->AddEntityToPaddock(*chicken);
}

} // namespace Zorvik
