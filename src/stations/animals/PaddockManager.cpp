/*
 * Runs one paddock: its level, its animals, the food in its feeder and the room for what it
 * produces. Init must come first, as it copies the level's row into the fields that the rest
 * reads. Animals then take a spot, reserve a meal, eat, produce and give the spot back through the
 * methods here. Stock events drive the hungry bubble, the heap of grain and the full marker. The
 * heap has its own list of seeds, apart from the stock, so that it can shrink slowly while a meal
 * that has already left the stock is eaten.
 */
#include "stations/animals/PaddockManager.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/Image.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/common/StationEffects.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractableManager.h"
#include "world/missions/MissionTarget.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"

#include <numeric>

namespace Zorvik {
namespace {

constexpr float kSpotRevealDuration = 0.66f;
constexpr float kFeederAimDelay = 1;
/// The heap of grain travels from this far below its holder's origin to as far above.
constexpr float kGrainTravel = 0.1f;
constexpr float kGrainFollowRate = 3;
constexpr float kGrainSinkDuration = 0.2f;
// Separate bits, so that needs can be combined: food and animal together make 3. The sum is also
// the index into m_wants.
constexpr uint32_t kLacksFood = 1;
constexpr uint32_t kLacksAnimal = 2;
constexpr uint32_t kLacksRoom = 4;

} // namespace

void AnimalEatSlots::Describe(Fields& fields) {
    fields("eatingSlots", eatingSlots);
}

void AnimalCurrencyProductionSlots::Describe(Fields& fields) {
    fields("currencyProductionSlots", currencyProductionSlots);
}

uint64_t BoughtPaddockLevel(std::string_view key) {
    const auto record = GameDatas::current().FindRecord(key);
    // A paddock without a record counts as level 0.
    return record ? record->CurrentLevel() : 0;
}

void PaddockManager::Describe(Fields& fields) {
    fields.Required("m_feederCurrencyStocker", m_feederCurrencyStocker);
    fields.Required("m_producedCurrencySlotManager", m_producedCurrencySlotManager);
    fields.Required("m_eatingSlotTransform", m_eatingSlotTransform);
    fields.Required("m_produceCurrencySlotTransform", m_produceCurrencySlotTransform);
    fields.Required("m_feederGrainsHolder", m_feederGrainsHolder);
    fields.Required("m_wheatFinalPos", m_wheatFinalPos);
    fields.Required("m_animalDestinationPoint", m_animalDestinationPoint);
    fields.Required("m_buildTarget", m_buildTarget);
    fields.Required("m_upgradesSpotVisuals", m_upgradesSpotVisuals);
    fields("m_upgradesParticles", m_upgradesParticles);
    fields("m_levelVisuals", m_levelVisuals);
    fields("m_notUnlockedNavMeshObstacle", m_notUnlockedNavMeshObstacle);
    fields.Required("m_gaugeRtv", m_gaugeRtv);
    fields.Required("m_amountFillAmount", m_amountFillAmount);
    fields.Required("m_uiBubble", m_uiBubble);
    fields.Required("m_slotManagerMaxRtv", m_slotManagerMaxRtv);
    fields("m_outputTarget", m_outputTarget);
    fields("m_feederTarget", m_feederTarget);
}

void PaddockManager::OnCreate() {
    m_feederCurrencyStocker->onCurrencyAdded.Add(this, &PaddockManager::OnFoodAdded);
    m_feederCurrencyStocker->onCurrencyRemoved.Add(this, &PaddockManager::OnFoodRemoved);
    m_producedCurrencySlotManager->onCurrencyAddedToSlot.Add(this, &PaddockManager::UpdateFullMarker);
    m_producedCurrencySlotManager->onCurrencyTakeFromSlot.Add(this, &PaddockManager::UpdateFullMarker);
    m_slotManagerMaxRtv->SetVisible(false, 0.0f);
}

void PaddockManager::OnEnable() {
    SetRegistered(true);
    Tween::DelayedCall(this, kFeederAimDelay, [this] {
        m_feederCurrencyStocker->SetCurrencyFinalPos(m_wheatFinalPos);
    }).SetRealTime();
}

void PaddockManager::OnStart() {
    m_gaugeRtv->SetVisible(false, 0.0f);
    m_amountFillAmount->fillAmount = 0;
    // Shown until OnFoodAdded finds enough for one meal.
    m_uiBubble->SetVisible(true);
}

void PaddockManager::SetRegistered(bool isRegistered) {
    const Ref<InteractableManager> registry = InteractableManager::Instance();
    // Before the first Init the row is empty, so enabling the object registers nothing; Init does
    // it at its end. A repeated state is ignored too, so the registry hears of changes only.
    if (!registry || isRegistered == m_isRegistered || structureUpgrade.inputList.empty())
        return;
    m_isRegistered = isRegistered;
    registry->SetAvailable(*this, isRegistered);
}

Ref<SceneObject> PaddockManager::GetBuildTarget() {
    return m_buildTarget->GetObject();
}

void PaddockManager::Check(ContentCheck& check) {
    for (const Ref<StructuresUpgrades>& table : Content::Get().LoadAll<StructuresUpgrades>()) {
        const StructuresUpgrades::Levels& levels = LevelsIn(*table);
        for (size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].outputList.empty())
                continue;
            const int queues = levels[i].DefaultOutput().queueCount;
            const size_t eating = m_eatingSlotTransform.eatingSlots.size();
            const size_t producing = m_produceCurrencySlotTransform.currencyProductionSlots.size();
            // Init fetches a spot of both kinds for every animal at work, so the shorter list sets
            // the limit. Four animals with 5 spots to eat and 3 to produce are an error.
            if (size_t(queues) > std::min(eating, producing))
                check.Error(fmt::format("level {} works {} animals at once, but the paddock has {} spots to eat and {} "
                                        "to produce",
                                        i + 1, queues, eating, producing));
        }
    }
}

