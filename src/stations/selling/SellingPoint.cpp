/*
 * Decides what customers order at a counter, and turns sales into bills on the money pile.
 * InitTradePool fills a pool with tickets for the unlocked goods; GetTrade draws from it and has
 * it filled again when it runs out. RegisterTrade notes a good as active, which GetTrade tries to
 * avoid once enough goods are unlocked. Items are handed out only while IsOpen holds, and the
 * callback given to the counter in OnCreate lays the bills.
 */
#include "stations/selling/SellingPoint.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPointInteractable.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "world/slots/CurrencySlotManager.h"

namespace Zorvik {
namespace {

const GameConfig::GameSettings& Settings() {
    return GameConfig::current().game;
}

/// Rounds up about as often as the fraction says.
int RoundByChance(float value) {
    // For 1.3 the fraction 0.3 beats the random number in roughly 3 cases of 10, giving 2, and
    // otherwise 1. A whole value has no fraction and stays as it is.
    const float fraction = std::fmod(value, 1.0f);
    const bool roundsUp = fraction > 0 && fraction > Random::Range(0.01f, 0.99f);
    return int(roundsUp ? std::ceil(value) : std::floor(value));
}

void CheckOrders(ContentCheck& check, CurrencyType good, const Ref<CurrencySlotManager>& row) {
    // Settings() reads whichever config is current, so the good has to fit every one of them.
    for (const Ref<GameConfig>& config : Content::Get().LoadAll<GameConfig>()) {
        const int largestOrder = config->game.minMaxAmountPerTrade.ValueOr(good, Vec2Int(0)).y;
        if (config->game.customerTradeChancesPool.ValueOr(good) <= 0)
            check.Error(EnumName(good) + " is on sale, but has no tickets in customerTradeChancesPool");
        else if (row && row->ForcedSlotCount() < largestOrder)
            check.Error(fmt::format("the row of {} cannot hold an order of {}", EnumName(good), largestOrder));
    }
}

} // namespace

void SellingType::Describe(Fields& fields) {
    fields.Required("currencyType", currencyType);
    fields("currencyUnlockerInteraction", currencyUnlockerInteraction);
}

// Null has two meanings: a good without an unlocker, or one whose unlocker has no record yet.
// InitTradePool tells them apart by testing currencyUnlockerInteraction.
std::shared_ptr<UnlockableSavedInfos> SellingType::Record() const {
    if (!currencyUnlockerInteraction)
        return nullptr;
    return GameDatas::current().FindRecord(currencyUnlockerInteraction->currenciesUnlocker->Key());
}

void SellingPoint::Describe(Fields& fields) {
    fields.Required("m_sellingType", m_sellingType);
    fields("m_firstUnlockedCurrencyIndex", m_firstUnlockedCurrencyIndex);
    fields.Required("m_sellingPointInteractable", m_sellingPointInteractable);
    fields.Required("m_moneyStackInteractable", m_moneyStackInteractable);
    fields.Required("m_cashierInteractable", m_cashierInteractable);
    fields.Required("m_incomeUpgrade", m_incomeUpgrade);
    fields("m_buildParticles", m_buildParticles);
    fields("m_saleSound", m_saleSound);
    fields("m_timeBetweenEachSend", m_timeBetweenEachSend);
}

void SellingPoint::Check(ContentCheck& check) {
    if (!m_sellingPointInteractable)
        return;
    const std::vector<SlotManagerWithType>& rows = m_sellingPointInteractable->rows();
    // Goods and rows are paired by index, so unequal lists end the check before the loop reads
    // them.
    if (rows.size() != m_sellingType.size()) {
        check.Error(fmt::format("the counter has {} rows for {} goods", rows.size(), m_sellingType.size()));
        return;
    }
    OrderedSet<CurrencyType> goods;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CurrencyType good = m_sellingType[i].currencyType;
        if (!goods.Add(good))
            check.Error("the counter lists " + EnumName(good) + " twice");
        CheckOrders(check, good, rows[i].slotManager);
    }
}

void SellingPoint::OnCreate() {
    for (const SellingType& type : m_sellingType)
        m_rawAcceptedCurrencies.push_back(type.currencyType);
    m_sellingPointInteractable->Setup(m_rawAcceptedCurrencies, m_timeBetweenEachSend,
                                      {this, &SellingPoint::AddSoftToMoneyStackInteractableOnSell});
}

void SellingPoint::OnUpdate() {
    // A missing record has no event to listen to, so its appearance is polled for. InitTradePool
    // stores the new count, which ends the repeat.
    if (m_missingRecordCount > 0 && MissingRecordCount() != m_missingRecordCount)
        InitTradePool();
}

int SellingPoint::MissingRecordCount() const {
    return int(std::ranges::count_if(
        m_sellingType, [](const SellingType& type) { return type.currencyUnlockerInteraction && !type.Record(); }));
}

