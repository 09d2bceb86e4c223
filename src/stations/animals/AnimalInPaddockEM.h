#pragma once

#include "engine/tween/Tween.h"
#include "world/entities/EntityModule.h"

namespace Zorvik {

class AIMovementEM;
class AnimalProductionGauge;
class Animator;
class InteractionCircularFill;
class PaddockManager;
class ParticleSystem;
class SoundInfo;

/// An animal's life in its paddock: it wanders until there is food, eats one meal, makes its goods one by one at a
/// spot of its own, and is gone with the last.
class AnimalInPaddockEM : public EntityModule {
public:
    void Describe(Fields& fields) override;

    /// Starts the life, once the paddock has set the numbers below. Without a paddock it does nothing.
    virtual void Activate(const Ref<PaddockManager>& paddock);

    float TimeToEat() const { return m_timeToEat; }
    void SetTimeToEat(float seconds) { m_timeToEat = seconds; }
    /// For all its goods together.
    float TimeToProduceCurrency() const { return m_timeToProduceCurrency; }
    void SetTimeToProduceCurrency(float seconds) { m_timeToProduceCurrency = seconds; }
    int AmountOfCurrencyToProduceBeforeDiying() const { return m_amountOfCurrencyToProduceBeforeDiying; }
    void SetAmountOfCurrencyToProduceBeforeDiying(int amount) { m_amountOfCurrencyToProduceBeforeDiying = amount; }
    int AmountOfCurrencyToProduceEverytime() const { return m_amountOfCurrencyToProduceEverytime; }
    void SetAmountOfCurrencyToProduceEverytime(int amount) { m_amountOfCurrencyToProduceEverytime = amount; }
    const Ref<PaddockManager>& LinkedPaddock() const { return m_paddock; }
    void SetLinkedPaddock(const Ref<PaddockManager>& paddock) { m_paddock = paddock; }
    const Ref<Animator>& animator() const { return m_animator; }
    void SetAnimator(const Ref<Animator>& animator) { m_animator = animator; }
    /// Born in the paddock rather than caught, so no wild one is owed for it when it goes.
    bool IsHatchling() const { return m_isHatchling; }
    /// It has taken its one meal from the feeder, or is eating it: its goods are on the way.
    bool HasMeal() const { return m_hasEat || m_eatingSlot; }
    void SetIsHatchling(bool isHatchling) { m_isHatchling = isHatchling; }

    Event<Entity&> onAddedToPaddock;

protected:
    void AttachModule() override;
    void OnUpdate() override;

    virtual void OnEatStarted();
    virtual void OnEatDone();
    /// At the start of every step.
    virtual void OnProduceCurrencyStarted();
    /// The end of its life.
    virtual void OnProduceCurrencyDone();
    /// With the output slots full it makes nothing, and the step is repeated.
    virtual void ProduceOneNewCurrency();
    /// In each frame in which it has nowhere to go.
    virtual void Roam();
    /// The animator's bool that is set while it produces.
    virtual std::string_view ProducingFlag() const { return "IsProducingResource"; }

    Ref<AIMovementEM> m_aiMovement;
    Ref<PaddockManager> m_paddock;
    Ref<SceneObject> m_currencyProductionVisual;
    bool m_hasRoamingTarget = false;

private:
    void UpdateEating();
    void LookForFood();
    void UpdateProduction();
    /// One frame of the way there; true once it stands on the spot.
    bool Approach(const Transform& spot, float stoppingDistance);
    bool HasArrived() const;
    void ShowWhatIsLeft() const;

    Ref<Animator> m_animator;
    Ref<InteractionCircularFill> m_interactionCircularFill;
    Ref<ParticleSystem> m_onDeathParticles;
    /// Show the food's icon and its outline. The second lies below the first, and so plays with it.
    Ref<ParticleSystem> m_noResourcesParticles;
    Ref<ParticleSystem> m_noResourcesParticlesOultine;
    bool m_useProductionGauge = false;
    Ref<AnimalProductionGauge> m_animalProductionGauge;
    float m_maxRoamDistance = 6;
    float m_eatSlotStoppingDistance = 1;
    float m_productionSlotStoppingDistance = 1;
    float m_durationBetweenNoResourcesParticles = 5;
    Vec3 m_randomRoamingVectorMult{1};
    bool m_showInteractionGauge = false;
    /// As it moves in, and as it leaves.
    Ref<SoundInfo> m_voice;
    Ref<SoundInfo> m_eatSound;
    Ref<SoundInfo> m_produceSound;

    bool m_isActivated = false;
    bool m_isHatchling = false;
    int m_amountOfCurrencyToProduceBeforeDiying = 2;
    float m_timeToEat = 3;
    float m_timeToProduceCurrency = 3;
    int m_amountOfCurrencyProduced = 0;
    int m_amountOfCurrencyToProduceEverytime = 1;
    /// Seconds into the meal or the production step.
    float m_currentInteractiontimer = 0;
    /// Seconds of one production step.
    float m_currencySpawnInterval = 0;
    bool m_hasEat = false;
    Ref<Transform> m_eatingSlot;
    Ref<Transform> m_currencyProductionSlot;
    float m_currentRoamTimer = 0;
    float m_currentLookingForEatTimer = 0;
};

/// Sits on a nest to lay.
class ChickenInPaddockEM final : public AnimalInPaddockEM {
protected:
    std::string_view ProducingFlag() const override { return "IsLayingEgg"; }
};

/// Bounces as it lands.
class DuckInPaddockEM final : public AnimalInPaddockEM {
public:
    void Activate(const Ref<PaddockManager>& paddock) override;
};

/// Works the milking machine of its spot, and keeps out of the way of a cow that is walking in.
class CowInPaddockEM final : public AnimalInPaddockEM {
protected:
    void OnProduceCurrencyStarted() override;
    void OnProduceCurrencyDone() override;
    void Roam() override;

private:
    void PoseMilkingMachine(float weight) const;

    Tween m_milkingMachineSequence;
};

} // namespace Zorvik
