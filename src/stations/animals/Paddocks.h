#pragma once

#include "stations/animals/PaddockManager.h"

namespace Zorvik {

class Animator;
class NavigationObstacle;

/// A paddock whose animals are chased and carried in. Building it lets the player chase.
class BirdPaddockManager : public PaddockManager {
public:
    void Init(int levelToInit) override;
    /// The bird starts its life at once.
    void AddEntityToPaddock(Entity& entity) override;

protected:
    virtual void AnnounceChase() const = 0;
};

/// The coop, for eggs.
class ChickenPaddockManager final : public BirdPaddockManager {
public:
    bool CanCreateNewEgg() const { return HasRoomForProduce(); }

    static inline StaticEvent<> onAllowToChaseChickens;

protected:
    const StructuresUpgrades::Levels& LevelsIn(const StructuresUpgrades& tables) const override;
    void AnnounceChase() const override { onAllowToChaseChickens(); }
};

/// The duck house, for pâté.
class DuckPaddockManager final : public BirdPaddockManager {
public:
    bool CanCreateNewDuckPate() const { return HasRoomForProduce(); }

    static inline StaticEvent<> onAllowToChaseDucks;

protected:
    const StructuresUpgrades::Levels& LevelsIn(const StructuresUpgrades& tables) const override;
    void AnnounceChase() const override { onAllowToChaseDucks(); }
};

/// Its cows walk in through a gate, which is open only while one does.
class CowPaddockManager final : public PaddockManager {
public:
    void Describe(Fields& fields) override;

    /// The cow starts its life when it has walked in.
    void AddEntityToPaddock(Entity& entity) override;
    void SetNewCowPaddockOnSpawn(AnimalInPaddockEM& cow);
    bool CanCreateNewMilk() const { return HasRoomForProduce(); }
    bool isNewCowEntering() const { return m_enteringCount > 0; }

protected:
    void OnCreate() override;
    const StructuresUpgrades::Levels& LevelsIn(const StructuresUpgrades& tables) const override;

private:
    void CountEntering(int change);

    std::vector<Ref<NavigationObstacle>> m_entryNavMeshObstacle;
    /// Swung by its bool IsOpen.
    Ref<Animator> m_gateAnimator;
    int m_enteringCount = 0;
};

} // namespace Zorvik
