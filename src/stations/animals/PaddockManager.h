#pragma once

#include "core/economy/CurrencyTable.h"
#include "core/economy/StructureInterfaces.h"
#include "core/economy/StructuresUpgrades.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class AnimalInPaddockEM;
class ARectTransformVisibility;
class CurrencySlotManager;
class CurrencyStockerInteractable;
class Entity;
class Image;
class MissionTarget;
class ParticleSystem;
class RequirementBubble;

/// Where a paddock's animals eat. An animal faces the way its spot does.
struct AnimalEatSlots {
    void Describe(Fields& fields);

    std::vector<Ref<Transform>> eatingSlots;
};

/// Where they lay or are milked.
struct AnimalCurrencyProductionSlots {
    void Describe(Fields& fields);

    std::vector<Ref<Transform>> currencyProductionSlots;
};

/// How many levels of the paddock with that save key are bought; 0 if it has no record yet.
uint64_t BoughtPaddockLevel(std::string_view key);

/// A station that keeps animals: it lends them its feeder, its spots and its output slots. A level's inputs are the
/// food and then the animal; its output is what one animal makes in its whole life.
class PaddockManager : public Component, public IBuildableStructure, public IUpgradableStructure {
public:
    void Describe(Fields& fields) override;
    /// Each level must find a spot to eat and one to produce for every animal that it works at once.
    void Check(ContentCheck& check) override;

    void Build() override { Init(1); }
    void BuildFromLoad() override { Init(1); }
    Ref<SceneObject> GetBuildTarget() override;
    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override;
    Ref<SceneObject> GetObjectToUpgrade(uint64_t) override { return GetObject(); }
    std::optional<size_t> LevelCount(const StructuresUpgrades& tables) const override {
        return LevelsIn(tables).size();
    }

    const StructuresUpgrades::Levels& GetStructureUpgrades() const;
    /// Takes on the numbers of a level. Spots are only ever added.
    virtual void Init(int levelToInit);
    /// Until the paddock is built, keeps animals off its plot, so that none is fenced in. The paddock may be switched
    /// off until then, so the obstacle moves under `holder`.
    void ReservePlot(Transform& holder) const;

    virtual void AddEntityToPaddock(Entity& entity);
    virtual void RemoveEntityFromPaddock(Entity& entity);
    /// True only above the capacity: there is always room for one hatchling more.
    bool IsFull() const { return AnimalCount() - 1 >= m_baseMaxAmountOfAnimalAuthorized; }
    int AnimalCount() const { return int(m_currentlyInPaddockEntities.size()); }

    /// Takes the first free spot; absent if there is none.
    Ref<Transform> GetAvailableEatingSlot();
    Ref<Transform> GetAvailableResourceProductionSlot();
    void SetTransformAvailable(const Ref<Transform>& spot, bool availability);
    /// The nest or the milking machine of a production spot.
    Ref<SceneObject> GetLinkedResourceProductionSlot(const Ref<Transform>& resourceProductionSlot) const;
    /// Takes one meal out of the feeder's stock, if it holds one.
    bool ReserveOneAnimalFoodCurrency();
    /// Shows one meal being eaten.
    void ReduceSeedAmount();
    bool HasRoomForProduce() const;
    /// Sends one new product from there to the output slots, if they have room.
    void AddCurrencyToProducedCurrencySlotManager(Vec3 outputCurrencySpawnPos);

    /// Helpers fill the feeder while it holds less than this; 0 for what is no input.
    int GetRequiredInputCurrencyAmount(CurrencyType type) const;
    int GetSingleOutputCurrencyAmount(CurrencyType type) const;

    int AvailableSeedsAmount() const;
    float CurrentAmountOfSeedsDisplayed() const;
    const Ref<CurrencyStockerInteractable>& FeederCurrencyStocker() const { return m_feederCurrencyStocker; }
    const Ref<CurrencySlotManager>& ProducedCurrencySlotManager() const { return m_producedCurrencySlotManager; }
    const Ref<CurrencySlotManager>& SlotManager() const { return m_producedCurrencySlotManager; }
    const Ref<Transform>& AnimalDestinationPoint() const { return m_animalDestinationPoint; }
    CurrencyType AnimalFoodCurrencyType() const { return m_animalFoodCurrencyType; }

