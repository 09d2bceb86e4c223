/*
 * Takes animals into the three kinds of paddock and picks the upgrade table for each kind. Birds
 * start their life in the paddock as soon as they are added, while a cow is first sent walking to
 * the destination point and starts on arrival. Cows are tied to the paddock beforehand, either
 * when they spawn or when the paddock is created.
 */
#include "stations/animals/Paddocks.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/scene/World.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/ChasingRoamingAnimalEM.h"
#include "stations/animals/RoamingAnimalSpawner.h"
#include "world/map/Map.h"
#include "world/missions/MissionManager.h"
#include "world/movement/AIMovementEM.h"

namespace Zorvik {
namespace {

constexpr float kCowReachDistance = 0.5f;

} // namespace

// Build and BuildFromLoad both come through here, so a loaded game allows the chase again. The
// flag is set before the event, so listeners already find the chase allowed.
void BirdPaddockManager::Init(int levelToInit) {
    Map::Current()->playerEntity->ChasingAnimal()->AllowedToChaseRoamingAnimals = true;
    AnnounceChase();
    PaddockManager::Init(levelToInit);
}

void BirdPaddockManager::AddEntityToPaddock(Entity& entity) {
    if (Keeps(entity))
        return;
    PaddockManager::AddEntityToPaddock(entity);
    // The numbers go in before Activate, so the life starts with this level's durations and
    // amounts.
    HandNumbersTo(*entity.AnimalInPaddockBehavior());
    entity.AnimalInPaddockBehavior()->Activate(this);
}

const StructuresUpgrades::Levels& ChickenPaddockManager::LevelsIn(const StructuresUpgrades& tables) const {
    return tables.ChickenRanch;
}

const StructuresUpgrades::Levels& DuckPaddockManager::LevelsIn(const StructuresUpgrades& tables) const {
    return tables.DuckRanch;
}

const StructuresUpgrades::Levels& CowPaddockManager::LevelsIn(const StructuresUpgrades& tables) const {
    return tables.CowRanch;
}

void CowPaddockManager::Describe(Fields& fields) {
    PaddockManager::Describe(fields);
    fields("m_entryNavMeshObstacle", m_entryNavMeshObstacle);
    fields("m_gateAnimator", m_gateAnimator);
}

void CowPaddockManager::OnCreate() {
    CowSpawner::onNewCowSpawned.Add(this, &CowPaddockManager::SetNewCowPaddockOnSpawn);
    // The herd is usually out long before the paddock is built.
    for (const Ref<CowInPaddockEM>& cow : World::Get().FindAll<CowInPaddockEM>(Inactive::Skip)) {
        if (!cow->LinkedPaddock())
            SetNewCowPaddockOnSpawn(*cow);
    }
    PaddockManager::OnCreate();
}

void CowPaddockManager::SetNewCowPaddockOnSpawn(AnimalInPaddockEM& cow) {
    cow.SetLinkedPaddock(this);
}

void CowPaddockManager::AddEntityToPaddock(Entity& entity) {
    if (Keeps(entity))
        return;
    PaddockManager::AddEntityToPaddock(entity);
    // The cow is booked as spent when it is taken in, not when it arrives. The Keeps test above
    // stops a second call from booking it twice.
    MissionManager::onCurrencySpent.Invoke(CurrencyContext(CurrencyType::Cow, 1));
    ++GameDatas::current().totalCurrenciesSpent.At(CurrencyType::Cow);

    const Ref<AnimalInPaddockEM> cow = entity.AnimalInPaddockBehavior();
    const Ref<AIMovementEM> mover = entity.movement().As<AIMovementEM>();
    // The flag handed to the callback is ignored: however the walk ends, the count must drop
    // again, or the gate would stay open.
    const auto settle = [this, cow, mover](bool) {
        CountEntering(-1);
        mover->ResetSpeedAndAcceleration();
        cow->Activate(this);
    };
    HandNumbersTo(*cow);
    // Counting comes before the walk is ordered, so the obstacles are already off and a callback
    // that ran at once would still bring the count from 1 to 0.
    CountEntering(1);
    mover->SetDestination(AnimalDestinationPoint()->Position(), kCowReachDistance, {this, settle});
}

// A count rather than a flag, because several cows may walk in together: with two on their way,
// the first arrival leaves 1 and the gate stays open until the second.
void CowPaddockManager::CountEntering(int change) {
    m_enteringCount += change;
    for (const Ref<NavigationObstacle>& obstacle : m_entryNavMeshObstacle)
        obstacle->SetEnabled(!isNewCowEntering());
    if (m_gateAnimator)
        m_gateAnimator->SetBool("IsOpen", isNewCowEntering());
}

} // namespace Zorvik
