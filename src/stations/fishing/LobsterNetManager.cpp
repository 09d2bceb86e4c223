/*
 * Links a row of nets to the two zones on the shore that feed and empty them. Upgrade stores the
 * row of the new level in lobsterNetUpgrade and then passes the manager to both zones. Bait that
 * lands reads that row to fill each net, while a pickup asks the nets in list order for a catch.
 * The zones keep a reference to the manager, so they see a later row without a copy of their own.
 */
#include "stations/fishing/LobsterNetManager.h"

#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "stations/fishing/LobsterNet.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {

void FeedLobsterInteractable::Describe(Fields& fields) {
    ABaitInteractable::Describe(fields);
    fields("m_lobsterNetManager", m_lobsterNetManager);
}

void FeedLobsterInteractable::InitNetUpgrade(LobsterNetManager& manager) {
    m_lobsterNetManager = manager;
    // Only the feeding zone takes its duration from the row, so this must run again after each
    // change of level.
    m_interactionZone.As<TimeInteractionZone>()->baseInteractionDuration =
        manager.lobsterNetUpgrade.DefaultInput().inputDuration;
}

Vec3 FeedLobsterInteractable::BaitLanding() const {
    return GetTransform().Position();
}

// Needs InitNetUpgrade to have run, since the manager is used without a check. With a capacity of
// 10 and 4 required, 10 / 4 = 2.5 is cut to 2 seeds for each net.
void FeedLobsterInteractable::OnBaitLanded() {
    const StructureUpgrade& row = m_lobsterNetManager->lobsterNetUpgrade;
    // Also the divisor for the time per seed below, hence the early return at zero.
    const int capacity = row.DefaultOutput().amount;
    if (capacity <= 0)
        return;
    // A net takes no more than its capacity, so a divisor below 1, or none, gives a full net.
    const int seeds = int(float(capacity) / std::max(row.DefaultInput().amountRequired, 1.0f));
    for (const Ref<LobsterNet>& net : m_lobsterNetManager->LobsterNets())
        net->FillNetSeeds(capacity, seeds, 1, row.DefaultOutput().conversionDuration / float(capacity));
}

void PickupLobsterInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields("m_lobsterNetManager", m_lobsterNetManager);
}

void PickupLobsterInteractable::InitNetUpgrade(LobsterNetManager& manager) {
    m_lobsterNetManager = manager;
}

Ref<LobsterNet> PickupLobsterInteractable::FirstNetWithCatch() const {
    if (!m_lobsterNetManager)
        return {};
    for (const Ref<LobsterNet>& net : m_lobsterNetManager->LobsterNets()) {
        if (net->AvailableLobsters() > 0)
            return net;
    }
    return {};
}

// Leaves out the standing-still test, which InteractPredicate adds on top.
bool PickupLobsterInteractable::EntityInteractPrediction(Entity& entity) {
    return !entity.Stack()->IsFull() && FirstNetWithCatch();
}

bool PickupLobsterInteractable::InteractPredicate(Entity& entity) {
    return !entity.movement()->IsMoving() && EntityInteractPrediction(entity);
}

void PickupLobsterInteractable::Interact(InteractData& data) {
    // Looks the net up again, because the catch may have changed since the predicate ran.
    if (const Ref<LobsterNet> net = FirstNetWithCatch())
        net->PickupOneLobsterInNet(*data.entity);
}

void LobsterNetManager::Describe(Fields& fields) {
    fields("m_lobsterNets", m_lobsterNets);
    fields.Required("m_feedLobsterInteractables", m_feedLobsterInteractables);
    fields.Required("m_pickupLobsterInteractables", m_pickupLobsterInteractables);
}

void LobsterNetManager::Build() {
    RaiseStation(GetTransform());
    BuildFromLoad();
}

void LobsterNetManager::Upgrade(uint64_t level) {
    // Has to come before InitLobsterInteractables, which reads this row for the storage shown and
    // the input duration.
    lobsterNetUpgrade = StructuresUpgrades::RowOf(GameAssets::current().structuresUpgrades->Net, level);
    InitLobsterInteractables();
    LevelDressing::Show(*this, level);
}

void LobsterNetManager::InitLobsterInteractables() {
    for (const Ref<LobsterNet>& net : m_lobsterNets)
        net->SetupUI(lobsterNetUpgrade.DefaultOutput().storage);
    m_feedLobsterInteractables->InitNetUpgrade(*this);
    m_pickupLobsterInteractables->InitNetUpgrade(*this);
}

} // namespace Zorvik