void SellingPoint::InitTradePool() {
    m_tradePool.clear();
    m_poolSize = 0;
    m_missingRecordCount = MissingRecordCount();
    bool hasChanged = false;
    for (const SellingType& type : m_sellingType) {
        const auto record = type.Record();
        // Removed first so that repeated runs do not leave two subscriptions; it is added back
        // only while the good is locked.
        if (record)
            record->onCurrentLevelChanged.Remove(this, &SellingPoint::OnCurrentLevelChanged);
        if (type.currencyUnlockerInteraction && (!record || record->CurrentLevel() == 0)) {
            // The |= still changes the set when hasChanged is already true; a short-circuiting ||
            // would skip it.
            hasChanged |= m_lockedCurrencies.Add(type.currencyType);
            if (record)
                record->onCurrentLevelChanged.Add(this, &SellingPoint::OnCurrentLevelChanged);
            continue;
        }
        hasChanged |= m_lockedCurrencies.Remove(type.currencyType);
        const int tickets = Settings().customerTradeChancesPool.ValueOr(type.currencyType);
        m_tradePool[type.currencyType] = tickets;
        m_poolSize += tickets;
    }
    if (hasChanged)
        onSellingTypeAvailabilityChanged();
}

void SellingPoint::OnCurrentLevelChanged(uint64_t level) {
    if (level != 0)
        InitTradePool();
}

int SellingPoint::currentAcceptedCurrenciesCount() const {
    // InitTradePool fills m_lockedCurrencies; before its first run every listed good counts.
    return int(m_rawAcceptedCurrencies.size() - m_lockedCurrencies.size());
}

CustomerTrade SellingPoint::GetTrade(const Ref<CustomerEM>& customer) {
    if (m_poolSize == 0)
        InitTradePool();
    if (m_poolSize == 0)
        return {};

    CurrencyType good = DrawGood();
    // With a minimum of 3 and two goods unlocked, repeats are allowed; from three on, a good
    // already active is swapped.
    if (std::ssize(m_tradePool) >= Settings().minimumUnlockedCurrenciesForUniqueTrade && Contains(m_activeTrades, good))
        good = AlternativeTo(good);
    // Both counts must drop together, as DrawGood relies on m_poolSize being the sum of the
    // tickets.
    --m_tradePool[good];
    if (--m_poolSize <= 0)
        InitTradePool();

    const Vec2Int amounts = Settings().minMaxAmountPerTrade.At(good);
    // The upper bound of Random::Range is excluded, hence the 1 added: limits 1 and 3 give orders
    // of 1, 2 or 3.
    return {customer, good, Random::Range(amounts.x, amounts.y + 1)};
}

CurrencyType SellingPoint::DrawGood() const {
    // Walks the pool as if the tickets lay in a row. With 3 for the first good and 2 for the
    // second, ticket 3 fails 3 > 3, becomes 0 and lands on the second.
    int ticket = Random::Range(0, m_poolSize);
    for (const auto& [good, tickets] : m_tradePool) {
        if (tickets > ticket)
            return good;
        ticket -= tickets;
    }
    return CurrencyType::Unknown;
}

CurrencyType SellingPoint::AlternativeTo(CurrencyType ordered) const {
    CurrencyType candidate = ordered;
    for (const auto& [good, tickets] : m_tradePool) {
        if (good == ordered)
            continue;
        if (candidate == ordered || (tickets > m_tradePool.At(candidate) && !Contains(m_activeTrades, good)))
            candidate = good;
    }
    return candidate;
}

void SellingPoint::RegisterTrade(CurrencyType good) {
    if (Contains(m_activeTrades, good))
        return;
    // At the limit, a good not yet listed empties the list and ends up as its only entry, with a
    // fresh pool.
    if (std::ssize(m_activeTrades) >= Settings().minimumUnlockedCurrenciesForUniqueTrade) {
        Log::Error(this, "Too many active trades, clearing active trades list");
        m_activeTrades.clear();
        InitTradePool();
    }
    m_activeTrades.push_back(good);
}

bool SellingPoint::IsOpen() const {
    return m_cashierInteractable->hasACashier() && !m_sellingPointInteractable->isFillingSlots();
}

bool SellingPoint::CanCompleteTrade(const CustomerTrade& trade) const {
    return m_sellingPointInteractable->CanCompleteTrade(trade) && IsOpen();
}

std::optional<CurrencyInstance> SellingPoint::TakeOneFromSlotManager(CurrencyType good) {
    // A till without a cashier, or a counter whose slots are being filled, yields nothing and
    // plays no animation.
    if (!IsOpen())
        return {};
    m_cashierInteractable->Cash();
    return m_sellingPointInteractable->TakeFromSellingPoint(good);
}

void SellingPoint::StartSellingGaugeAnimation(float duration) {
    m_cashierInteractable->PlayTradeGaugeFillAnimation(duration);
}

void SellingPoint::AddSoftToMoneyStackInteractableOnSell(CurrencyType good) {
    // Each unit of the rounded-up price rolls for itself: a price of 2.5 makes 3 units, and an
    // income of 1.5 turns them into 3 to 6 bills.
    const int units = int(std::ceil(Currency::Of(good).sellingPrice));
    const float income = m_incomeUpgrade->GetCurrentValue();
    int bills = 0;
    for (int i = 0; i < units; ++i)
        bills += RoundByChance(income);
    for (int i = 0; i < bills; ++i)
        m_moneyStackInteractable->AddObject();
    PlayWithinEarshot(m_saleSound, GetTransform());
}

void SellingPoint::Build() {
    PlayAll(m_buildParticles);
}

} // namespace Zorvik