const StructuresUpgrades::Levels& PaddockManager::GetStructureUpgrades() const {
    return LevelsIn(*GameAssets::current().structuresUpgrades);
}

void PaddockManager::ReservePlot(Transform& holder) const {
    // Under another parent, the obstacle can block the plot even while the paddock itself is
    // switched off. Init turns it off.
    if (m_notUnlockedNavMeshObstacle)
        m_notUnlockedNavMeshObstacle->GetTransform().SetParent(holder);
}

void PaddockManager::Init(int levelToInit) {
    if (m_notUnlockedNavMeshObstacle)
        m_notUnlockedNavMeshObstacle->SetActive(false);
    // Withdrawn while the old row is still in place and registered again under the new one, so
    // that the registry never holds the paddock while its row is changing.
    SetRegistered(false);
    structureUpgrade = StructuresUpgrades::RowOf(GetStructureUpgrades(), levelToInit);
    // The order of the inputs matters: the food comes first, the animal second.
    m_animalFoodCurrencyType = structureUpgrade.inputList.at(0);
    m_animalType = structureUpgrade.inputList.at(1);
    m_baseMaxAmountOfAnimalAuthorized = structureUpgrade.inputSettings.At(m_animalType).storage;

    const StructureUpgrade::StructureOutputSettings& life = structureUpgrade.DefaultOutput();
    // One conversion is split between eating and producing. With 10 seconds and a share of 0.3, an
    // animal eats for 7 and produces for 3.
    const float productionShare = GameConfig::current().game.paddockCurrencyProductionDurationRatio;
    m_amountOfCurrencyProduceBeforeDying = life.amount;
    m_eatDuration = life.conversionDuration * (1 - productionShare);
    m_currencyProductionDuration = life.conversionDuration * productionShare;
    SetUpFeeder();

    // Only these first spots enter the tables, so a spot beyond the level's queue count is not
    // handed out by it.
    for (int i = 0; i < life.queueCount; ++i) {
        m_eatingSlotAvailabilityDictionary.Add(m_eatingSlotTransform.eatingSlots.at(i), true);
        m_resourceProductionSlotAvailabilityDictionary.Add(m_produceCurrencySlotTransform.currencyProductionSlots.at(i),
                                                           true);
    }
    ShowLevel(levelToInit);
    // On an inactive object this does nothing, and OnEnable registers it later.
    SetRegistered(IsActiveAndEnabled());
}

void PaddockManager::SetUpFeeder() {
    const StructureUpgrade::StructureInputSettings& food = structureUpgrade.DefaultInput();
    // A requirement below one means that a bag feeds several animals. At 0.25, a bag becomes 4
    // seeds, a meal takes 1, and storage for 5 bags holds 20 seeds. At 2, a bag is a single seed
    // and a meal takes 2. The requirement must be above zero, as it is a divisor.
    m_amountOfSeedsGivenPerBag = int(std::ceil(1 / food.amountRequired));
    m_foodRequiredPerAnimal = int(std::max(food.amountRequired, 1.0f));
    m_feederCurrencyStocker->Setup({{m_animalFoodCurrencyType, m_amountOfSeedsGivenPerBag}}, m_wheatFinalPos,
                                   food.storage * m_amountOfSeedsGivenPerBag, food.inputDuration);
}

