/*
 * Keeps wild animals alive around the paddocks. After a short delay a spawner reads its limit,
 * fills up to it at once, and then runs an endless routine that adds one animal per waiting period
 * while there is room. Births raise the alive count, and lives ended in the paddock or birds lost
 * from the carried currency lower it. The quadrant spawners take their limit from the paddock's
 * level and choose a point by where the player stands; the bird and cow spawners add the scatter
 * and the data that the behaviour trees need.
 */
#include "stations/animals/RoamingAnimalSpawner.h"

#include "characters/trees/BehaviourTreeRunner.h"
#include "core/save/GameDatas.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/CatchBehaviorEM.h"
#include "stations/animals/Paddocks.h"
#include "world/map/Map.h"
#include "world/visuals/VisualEM.h"

namespace Zorvik {
namespace {

/// Leaves the unlockers time to restore the paddock.
constexpr float kStartDelay = 0.1f;
constexpr size_t kQuadrantCount = 4;
constexpr float kChickenSpread = 2;
constexpr float kDuckSpread = 1;
constexpr float kCowSpread = 1.33f;

Datas& BlackboardOf(const Entity& animal) {
    return animal.GetComponent<BehaviourTreeRunner>()->tree()->datas();
}

} // namespace

void RoamingAnimalSpawner::Describe(Fields& fields) {
    fields.Required("m_linkedPaddockManager", m_linkedPaddockManager);
    fields.Required("m_possibleAnimals", m_possibleAnimals);
    fields.Required("m_spawnPoints", m_spawnPoints);
    fields("m_delayBeetweenTwoAnimalsSpawns", m_delayBeetweenTwoAnimalsSpawns);
    fields("m_maxAnimalsAliveAtTheSameTime", m_maxAnimalsAliveAtTheSameTime);
}

void RoamingAnimalSpawner::OnCreate() {
    // A hatchling was never one of ours: counting its end would let the wild ones outgrow the paddock.
    m_linkedPaddockManager->onEntityRemovedFromPaddock.Add(this, [this](Entity& animal) {
        const Ref<AnimalInPaddockEM> life = animal.AnimalInPaddockBehavior();
        if (!life || !life->IsHatchling())
            CountLosses(1);
    });
    m_linkedPaddockManager->ReservePlot(GetTransform());
}

// The limit is read after the delay and before the first spawns, since the starting number comes
// straight from it.
Routine RoamingAnimalSpawner::Begin() {
    co_await Seconds(kStartDelay);
    UpdateMaxAmountOfAnimalsAliveAtTheSameTime();
    SpawnStartingAnimals();
}

void RoamingAnimalSpawner::SpawnStartingAnimals() {
    for (int i = 0; i < m_maxAnimalsAliveAtTheSameTime; ++i)
        SpawnOneRandomAnimal(true, true);
    StartRoutine(SpawnAnimals());
}

// The inner loop yields at least one frame even with a delay of 0, so the outer loop cannot spin
// without end. The limit is read again each round, so a paddock upgrade takes effect at the next
// birth.
Routine RoamingAnimalSpawner::SpawnAnimals() {
    while (true) {
        do {
            m_currentSpawnWaitedTime += Time::Delta();
            co_await NextFrame();
        } while (m_currentSpawnWaitedTime < m_delayBeetweenTwoAnimalsSpawns);
        UpdateMaxAmountOfAnimalsAliveAtTheSameTime();
        if (m_amountOfAnimalsAlive < m_maxAnimalsAliveAtTheSameTime)
            SpawnOneRandomAnimal(false, false);
        m_currentSpawnWaitedTime = 0;
    }
}

void RoamingAnimalSpawner::SpawnOneRandomAnimal(bool, bool) {
    CreateAnimal(GetAnimalSpawnPoint()->Position());
}

Ref<Transform> RoamingAnimalSpawner::GetRandomSpawnPoint() const {
    return Random::Pick(m_spawnPoints);
}

// The newborn becomes a child of the spawner. Spawning through here keeps the alive count true, so
// overrides should not instantiate by themselves.
Entity& RoamingAnimalSpawner::CreateAnimal(Vec3 position) {
    ++m_amountOfAnimalsAlive;
    return *Instantiate(Random::Pick(m_possibleAnimals), position, {}, GetTransform());
}

// A loss restarts the wait: with a delay of 10 seconds and 7 already waited, the replacement comes
// about 10 seconds after the loss, not 3.
void RoamingAnimalSpawner::CountLosses(int count) {
    m_currentSpawnWaitedTime = 0;
    m_amountOfAnimalsAlive -= count;
}

void QuadrantSpawner::Describe(Fields& fields) {
    RoamingAnimalSpawner::Describe(fields);
    fields("m_paddockKey", m_paddockKey);
    fields("m_spawnSeparationXandY", m_spawnSeparationXandY);
}

// GetRequiredSpawnPoint computes indices 0 to 3, and at() would fail on a shorter list.
void QuadrantSpawner::Check(ContentCheck& check) {
    if (m_spawnPoints.size() != kQuadrantCount)
        check.Error("a spawner needs four spawn points");
}

void QuadrantSpawner::OnCreate() {
    RoamingAnimalSpawner::OnCreate();
    // A bird that goes in the bin never reaches the paddock, and would otherwise count as alive for ever.
    GameDatas::onCurrencyRemoved.Add(this, [this](CurrencyType type, uint64_t amount, CurrencyRemoveMode mode) {
        if (type == m_animal && mode == CurrencyRemoveMode::Lost)
            CountLosses(int(amount));
    });
}

uint64_t QuadrantSpawner::PaddockLevel() const {
    return BoughtPaddockLevel(m_paddockKey);
}

// An unbuilt paddock has level 0 but uses the row of level 1, so there are animals to be found
// before it is bought. The limit is the storage of this animal among that row's inputs.
void QuadrantSpawner::UpdateMaxAmountOfAnimalsAliveAtTheSameTime() {
    const StructureUpgrade& row = StructuresUpgrades::RowOf(m_linkedPaddockManager->GetStructureUpgrades(),
                                                            std::max<uint64_t>(PaddockLevel(), 1));
    m_maxAnimalsAliveAtTheSameTime = row.inputSettings.At(m_animal).storage;
}

// The y of the dividing lines holds a world z. With lines at 0 and 0, a player at x 5, z -3 gets 0
// + 1, the second point, and one at x -5, z 3 gets 2 + 0, the third.
Ref<Transform> QuadrantSpawner::GetRequiredSpawnPoint() const {
    const Vec3 here = GetTransform().Position();
    const Vec2 lines = m_spawnSeparationXandY.value_or(Vec2(here.x, here.z));
    const Vec3 player = Map::Current()->playerEntity->GetTransform().Position();
    if (player.x == lines.x || player.z == lines.y)
        return GetRandomSpawnPoint();
    return m_spawnPoints.at((player.x > lines.x ? 0 : 2) + (player.z > lines.y ? 0 : 1));
}

void BirdSpawner::SpawnOneRandomAnimal(bool forceRandomSpawn, bool isStartingSpawn) {
    // Starting birds are spread over all the points by chance; later ones follow the player's
    // quarter.
    const Ref<Transform> point = forceRandomSpawn ? GetRandomSpawnPoint() : GetRequiredSpawnPoint();
    const Entity& bird = CreateAnimal(PlaceNear(point->Position()));
    if (const Ref<CatchBehaviorEM>& catching = bird.CatchBehavior()) {
        if (isStartingSpawn && PaddockLevel() == 0)
            OnChaseAllowed().Add(catching.Get(), &CatchBehaviorEM::RemoveNotAllowedToChaseWorldMessage);
        else
            catching->RemoveNotAllowedToChaseWorldMessage();
    }
    // The tree finds these by name, so the keys must match those its nodes use. A bird needs a
    // BehaviourTreeRunner and an AnimatedVisual as its current visual.
    Datas& blackboard = BlackboardOf(bird);
    blackboard.Store<DataTransform>("player", Map::Current()->playerEntity->GetTransform());
    blackboard.Store<DataAnimator>("animator", bird.Visual()->CurrentVisual().As<AnimatedVisual>()->animator());
}

// Flatten covers the point as well as the offset here, while the cow spawner flattens just the
// offset.
Vec3 ChickenSpawner::PlaceNear(Vec3 point) const {
    return Flatten(point + Random::OnUnitSphere() * kChickenSpread);
}

StaticEvent<>& ChickenSpawner::OnChaseAllowed() const {
    return ChickenPaddockManager::onAllowToChaseChickens;
}

// Each axis is drawn on its own from -1 to 1, so a duck in a corner can be about 1.41 away. The
// point's height is kept.
Vec3 DuckSpawner::PlaceNear(Vec3 point) const {
    return point + Vec3{Random::Range(-kDuckSpread, kDuckSpread), 0, Random::Range(-kDuckSpread, kDuckSpread)};
}

StaticEvent<>& DuckSpawner::OnChaseAllowed() const {
    return DuckPaddockManager::onAllowToChaseDucks;
}

void CowSpawner::Describe(Fields& fields) {
    QuadrantSpawner::Describe(fields);
    fields("m_startingSpawnTransforms", m_startingSpawnTransforms);
}

// Starting points are used up first: with three of them and a limit of five, the first three cows
// take one each and the last two fall back to the player's quarter.
void CowSpawner::SpawnOneRandomAnimal(bool, bool isStartingSpawn) {
    const bool usesStartingPoint = isStartingSpawn && !m_startingSpawnTransforms.empty();
    const Ref<Transform> point = usesStartingPoint ? Random::Pick(m_startingSpawnTransforms) : GetRequiredSpawnPoint();
    if (usesStartingPoint)
        RemoveFirst(m_startingSpawnTransforms, point);
    const Entity& cow = CreateAnimal(point->Position() + Flatten(Random::OnUnitSphere() * kCowSpread));
    // The tree gets the point itself, not the scattered position. It is stored before the event,
    // so a paddock that links the cow finds it fully set up.
    BlackboardOf(cow).Store<DataTransform>("transform", point);
    onNewCowSpawned(*cow.AnimalInPaddockBehavior());
}

} // namespace Zorvik
