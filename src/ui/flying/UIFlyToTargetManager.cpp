/*
 * Sends icons flying from an origin to a target and pays currency gains as they arrive. Each
 * currency has its own pool of emitters, and each custom template has one too. Spawn takes a free
 * emitter, attaches the payment and the caller's callbacks, and only then launches it. The
 * currency is added to the save on arrival and not at the start, so the manager also answers the
 * events of GameDatas that ask whether gains are in flight or want them landed.
 */
#include "ui/flying/UIFlyToTargetManager.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

namespace {

using Pool = UIFlyToTargetManager::FlyingParticlePool;

/// A free emitter with no listeners, which flies like the model or else like the pool's template.
CanvasParticles& TakeEmitter(Pool& pool, const Ref<CanvasParticles>& model) {
    CanvasParticles& emitter = *pool.GetParticleAvailable();
    // The second condition restores the template's flight after a use with a model. An emitter
    // that has no model now and had none before skips the copy.
    if (model || emitter.valuesCopiedFromModel)
        emitter.CopyFlyingModel(model ? *model : *pool.Template());
    emitter.valuesCopiedFromModel = bool(model);
    // A reused emitter still carries the listeners of its last flight, and keeping them would pay
    // that gain again.
    emitter.onParticleFinished.Clear();
    emitter.onLastParticleFinished.Clear();
    return emitter;
}

void Launch(CanvasParticles& emitter, const Ref<Transform>& origin, const Ref<Transform>& target,
            const Ref<Sprite>& sprite, int count) {
    emitter.sprite = sprite;
    emitter.origin = origin;
    emitter.attractor = target;
    emitter.count = count;
    // Comes last, so the flight starts with its sprite, ends and count in place.
    emitter.Play();
}

/// The icon of the currency's counter in the HUD, if one shows it.
Ref<Transform> CounterOf(CurrencyType currency) {
    // A currency without a counter is an expected case, so the exception becomes null and Spawn
    // can pay directly.
    try {
        return UIManager::Instance()->GetTopCanvasCurrencyIconRtfm(currency);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

Pool::FlyingParticlePool(Ref<CanvasParticles> emitterTemplate, Ref<Transform> parent, CurrencyType currencyType)
    : m_parent(parent), m_template(emitterTemplate), m_currencyType(currencyType) {
    AddNewParticleInPool();
}

Ref<CanvasParticles> Pool::GetParticleAvailable() {
    for (const Ref<CanvasParticles>& emitter : particleList) {
        // An emitter is free when its object is inactive. If none is, the pool grows and never
        // cuts a flight short.
        if (!emitter->GetObject().IsActive())
            return emitter;
    }
    return AddNewParticleInPool();
}

Ref<CanvasParticles> Pool::AddNewParticleInPool() {
    const Ref<CanvasParticles> emitter = Instantiate(m_template, m_parent);
    // A type without a currency entry, as can happen with Unknown in custom pools, leaves the
    // template's sprite and name.
    if (const Ref<Currency> currency = GameAssets::current().currencies.ValueOr(m_currencyType)) {
        emitter->sprite = currency->icon;
        emitter->GetObject().SetName(emitter->Name() + "_" + EnumName(m_currencyType));
    }
    return particleList.emplace_back(emitter);
}

void Pool::Clear() {
    for (const Ref<CanvasParticles>& emitter : particleList) {
        // Listeners go first, so that destroying the emitter can no longer call them.
        emitter->onParticleFinished.Clear();
        emitter->onLastParticleFinished.Clear();
        emitter->DestroyObject();
    }
    particleList.clear();
}

void UIFlyToTargetManager::Describe(Fields& fields) {
    fields.Required("m_flyToTargetParticleTemplate", m_flyToTargetParticleTemplate);
    fields("m_customParticleTemplate", m_customParticleTemplate);
}

void UIFlyToTargetManager::OnCreate() {
    Singleton::OnCreate();
    if (!IsInstance())
        return;
    // The pools are built before the events are connected, so the handlers never meet a half-built
    // manager.
    RebuildPools();
    GameDatas::onLandGainsInFlight.Add(this, &UIFlyToTargetManager::LandCurrencies);
    GameDatas::onFindGainsInFlight.Add(this, &UIFlyToTargetManager::FindCurrenciesInFlight);
}

void UIFlyToTargetManager::LandCurrencies() {
    // Custom pools are left out, because this class attaches no payment to their flights.
    for (auto& [currency, pool] : m_currencyParticlePoolDictionary) {
        // A copy: whoever hears of an arrival may start another flight.
        for (const Ref<CanvasParticles>& emitter : std::vector(pool.particleList))
            emitter->Stop(ParticleStop::Clear);
    }
}

void UIFlyToTargetManager::FindCurrenciesInFlight(bool& isAnyInFlight) const {
    for (const auto& [currency, pool] : m_currencyParticlePoolDictionary) {
        if (std::ranges::any_of(pool.particleList, [](const auto& emitter) { return emitter && emitter->IsPlaying(); }))
            isAnyInFlight = true;
    }
}

void UIFlyToTargetManager::RebuildPools() {
    for (auto& [currency, pool] : m_currencyParticlePoolDictionary)
        pool.Clear();
    m_currencyParticlePoolDictionary.clear();
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        // Unknown gets no pool, so the currency passed to the lookup in Spawn has to be a real
        // one.
        if (currency != CurrencyType::Unknown)
            m_currencyParticlePoolDictionary.Add(currency, {m_flyToTargetParticleTemplate, GetTransform(), currency});
    }

    for (Pool& pool : m_customParticlePoolList)
        pool.Clear();
    m_customParticlePoolList.clear();
    // Pools follow the order of the templates, which makes customParticleIndex an index into that
    // list as well.
    for (const Ref<CanvasParticles>& original : m_customParticleTemplate)
        m_customParticlePoolList.emplace_back(original, GetTransform(), CurrencyType::Unknown);
}

int UIFlyToTargetManager::GetAmountToSpawnFromGain(uint64_t gain) {
    const std::vector<Vec2>& table = GameConfig::current().ui.amountToSpawnPerGainArray;
    if (gain == 0)
        return 0;
    if (table.empty())
        return 1;
    // A row holds the icon count in x and the gain from which it applies in y, in ascending order
    // of y. With rows (5, 10) and (8, 100), a gain of 7 flies 7 icons, 10 to 99 fly 5, and 100 or
    // more fly 8.
    const auto above = std::ranges::find_if(table, [gain](Vec2 row) { return row.y > float(gain); });
    return above == table.begin() ? int(gain) : int(std::prev(above)->x);
}

void UIFlyToTargetManager::Spawn(const Ref<Transform>& origin, CurrencyType currency, uint64_t gain,
                                 const CurrencyFlight& flight) {
    // Nothing flies for an empty gain. Only onLastArrived is called, so a caller waiting for the
    // end still goes on.
    if (gain == 0) {
        flight.onLastArrived();
        return;
    }
    // Resolved first, because the counter, the pool, the icon and the payment all use the result.
    currency = Currency::Resolve(currency);
    // At least one icon, since the gain is divided by this count and paid on arrival.
    const int count = std::max(1, flight.amountToSpawn.value_or(GetAmountToSpawnFromGain(gain)));
    const Ref<Transform> target = flight.target ? flight.target : CounterOf(currency);
    if (!target) {
        // The gain is the player's even when no counter of the HUD can receive the icons.
        Log::Warning(this, "No counter of the HUD shows {}: it is paid without flying.", EnumName(currency));
        GameDatas::current().AddCurrency(currency, gain);
        // Both callbacks run once, as if a single icon had brought the whole gain.
        flight.onOneArrived();
        flight.onLastArrived();
        return;
    }

    CanvasParticles& emitter = TakeEmitter(m_currencyParticlePoolDictionary.At(currency), flight.model);
    ParticleRange& lifetime = emitter.flight.lifetime;
    lifetime = {flight.minLifeTime.value_or(lifetime.min), flight.maxLifeTime.value_or(lifetime.max)};
    const auto pay = [currency](uint64_t amount) {
        if (amount != 0)
            GameDatas::current().AddCurrency(currency, amount);
    };
    // Each arrival pays an equal share and the last one adds the remainder: 17 over 5 icons pays 3
    // each and then 2. With 3 over 5 the share is 0 and the last arrival pays all 3.
    emitter.onParticleFinished.Add(this, [pay, share = gain / uint64_t(count)] { pay(share); });
    // Added after the payment, so the payment stands ahead of the caller's callback in the list.
    emitter.onParticleFinished.Add(flight.onOneArrived);
    emitter.onLastParticleFinished.Add(this, [pay, remainder = gain % uint64_t(count)] { pay(remainder); });
    emitter.onLastParticleFinished.Add(flight.onLastArrived);
    Launch(emitter, origin, target, Currency::Of(currency).icon, count);
}

void UIFlyToTargetManager::Spawn(const Ref<Transform>& origin, const Ref<Transform>& target, const Ref<Sprite>& sprite,
                                 int amountToSpawn, const Callback<>& onOneArrived, const Callback<>& onLastArrived,
                                 int customParticleIndex, const Ref<CanvasParticles>& model) {
    // An index without a pool throws std::out_of_range. This overload pays nothing itself;
    // whatever an arrival is worth is up to the callbacks.
    CanvasParticles& emitter = TakeEmitter(m_customParticlePoolList.at(customParticleIndex), model);
    emitter.onParticleFinished.Add(onOneArrived);
    emitter.onLastParticleFinished.Add(onLastArrived);
    Launch(emitter, origin, target, sprite, amountToSpawn);
}

} // namespace Zorvik