    Event<Entity&> onEntityAddedToPaddock;
    /// The animal's life is over. It is already off the list.
    Event<Entity&> onEntityRemovedFromPaddock;
    /// Empty until the paddock is built.
    StructureUpgrade structureUpgrade;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { SetRegistered(false); }
    void OnUpdate() override { ShowWhatIsLacking(); }

    virtual const StructuresUpgrades::Levels& LevelsIn(const StructuresUpgrades& tables) const = 0;
    bool Keeps(Entity& entity) const { return Contains(m_currentlyInPaddockEntities, &entity); }
    /// Tells an animal how long it eats and how much it makes at this level.
    void HandNumbersTo(AnimalInPaddockEM& animal) const;

private:
    using Spots = OrderedMap<Ref<Transform>, bool>;

    static Ref<Transform> TakeFreeSpot(Spots& spots);
    void SetRegistered(bool isRegistered);
    void SetUpFeeder();
    void ShowLevel(int level) const;
    void RevealSpot(const Ref<Transform>& visual, Vec3 scale);
    void OnFoodAdded(CurrencyType type);
    void OnFoodRemoved(CurrencyType type);
    void UpdateFullMarker(CurrencyType type);
    Routine DisplayGrain();
    /// While nothing lies on the pallet and no animal is on its way to lay, the produce's target asks for what is
    /// missing: animals, or a meal for them. While the feeder takes no more and every animal has eaten, the feeder's
    /// target asks for one more animal, if there is room for it, or else, while the pallet is full, for what they make.
    void ShowWhatIsLacking();

    Ref<CurrencyStockerInteractable> m_feederCurrencyStocker;
    Ref<CurrencySlotManager> m_producedCurrencySlotManager;
    CurrencyType m_animalFoodCurrencyType = CurrencyType::Wheat;
    CurrencyType m_animalType = CurrencyType::Unknown;
    AnimalEatSlots m_eatingSlotTransform;
    AnimalCurrencyProductionSlots m_produceCurrencySlotTransform;
    Ref<Transform> m_feederGrainsHolder;
    Ref<Transform> m_wheatFinalPos;
    Ref<Transform> m_animalDestinationPoint;
    Ref<Transform> m_buildTarget;
    /// One for each production spot.
    std::vector<Ref<Transform>> m_upgradesSpotVisuals;
    std::vector<Ref<ParticleSystem>> m_upgradesParticles;
    /// The building of each level; one is shown.
    std::vector<Ref<SceneObject>> m_levelVisuals;
    Ref<SceneObject> m_notUnlockedNavMeshObstacle;
    Ref<ARectTransformVisibility> m_gaugeRtv;
    Ref<Image> m_amountFillAmount;
    Ref<RequirementBubble> m_uiBubble;
    Ref<ARectTransformVisibility> m_slotManagerMaxRtv;
    Ref<MissionTarget> m_outputTarget;
    Ref<MissionTarget> m_feederTarget;
    /// What each target asks for, as last shown: one bit for the food, one for the animal, one for room on the pallet.
    uint32_t m_outputLacks = 0;
    uint32_t m_feederLacks = 0;
    /// The tables that they show, by those bits.
    std::array<SharedCosts, 8> m_wants;

    int m_baseMaxAmountOfAnimalAuthorized = 0;
    /// Food units that one carried item gives.
    int m_amountOfSeedsGivenPerBag = 2;
    int m_amountOfCurrencyProduceBeforeDying = 2;
    int m_amountOfCurrencyProduceEverytime = 1;
    int m_foodRequiredPerAnimal = 1;
    float m_eatDuration = 2;
    float m_currencyProductionDuration = 2;

    std::vector<Ref<Entity>> m_currentlyInPaddockEntities;
    /// One entry for each food unit on show: 1 is whole, 0 is a free entry.
    std::vector<float> m_currentSeedAmountList;
    /// True is free.
    Spots m_eatingSlotAvailabilityDictionary;
    Spots m_resourceProductionSlotAvailabilityDictionary;
    Vec3 m_grainHiddenPos;
    Vec3 m_grainVisiblePos;
    Vec3 m_grainTargetLocalPos;
    RoutineHandle m_grainDisplay;
    Tween m_grainTween;
    bool m_isRegistered = false;
};

} // namespace Zorvik
