#pragma once

#include "core/economy/CurrencyType.h"
#include "core/loading/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <optional>

namespace Zorvik {

class CanvasParticles;
class Sprite;

/// What one burst of currency icons does differently from the usual.
struct CurrencyFlight {
    std::optional<float> minLifeTime{};
    std::optional<float> maxLifeTime{};
    /// By default the gain decides.
    std::optional<int> amountToSpawn{};
    /// By default the currency's icon in the HUD.
    Ref<Transform> target{};
    Callback<> onOneArrived{};
    Callback<> onLastArrived{};
    /// An emitter whose way of flying is borrowed.
    Ref<CanvasParticles> model{};
};

/// Flies bursts of icons from where a reward happened to where it is counted.
class UIFlyToTargetManager : public Singleton<UIFlyToTargetManager> {
public:
    /// Emitters of one template. It grows only while bursts overlap.
    class FlyingParticlePool {
    public:
        FlyingParticlePool(Ref<CanvasParticles> emitterTemplate, Ref<Transform> parent, CurrencyType currencyType);

        Ref<CanvasParticles> Template() const { return m_template; }
        Ref<CanvasParticles> GetParticleAvailable();
        Ref<CanvasParticles> AddNewParticleInPool();
        void Clear();

        std::vector<Ref<CanvasParticles>> particleList;

    private:
        Ref<Transform> m_parent;
        Ref<CanvasParticles> m_template;
        CurrencyType m_currencyType;
    };

    void Describe(Fields& fields) override;

    /// Pays the gain: a share as each icon arrives, and the rest after the last.
    void Spawn(const Ref<Transform>& origin, CurrencyType currency, uint64_t gain, const CurrencyFlight& flight = {});
    /// Flies any sprite, and pays nothing.
    void Spawn(const Ref<Transform>& origin, const Ref<Transform>& target, const Ref<Sprite>& sprite, int amountToSpawn,
               const Callback<>& onOneArrived = {}, const Callback<>& onLastArrived = {}, int customParticleIndex = 0,
               const Ref<CanvasParticles>& model = {});
    static int GetAmountToSpawnFromGain(uint64_t gain);
    void RebuildPools();

protected:
    void OnCreate() override;

private:
    /// Pays what is still in the air, so that a save never holds a reward as claimed but not received.
    void LandCurrencies();
    void FindCurrenciesInFlight(bool& isAnyInFlight) const;

    Ref<CanvasParticles> m_flyToTargetParticleTemplate;
    std::vector<Ref<CanvasParticles>> m_customParticleTemplate;

    OrderedMap<CurrencyType, FlyingParticlePool> m_currencyParticlePoolDictionary;
    std::vector<FlyingParticlePool> m_customParticlePoolList;
};

} // namespace Zorvik
