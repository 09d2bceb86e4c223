#pragma once

#include "core/economy/CurrencyType.h"
#include "core/economy/StructureInterfaces.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "stations/common/ARingInteractable.h"

namespace Zorvik {

class ModelRenderer;
class SoundInfo;

/// The water wheel. One pump a visit starts a run of electricity; the wheel counts it down and sums it up.
class WaterWheelInteractable : public ARingInteractable, public IBuildableStructure, public IUpgradableStructure {
public:
    /// The global shader value that lights cables and bulbs.
    static constexpr std::string_view ELECTRICITY_INTENSITY = "Global_ElectricityIntensity";

    void Describe(Fields& fields) override;

    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override;
    void OnActorZoneExit(Entity& entity) override;
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity&) override { return true; }

    void Build() override;
    void BuildFromLoad() override;
    Ref<SceneObject> GetBuildTarget() override;
    void Upgrade(uint64_t) override {}
    void InitUpgradeLevel(uint64_t) override {}
    Ref<SceneObject> GetObjectToUpgrade(uint64_t) override { return GetObject(); }

    /// Switches the glow on or off, with no run.
    static void PowerElectricity();

    /// The tutorial of a wheel that was just bought has been closed.
    static inline StaticEvent<> onElectricityAvailable;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnTutorialClosed();
    void OnElectricityStart();
    void OnElectricityEnd(bool cancel);
    void OnCurrencyProducedFromElectricity(CurrencyType good) { ++m_currencyProductionDictionary[good]; }
    void FadeGlow(float from, float to);

    Ref<Transform> m_wheel;
    /// The pump, which its blend shape presses down.
    Ref<ModelRenderer> m_skinnedMesh;
    Ref<Transform> m_buildTarget;
    Ref<SoundInfo> m_pumpSound;
    /// At the start of a run.
    Ref<SoundInfo> m_powerSound;

    /// What was made under power in this run.
    OrderedMap<CurrencyType, int> m_currencyProductionDictionary;
    bool m_hasSeenTutoPopup = false;
    Tween m_animTween;
    Tween m_elecTween;
};

} // namespace Zorvik
