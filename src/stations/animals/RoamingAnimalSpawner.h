#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Zorvik {

class AnimalInPaddockEM;
class Entity;
class PaddockManager;

/// Keeps a number of wild animals alive. One counts from its birth until its life in the paddock ends.
class RoamingAnimalSpawner : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Begin()); }

    /// As many as may be alive; then it keeps topping them up.
    virtual void SpawnStartingAnimals();
    virtual Routine SpawnAnimals();
    virtual void UpdateMaxAmountOfAnimalsAliveAtTheSameTime() {}
    virtual void SpawnOneRandomAnimal(bool forceRandomSpawn, bool isStartingSpawn);
    virtual Ref<Transform> GetAnimalSpawnPoint() const { return GetRandomSpawnPoint(); }
    Ref<Transform> GetRandomSpawnPoint() const;
    /// Makes one and counts it.
    Entity& CreateAnimal(Vec3 position);
    void CountLosses(int count);

    Ref<PaddockManager> m_linkedPaddockManager;
    std::vector<Ref<Transform>> m_spawnPoints;
    int m_maxAnimalsAliveAtTheSameTime = 5;

private:
    Routine Begin();

    std::vector<Ref<Entity>> m_possibleAnimals;
    float m_delayBeetweenTwoAnimalsSpawns = 10;
    /// Seconds since the last birth or death.
    float m_currentSpawnWaitedTime = 0;
    /// Roaming, carried or living in the paddock. Hatchlings are not its own and never count.
    int m_amountOfAnimalsAlive = 0;
};

/// Keeps as many alive as its paddock holds, and picks one of four points by the quarter of the world that the player
/// is in: +x +z, +x -z, -x +z, -x -z.
class QuadrantSpawner : public RoamingAnimalSpawner {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

protected:
    QuadrantSpawner(CurrencyType animal, std::string paddockKey)
        : m_animal(animal), m_paddockKey(std::move(paddockKey)) {}

    void OnCreate() override;
    void UpdateMaxAmountOfAnimalsAliveAtTheSameTime() override;
    /// By chance while the player is on a dividing line.
    Ref<Transform> GetRequiredSpawnPoint() const;
    uint64_t PaddockLevel() const;

private:
    CurrencyType m_animal;
    std::string m_paddockKey;
    /// The x and z of the dividing lines in the world; by default they cross at the spawner.
    std::optional<Vec2> m_spawnSeparationXandY;
};

/// Spawns birds that flee from the player, and that say so until their paddock is built.
class BirdSpawner : public QuadrantSpawner {
protected:
    using QuadrantSpawner::QuadrantSpawner;

    void SpawnOneRandomAnimal(bool forceRandomSpawn, bool isStartingSpawn) override;
    virtual Vec3 PlaceNear(Vec3 point) const = 0;
    virtual StaticEvent<>& OnChaseAllowed() const = 0;
};

/// Scatters hens in a circle round a point.
class ChickenSpawner final : public BirdSpawner {
public:
    ChickenSpawner() : BirdSpawner(CurrencyType::Chicken, "m_001_ChickenHouse") {}

protected:
    Vec3 PlaceNear(Vec3 point) const override;
    StaticEvent<>& OnChaseAllowed() const override;
};

/// Scatters ducks in a square round a point.
class DuckSpawner final : public BirdSpawner {
public:
    DuckSpawner() : BirdSpawner(CurrencyType::Duck, "m_002_duckhouse") {}

protected:
    Vec3 PlaceNear(Vec3 point) const override;
    StaticEvent<>& OnChaseAllowed() const override;
};

/// Its cows graze around the point where they appeared.
class CowSpawner final : public QuadrantSpawner {
public:
    CowSpawner() : QuadrantSpawner(CurrencyType::Cow, "m_001_CowHouse") {}
    void Describe(Fields& fields) override;

    static inline StaticEvent<AnimalInPaddockEM&> onNewCowSpawned;

protected:
    void SpawnOneRandomAnimal(bool forceRandomSpawn, bool isStartingSpawn) override;

private:
    /// Each is used once.
    std::vector<Ref<Transform>> m_startingSpawnTransforms;
};

} // namespace Zorvik
