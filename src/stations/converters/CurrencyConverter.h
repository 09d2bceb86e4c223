#pragma once

#include "core/economy/CurrencyModel.h"
#include "core/economy/StructureInterfaces.h"
#include "core/economy/StructuresUpgrades.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class CurrencyConverterUI;
class CurrencyConverterVisual;
class CurrencySlotManager;
class CurrencyStockerInteractable;
class ElectricityStructure;
class MissionTarget;
class ParticleSystem;
class SoundInfo;
class TakeCurrencyFromSlotInteractable;

/// A station that turns the goods in its hopper into products, which wait in slots. Nothing of it is saved.
class CurrencyConverter : public Component, public IBuildableStructure, public IUpgradableStructure {
public:
    using Goods = SerializableDictionary<CurrencyType, int>;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    void Build() override;
    void BuildFromLoad() override { Init(1); }
    Ref<SceneObject> GetBuildTarget() override;
    void Upgrade(uint64_t level) override;
    void InitUpgradeLevel(uint64_t level) override { Init(int(level)); }
    Ref<SceneObject> GetObjectToUpgrade(uint64_t) override { return GetObject(); }
    std::optional<size_t> LevelCount(const StructuresUpgrades& table) const override {
        return GetStructureUpgrades(table).size();
    }

    /// The units of a good that one conversion takes; 0 if it is no input.
    int GetRequiredInputCurrencyAmount(CurrencyType type) const;
    /// How many of a good one conversion makes.
    int GetSingleOutputCurrencyAmount(CurrencyType type) const;
    /// Takes the inputs of one conversion and makes its products, at once.
    void Convert();

    /// Announces a product, if it was made under power.
    void IncrementElectricityProduction(CurrencyType type) const;
    void OnElectricityConnected() { m_electricityConnected = true; }

    /// The goods under which helpers find it. Only the keys count.
    const Goods& InputCurrency() const { return m_inputCurrency; }
    const Goods& OutputCurrency() const { return m_outputCurrency; }
    /// The seconds spent on the running conversion.
    float CurrentConversionProgression() const { return m_currentConversionProgression; }
    void SetCurrentConversionProgression(float seconds) { m_currentConversionProgression = seconds; }
    const Ref<Zorvik::CurrencyStockerInteractable>& CurrencyStockerInteractable() const {
        return m_currencyStockerInteractable;
    }
    const Ref<Zorvik::TakeCurrencyFromSlotInteractable>& TakeCurrencyFromSlotInteractable() const {
        return m_takeCurrencyFromSlotInteractable;
    }
    const Ref<CurrencySlotManager>& SlotManager() const { return m_slotManager; }

    static inline StaticEvent<CurrencyType> onCurrencyProducedFromElectricity;
    /// The row of the current level; empty until it is built.
    StructureUpgrade structureUpgrade;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Switches to a level. The stock and the products stay; the running conversion is dropped.
    virtual void Init(int levelToInit);
    virtual void OnInitStart();
    /// The level's model has grown in.
    virtual void OnInitDone();
    /// This kind's rows in the table.
    virtual const StructuresUpgrades::Levels& GetStructureUpgrades(const StructuresUpgrades& table) const = 0;
    /// Shows one frame of a conversion, and converts once `progression` has reached 1.
    virtual void PlayProgressEffect(float progression);
    virtual void RemoveInputCurrencyFromStockedCurrency();
    virtual void CreateOutputCurrencies();
    virtual void OnConvertionStart() {}
    /// With no free slot, the product is not made.
    virtual void CreateOutputCurrency(CurrencyType currency);
    virtual bool IsAbleToConvert() const;

    /// A new, unrotated item under the converter.
    CurrencyInstance CreateItem(CurrencyType type, Vec3 position) const;
    void PlayConvertingEffects() const;
    void StopConvertingEffects() const;
    /// While nothing is made or waits to be taken, the product's target asks for the inputs that are short.
    void ShowWhatIsWanted();

    Ref<CurrencySlotManager> m_slotManager;
    Ref<Zorvik::CurrencyStockerInteractable> m_currencyStockerInteractable;
    Ref<CurrencyConverterUI> m_converterUI;
    Ref<CurrencyConverterVisual> m_currentVisual;

private:
    using Effects = std::vector<Ref<ParticleSystem>>;

    void CheckLevels(const StructuresUpgrades::Levels& levels, ContentCheck& check) const;
    void ShowVisual(int level);
    void SetUpZones();
    bool IsPowered() const;
    float ConversionDuration() const;
    void OnElectricityStart();
    void OnElectricityEnd(bool cancel);

    Ref<Zorvik::TakeCurrencyFromSlotInteractable> m_takeCurrencyFromSlotInteractable;
    Ref<MissionTarget> m_outputTarget;
    /// One bit for each input of the level's list that is short, as last shown.
    uint32_t m_shortInputs = 0;
    /// One per level.
    std::vector<Ref<CurrencyConverterVisual>> m_visuals;
    Ref<Transform> m_buildTarget;
    /// A visual that has effects of its own replaces these.
    Effects m_convertingParticleSystems;
    Effects m_buildParticles;
    Effects m_upgradeParticles;
    Effects m_electricityFX;
    /// At the start and at the end of each conversion.
    Ref<SoundInfo> m_workSound;
    Ref<SoundInfo> m_doneSound;
    Ref<ElectricityStructure> m_electricityStructure;
    Goods m_inputCurrency;
    Goods m_outputCurrency;

    float m_currentConversionProgression = 0;
    /// The running conversion has made its products; the next one starts a frame later.
    bool m_isConversionDone = false;
    bool m_isInit = false;
    bool m_electricityConnected = false;
    Tween m_growTween;
};

} // namespace Zorvik
