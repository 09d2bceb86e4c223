/*
 * Keeps a net that trades seeds for lobsters over time and hands them to an entity's stack.
 * FillNetSeeds adds bait and starts the Catch routine if it is idle; the routine adds lobsters
 * through AddLobster, and the pickup methods take them out. SetupUI has to come before the first
 * bait, since the capacity starts at 0 and Catch would end at once.
 */
#include "stations/fishing/LobsterNet.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplayHandler.h"
#include "ui/visibility/TwoPoseRTV.h"
#include "world/stacks/StackEM.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr float kFirstHideDuration = 0.1f;
constexpr float kShortestModelPop = 0.2f;
constexpr float kLongestModelPop = 0.4f;
constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.2f;

} // namespace

void LobsterNet::Describe(Fields& fields) {
    fields.Required("m_modelHolderTRS", m_modelHolderTRS);
    fields.Required("m_requirementBubble", m_requirementBubble);
    fields.Required("m_currencyCounterBubbleRTV", m_currencyCounterBubbleRTV);
    fields.Required("m_currencyCounter", m_currencyCounter);
    fields("m_fakeLobsterInNetTRS", m_fakeLobsterInNetTRS);
    fields("m_catchSound", m_catchSound);
}

void LobsterNet::OnStart() {
    m_requirementBubble->ChangeIcon(CurrencyType::Seed);
    m_currencyCounterBubbleRTV->SetVisible(false, kFirstHideDuration);
}

void LobsterNet::SetupUI(int maxAmountOfGatheredLobsters) {
    m_maxAmountOfGatheredLobsters = maxAmountOfGatheredLobsters;
    m_currencyCounter->Counter()->defaultSuffix = fmt::format("/{}", maxAmountOfGatheredLobsters);
    ShowCount();
}

void LobsterNet::FillNetSeeds(int maxAmountOfSeeds, int currentAmountOfSeeds, int seedsConsumedPerLobsterCatch,
                              float timeBeetweenCatch) {
    m_maxAvailableSeedsAmount = maxAmountOfSeeds;
    m_seedsConsumedPerLobsterCatch = seedsConsumedPerLobsterCatch;
    // With 3 seeds in the net, 4 added and a maximum of 5, it holds 5.
    m_availableSeedsAmount = std::min(m_availableSeedsAmount + currentAmountOfSeeds, maxAmountOfSeeds);
    m_timeBeetweenTwoCatch = timeBeetweenCatch;
    m_currencyCounterBubbleRTV->SetVisible(true);
    // A second routine would catch alongside the first and double the pace. The running one finds
    // the added bait at its next check.
    if (!m_catchRoutine.IsRunning())
        m_catchRoutine = StartRoutine(Catch());
    m_requirementBubble->SetVisible(false);
}

Routine LobsterNet::Catch() {
    while (HasBait() && m_currentAmountOfGatheredLobsters < m_maxAmountOfGatheredLobsters) {
        // The time is read afresh for each catch, so a new value from FillNetSeeds takes effect
        // after the wait under way.
        co_await Seconds(m_timeBeetweenTwoCatch);
        AddLobster();
    }
}

void LobsterNet::AddLobster() {
    // The count before the increase is the index: the third lobster shows model 2, and taking it
    // out hides model 2 again, because the pickup lowers the count first.
    ShowLobsterModel(m_currentAmountOfGatheredLobsters++, true);
    m_availableSeedsAmount -= m_seedsConsumedPerLobsterCatch;
    ShowCount();
    Tween::KillAll(m_modelHolderTRS);
    // A punch cut short leaves the scale off 1, and the next would start from there.
    m_modelHolderTRS->SetLocalScale(1);
    Tween::PunchScale(m_modelHolderTRS, kPunch, kPunchDuration);
    PlayWithinEarshot(m_catchSound, GetTransform());
}

void LobsterNet::PickupOneLobsterInNet(Entity& entityPickingUpLobsters) {
    StackEM& stack = *entityPickingUpLobsters.Stack();
    if (stack.IsFull() || m_currentAmountOfGatheredLobsters <= 0)
        return;
    const Ref<CurrencyModel> lobster =
        Instantiate(Currency::Of(CurrencyType::Lobster).model, GetTransform().Position(), Quat(), GetTransform());
    stack.Receive({CurrencyType::Lobster, lobster});
    ShowLobsterModel(--m_currentAmountOfGatheredLobsters, false);
    ShowCount();
    // Bait for less than one catch counts as none: 5 seeds at 2 a catch give 2 lobsters and leave
    // 1 seed, so the net asks for bait once both are taken.
    if (m_currentAmountOfGatheredLobsters == 0 && !HasBait()) {
        m_currencyCounterBubbleRTV->SetVisible(false);
        m_requirementBubble->SetVisible(true);
    }
}

void LobsterNet::PickupAllLobstersInNet(Entity& entityPickingUpLobsters) {
    // Counts on a copy, because each pickup lowers the member. Once the stack is full, the
    // remaining calls do nothing.
    for (int left = m_currentAmountOfGatheredLobsters; left > 0; --left)
        PickupOneLobsterInNet(entityPickingUpLobsters);
}

void LobsterNet::ShowCount() const {
    m_currencyCounter->SetValueInstant(float(m_currentAmountOfGatheredLobsters));
}

void LobsterNet::ShowLobsterModel(size_t index, bool isShown) const {
    // Lobsters beyond the last model are still counted, just not shown.
    if (index >= m_fakeLobsterInNetTRS.size())
        return;
    const Ref<Transform>& model = m_fakeLobsterInNetTRS[index];
    // A lobster may be taken while its model is still growing; the old tween must not go on
    // against the new one.
    Tween::KillAll(model);
    Tween::Scale(model, isShown ? 1.0f : 0.0f, Random::Range(kShortestModelPop, kLongestModelPop))
        .SetEase(isShown ? Ease::OutBack : Ease::OutQuad);
}

} // namespace Zorvik