void PaddockManager::ShowLevel(int level) const {
    const int count = int(m_levelVisuals.size());
    // Levels past the last visual keep showing the last: with 3 visuals, level 5 shows the third.
    // Level 0 shows none.
    for (int i = 0; i < count; ++i)
        m_levelVisuals[i]->SetActive(i + 1 == std::min(level, count));
}

// Puts the spots in place without animation, where Upgrade reveals the new ones with a flourish.
void PaddockManager::InitUpgradeLevel(uint64_t level) {
    Init(int(level));
    for (int i = 0; i < structureUpgrade.DefaultOutput().queueCount; ++i)
        m_upgradesSpotVisuals.at(i)->SetObjectActive(true);
}

void PaddockManager::Upgrade(uint64_t level) {
    Init(int(level));
    // Read before the loop, because RevealSpot shrinks a spot to nothing. The first spot's size
    // serves for all of them.
    const Vec3 scale = m_upgradesSpotVisuals.at(0)->LocalScale();
    for (int i = 0; i < structureUpgrade.DefaultOutput().queueCount; ++i) {
        // Spots from earlier levels are already active and are not revealed again.
        if (!m_upgradesSpotVisuals.at(i)->GetObject().IsActive())
            RevealSpot(m_upgradesSpotVisuals[i], scale);
    }
}

void PaddockManager::RevealSpot(const Ref<Transform>& visual, Vec3 scale) {
    const auto celebrate = [this, visual] { PlayAllAt(m_upgradesParticles, visual->Position() + kUp); };
    // Shrunk before it is switched on, so that it never appears at full size ahead of the tween.
    visual->SetLocalScale(0.0f);
    visual->SetObjectActive(true);
    Tween::Scale(visual, scale, kSpotRevealDuration).OnComplete({this, celebrate});
}

void PaddockManager::AddEntityToPaddock(Entity& entity) {
    // Adding the same animal twice neither counts it twice nor fires the event again.
    if (Keeps(entity))
        return;
    m_currentlyInPaddockEntities.push_back(entity);
    onEntityAddedToPaddock(entity);
}

void PaddockManager::RemoveEntityFromPaddock(Entity& entity) {
    // The event fires only for an animal that was listed.
    if (RemoveFirst(m_currentlyInPaddockEntities, &entity))
        onEntityRemovedFromPaddock(entity);
}

void PaddockManager::HandNumbersTo(AnimalInPaddockEM& animal) const {
    animal.SetAmountOfCurrencyToProduceBeforeDiying(m_amountOfCurrencyProduceBeforeDying);
    animal.SetTimeToEat(m_eatDuration);
    animal.SetTimeToProduceCurrency(m_currencyProductionDuration);
    animal.SetAmountOfCurrencyToProduceEverytime(m_amountOfCurrencyProduceEverytime);
}

Ref<Transform> PaddockManager::TakeFreeSpot(Spots& spots) {
    for (auto& [spot, isFree] : spots) {
        // The exchange marks the spot as taken and returns what it was before: true means that it
        // was free and is now the caller's, while false on a taken spot changes nothing. The
        // caller has to give it back through SetTransformAvailable. With no spot free, the result
        // is empty.
        if (std::exchange(isFree, false))
            return spot;
    }
    return {};
}

Ref<Transform> PaddockManager::GetAvailableEatingSlot() {
    return TakeFreeSpot(m_eatingSlotAvailabilityDictionary);
}

Ref<Transform> PaddockManager::GetAvailableResourceProductionSlot() {
    return TakeFreeSpot(m_resourceProductionSlotAvailabilityDictionary);
}

void PaddockManager::SetTransformAvailable(const Ref<Transform>& spot, bool availability) {
    // Callers need not say which kind of spot they return: both tables are searched, eating first.
    // A spot in neither is ignored.
    bool* isFree = m_eatingSlotAvailabilityDictionary.Find(spot);
    if (!isFree)
        isFree = m_resourceProductionSlotAvailabilityDictionary.Find(spot);
    if (isFree)
        *isFree = availability;
}

