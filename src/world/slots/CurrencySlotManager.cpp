/*
 * Keeps currency items in a grid of slots built from pooled transforms. FillEmptySlot books the
 * first free slot at once, and Land puts the model there, either directly or after a hop. Two
 * records must agree: the item held at each slot index, and for each currency type the list of
 * indices it occupies. TakeFromSlot clears both and hands the item out. Slots have to be created
 * by UpdateTotalAmountOfSlots before anything can be stored.
 */
#include "world/slots/CurrencySlotManager.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "world/exchange/ObjectExchangeManager.h"
#include "world/map/Map.h"
#include "world/map/MapPools.h"

namespace Zorvik {

void CurrencySlotManager::Describe(Fields& fields) {
    fields("m_forcedMaxSlotAmount", m_forcedMaxSlotAmount);
    fields("m_delayedSetup", m_delayedSetup);
    fields("m_width", m_width);
    fields("m_height", m_height);
    fields("m_depth", m_depth);
    fields("m_spacingX", m_spacingX);
    fields("m_spacingY", m_spacingY);
    fields("m_spacingZ", m_spacingZ);
    fields("m_wantedSlotRotation", m_wantedSlotRotation);
    fields("m_wantedSlotScale", m_wantedSlotScale);
}

void CurrencySlotManager::Check(ContentCheck& check) {
    if (std::min({m_width, m_height, m_depth}) < 1)
        check.Error("a slot grid needs at least one column, row and layer");
    else if (m_forcedMaxSlotAmount > Capacity())
        check.Error(fmt::format("{} slots do not fit a grid of {}", m_forcedMaxSlotAmount, Capacity()));
}

void CurrencySlotManager::OnStart() {
    // With -1 no slots are made here, and the grid waits for a call to UpdateTotalAmountOfSlots.
    if (m_forcedMaxSlotAmount == -1)
        return;
    Tween::DelayedCall(this, m_delayedSetup, [this] { UpdateTotalAmountOfSlots(m_forcedMaxSlotAmount); }).SetRealTime();
}

void CurrencySlotManager::OnDestroy() {
    // Items that are still flying in are not under their slots yet.
    for (const std::optional<CurrencyInstance>& item : m_currencyInSlotDictionnary) {
        if (item && item->currencyModel)
            item->currencyModel->DestroyObject();
    }
}

void CurrencySlotManager::UpdateTotalAmountOfSlots(int maxAmount, bool resetSlotManager) {
    if (maxAmount > Capacity()) {
        Log::Error(this, "{} slots do not fit a grid of {}.", maxAmount, Capacity());
        maxAmount = Capacity();
    }
    // The grid only grows; a smaller or equal amount changes nothing, so occupied slots are not
    // cut off.
    if (maxAmount <= SlotCount())
        return;
    if (resetSlotManager)
        m_allUsableSlots.clear();
    while (SlotCount() < maxAmount)
        AddSlot();
    // Keeps one entry per slot. Items already stored keep their index, and the new entries start
    // empty.
    m_currencyInSlotDictionnary.resize(maxAmount);
}

void CurrencySlotManager::AddSlot() {
    const int index = SlotCount();
    // Fills a row across, then the rows of a layer, then the next layer up. With a width of 3 and
    // a depth of 2, index 7 is column 1, layer 1, row 0.
    const Vec3 cell(index % m_width, index / (m_width * m_depth), index / m_width % m_depth);
    const Ref<Transform> slot = Map::Current()->slotTransformPool->GetTransformFromPool();
    // In local terms, so that the grid comes out right under a station that is still growing from nothing.
    slot->SetParent(GetTransform(), Keep::LocalPose);
    slot->SetLocalPosition(cell * Vec3(m_spacingX, m_spacingY, -m_spacingZ));
    slot->SetEuler(m_wantedSlotRotation);
    slot->SetLocalScale(m_wantedSlotScale);
    m_allUsableSlots.push_back(slot);
}

void CurrencySlotManager::FillEmptySlot(const CurrencyInstance& item, bool instant) {
    const int index = FirstEmptySlot();
    // A full grid destroys the model, so the caller must not count on it after this call.
    if (index < 0) {
        item.currencyModel->DestroyObject();
        return;
    }
    // Booked before the hop starts, so that a second item arriving meanwhile picks another slot.
    // The count and the added callback wait for Land.
    m_currencyInSlotDictionnary[index] = item;
    m_currenciesInSlot[item.currencyType].push_back(index);
    if (instant) {
        Land(item, index);
        return;
    }
    item.currencyModel->GetTransform().SetParent(Map::CurrentRoot());
    ZKExchange::Hop(item.currencyModel->GetObject(), m_allUsableSlots[index]->Position())
        .OnComplete({this, [this, item, index] { Land(item, index); }})
        .Start();
}

void CurrencySlotManager::Land(const CurrencyInstance& item, int index) {
    Transform& model = item.currencyModel->GetTransform();
    model.SetParent(m_allUsableSlots[index], Keep::LocalPose);
    // The slot already carries the place, rotation and scale wanted, so the model sits on it with
    // a neutral local pose.
    model.SetLocalPosition({});
    model.SetLocalRotation({});
    model.SetLocalScale(1);
    ++m_currentCountInSlot;
    onCurrencyAddedToSlot(item.currencyType);
}

std::optional<CurrencyInstance> CurrencySlotManager::TakeFromSlot(CurrencyType wanted, bool allowInAnimation) {
    if (!ContainsCurrencyOfType(wanted))
        return {};
    std::vector<int>& indices = m_currenciesInSlot.At(wanted);
    // Takes the item of this type that was stored last. If that one is still in an exchange and
    // this is not allowed, nothing is taken, even if older ones have landed.
    std::optional<CurrencyInstance>& slot = m_currencyInSlotDictionnary[indices.back()];
    if (!allowInAnimation &&
        ObjectExchangeManager::Instance()->IsExchangePlayingOnObject(slot->currencyModel->GetObject()))
        return {};

    // Empties the slot and passes the model to the caller; OnDestroy no longer destroys it.
    const std::optional<CurrencyInstance> item = std::exchange(slot, std::nullopt);
    indices.pop_back();
    onCurrencyTakeFromSlot(wanted);
    --m_currentCountInSlot;
    return item;
}

int CurrencySlotManager::FirstEmptySlot() const {
    // The lowest free index, so a gap left by a taken item is refilled before later slots;
    // negative when the grid is full.
    return IndexOf(m_currencyInSlotDictionnary, std::nullopt);
}

bool CurrencySlotManager::IsEmpty() const {
    // Taking the last item of a type leaves its empty list in the map, so the lists have to be
    // checked and not the map's size.
    return std::ranges::all_of(m_currenciesInSlot, [](const auto& entry) { return entry.second.empty(); });
}

int CurrencySlotManager::GetAmountOfTakenSlot(CurrencyType type) const {
    const std::vector<int>* indices = m_currenciesInSlot.Find(type);
    // A type that was never stored has no list and counts as 0. Items still flying in are
    // included, so CanCompleteTrade counts them as well.
    return indices ? int(indices->size()) : 0;
}

bool CurrencySlotManager::CanCompleteTrade(const CustomerTrade& trade) const {
    return GetAmountOfTakenSlot(trade.requestType) >= trade.requestAmount;
}

} // namespace Zorvik
