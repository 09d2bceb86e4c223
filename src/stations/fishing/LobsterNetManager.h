#pragma once

#include "core/economy/StructureInterfaces.h"
#include "core/economy/StructuresUpgrades.h"
#include "stations/fishing/Seaside.h"

namespace Zorvik {

class LobsterNet;
class LobsterNetManager;

/// Where one bag baits every net.
class FeedLobsterInteractable : public ABaitInteractable {
public:
    void Describe(Fields& fields) override;

    void InitNetUpgrade(LobsterNetManager& manager);

protected:
    Vec3 BaitLanding() const override;
    void OnBaitLanded() override;

private:
    Ref<LobsterNetManager> m_lobsterNetManager;
};

/// Gives an actor who stands still one lobster a cycle, from the first net that has any.
class PickupLobsterInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void InitNetUpgrade(LobsterNetManager& manager);

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override { Init(); }

private:
    Ref<LobsterNet> FirstNetWithCatch() const;

    Ref<LobsterNetManager> m_lobsterNetManager;
};

/// A row of nets at sea, with their two zones on the shore.
class LobsterNetManager : public Component, public IBuildableStructure, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;

    void Build() override;
    void BuildFromLoad() override { Upgrade(1); }
    Ref<SceneObject> GetBuildTarget() override { return GetObject(); }
    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override { Upgrade(level); }
    Ref<SceneObject> GetObjectToUpgrade(uint64_t) override { return GetObject(); }
    std::optional<size_t> LevelCount(const StructuresUpgrades& tables) const override { return tables.Net.size(); }

    void InitLobsterInteractables();
    const std::vector<Ref<LobsterNet>>& LobsterNets() const { return m_lobsterNets; }

    /// A net holds up to the output's `amount` of seeds, and takes its `conversionDuration` to use them all. A bag
    /// gives that amount divided by the input's `amountRequired`.
    StructureUpgrade lobsterNetUpgrade;

private:
    std::vector<Ref<LobsterNet>> m_lobsterNets;
    Ref<FeedLobsterInteractable> m_feedLobsterInteractables;
    Ref<PickupLobsterInteractable> m_pickupLobsterInteractables;
};

} // namespace Zorvik