Ref<SceneObject> PaddockManager::GetLinkedResourceProductionSlot(const Ref<Transform>& resourceProductionSlot) const {
    // The visuals share their order with the production spots, so one index serves both. The spot
    // must be in the list, as a failed search gives no usable index.
    const int index = IndexOf(m_produceCurrencySlotTransform.currencyProductionSlots, resourceProductionSlot);
    return m_upgradesSpotVisuals.at(index)->GetObject();
}

int PaddockManager::AvailableSeedsAmount() const {
    return int(m_feederCurrencyStocker->StockedCurrencies().size());
}

bool PaddockManager::ReserveOneAnimalFoodCurrency() {
    // All or nothing: with 1 seed in stock and a meal of 2, none is taken.
    if (AvailableSeedsAmount() < m_foodRequiredPerAnimal)
        return false;
    m_feederCurrencyStocker->RemoveFromStock(m_animalFoodCurrencyType, m_foodRequiredPerAnimal);
    return true;
}

void PaddockManager::OnFoodAdded(CurrencyType) {
    if (AvailableSeedsAmount() >= m_foodRequiredPerAnimal)
        m_uiBubble->SetVisible(false);
    // In this list 1 is a whole seed, a fraction is one being eaten, and 0 is an entry free for
    // reuse. Entries are refilled in place rather than erased, since running tweens address them
    // by index.
    const int free = IndexOf(m_currentSeedAmountList, 0.0f);
    if (free >= 0)
        m_currentSeedAmountList[free] = 1;
    else
        m_currentSeedAmountList.push_back(1);
    // One routine serves for all seeds and ends when the heap is gone, so only food that arrives
    // after that starts another.
    if (!m_grainDisplay.IsRunning())
        m_grainDisplay = StartRoutine(DisplayGrain());
}

void PaddockManager::OnFoodRemoved(CurrencyType) {
    if (AvailableSeedsAmount() < m_foodRequiredPerAnimal)
        m_uiBubble->SetVisible(true);
}

float PaddockManager::CurrentAmountOfSeedsDisplayed() const {
    return std::accumulate(m_currentSeedAmountList.begin(), m_currentSeedAmountList.end(), 0.0f);
}

void PaddockManager::ReduceSeedAmount() {
    int wanted = m_foodRequiredPerAnimal;
    for (size_t i = 0; i < m_currentSeedAmountList.size() && wanted > 0; ++i) {
        // The exact comparison holds because a whole seed is stored as 1 and nothing else. If
        // fewer whole seeds are left than a meal needs, only those are eaten away.
        if (m_currentSeedAmountList[i] != 1)
            continue;
        --wanted;
        // No longer whole from this moment, so that a second animal in the same frame takes another.
        const float bitten = std::nextafter(1.0f, 0.0f);
        m_currentSeedAmountList[i] = bitten;
        // The heap sinks for as long as the animal eats. The callback keeps the index, not a
        // pointer, as a seed added meanwhile may move the list in memory.
        Tween::Value(this, bitten, 0.0f, m_eatDuration, [this, i](float left) {
            m_currentSeedAmountList[i] = left;
        }).SetEase(Ease::Linear);
    }
}

Routine PaddockManager::DisplayGrain() {
    m_grainTargetLocalPos = m_feederGrainsHolder->LocalPosition();
    m_grainHiddenPos = {m_grainTargetLocalPos.x, -kGrainTravel, m_grainTargetLocalPos.z};
    m_grainVisiblePos = {m_grainTargetLocalPos.x, kGrainTravel, m_grainTargetLocalPos.z};
    m_gaugeRtv->SetVisible(true);
    // The sinking tween of the previous run would pull the holder down while the loop raises it.
    m_grainTween.Kill();

    while (CurrentAmountOfSeedsDisplayed() > 0) {
        const float fill = CurrentAmountOfSeedsDisplayed() / float(m_feederCurrencyStocker->MaxStockAmount());
        // Seeds being eaten still count after leaving the stock, so a refilled feeder can pass 1:
        // 20 in stock and half a seed in a beak, out of 20, give 1.025.
        m_amountFillAmount->fillAmount = Clamp01(fill);
        m_grainTargetLocalPos = Lerp(m_grainHiddenPos, m_grainVisiblePos, fill);
        // Each frame closes a part of the remaining gap, 6% for a frame of 0.02 seconds, so the
        // heap glides after sudden deliveries.
        m_feederGrainsHolder->SetLocalPosition(
            Lerp(m_feederGrainsHolder->LocalPosition(), m_grainTargetLocalPos, Time::Delta() * kGrainFollowRate));
        co_await NextFrame();
    }

    m_gaugeRtv->SetVisible(false);
    m_grainTween = Tween::LocalMove(m_feederGrainsHolder, m_grainHiddenPos, kGrainSinkDuration).SetEase(Ease::Linear);
}

bool PaddockManager::HasRoomForProduce() const {
    return m_producedCurrencySlotManager->HasEmptySlot();
}

void PaddockManager::AddCurrencyToProducedCurrencySlotManager(Vec3 outputCurrencySpawnPos) {
    // Without an empty slot no item is made, and the produce is lost. HasRoomForProduce lets a
    // caller ask first.
    if (HasRoomForProduce())
        m_producedCurrencySlotManager->FillEmptySlot(
            SpawnItem(structureUpgrade.outputList.at(0), outputCurrencySpawnPos));
}

void PaddockManager::UpdateFullMarker(CurrencyType) {
    // Bound to both adding and taking, so the marker is worked out afresh from the slots and the
    // currency does not matter.
    m_slotManagerMaxRtv->SetVisible(!HasRoomForProduce());
}

void PaddockManager::ShowWhatIsLacking() {
    // Before Init there are no currencies to ask for.
    if (structureUpgrade.inputList.empty())
        return;
    bool isAnyFed = false;
    bool isAnyHungry = false;
    for (const Ref<Entity>& animal : m_currentlyInPaddockEntities) {
        const Ref<AnimalInPaddockEM> life = animal ? animal->AnimalInPaddockBehavior() : nullptr;
        (life && life->HasMeal() ? isAnyFed : isAnyHungry) = true;
    }
    const bool lacksFood = AvailableSeedsAmount() < m_foodRequiredPerAnimal;
    const bool hasRoom = AnimalCount() < m_baseMaxAmountOfAnimalAuthorized;
    const bool isFeederFull = m_feederCurrencyStocker->GetAmountOfCurrencyInStock(m_animalFoodCurrencyType) >=
                              m_feederCurrencyStocker->MaxStockAmount();

    uint32_t outputLacks = 0;
    // The output asks for something only when nothing is on its way: no animal has a meal and no
    // produce lies ready. An empty paddock with an empty feeder gives 1 | 2 = 3.
    if (!isAnyFed && m_producedCurrencySlotManager->IsEmpty())
        outputLacks = (lacksFood ? kLacksFood : 0) | (AnimalCount() == 0 ? kLacksAnimal : 0);
    // With no room for another animal, those that have eaten go on only once what they made is taken away.
    uint32_t feederLacks = 0;
    // A full feeder and no hungry animal mean that more food would not help. A missing animal is
    // asked for first, and room for produce only when the paddock is full.
    if (isFeederFull && !isAnyHungry)
        feederLacks = hasRoom ? kLacksAnimal : !HasRoomForProduce() ? kLacksRoom : 0;

    const auto show = [this](const Ref<MissionTarget>& target, uint32_t lacks, uint32_t& shown) {
        // The exchange stores the new need and returns the old one, so an unchanged need ends here
        // and the target is not told again.
        if (!target || lacks == std::exchange(shown, lacks))
            return;
        if (lacks == 0)
            return target->SetCurrencyNeed(nullptr);
        // One of each is enough to set it going; the animals come first, as a pen is stocked. Each table is made
        // once, as a pen at work swings between them all day.
        SharedCosts& wanted = m_wants.at(lacks);
        // The reference points into the cache, so a table made here is found by the next call with
        // the same needs.
        if (!wanted) {
            wanted = std::make_shared<CurrencyTable>();
            if (lacks & kLacksAnimal)
                (*wanted)[m_animalType] = 1;
            if (lacks & kLacksFood)
                (*wanted)[m_animalFoodCurrencyType] = 1;
            if (lacks & kLacksRoom)
                (*wanted)[structureUpgrade.outputList.at(0)] = 1;
        }
        target->SetCurrencyNeed(wanted);
    };
    show(m_outputTarget, outputLacks, m_outputLacks);
    show(m_feederTarget, feederLacks, m_feederLacks);
}

int PaddockManager::GetRequiredInputCurrencyAmount(CurrencyType type) const {
    // Rounded to whole bags, so 0.25 gives 0, whereas m_foodRequiredPerAnimal counts seeds and is
    // at least 1.
    return RoundToInt(structureUpgrade.inputSettings.ValueOr(type).amountRequired);
}

int PaddockManager::GetSingleOutputCurrencyAmount(CurrencyType type) const {
    return structureUpgrade.outputSettings.ValueOr(type).amount;
}

} // namespace Zorvik
