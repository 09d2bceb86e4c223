#pragma once

#include "core/economy/CurrencyModel.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "world/slots/CustomerTrade.h"

#include <optional>

namespace Zorvik {

/// Shows a stock as items standing in a grid: columns to the right, rows backward, layers upward. A slot is taken from
/// the moment an item is sent to it; the item is counted and announced when it lands.
class CurrencySlotManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Grows the grid to that many slots; it never shrinks. A reset lays all the slots out anew.
    void UpdateTotalAmountOfSlots(int maxAmount, bool resetSlotManager = false);
    /// Sends the item to the lowest free slot. With none, its model is destroyed.
    void FillEmptySlot(const CurrencyInstance& item, bool instant = false);
    /// The item of that type that was placed last; nothing if there is none, or if it is still flying in and that is
    /// not allowed. Its model stays under the slot until the caller moves it.
    std::optional<CurrencyInstance> TakeFromSlot(CurrencyType wanted, bool allowInAnimation = false);

    bool HasEmptySlot() const { return FirstEmptySlot() >= 0; }
    bool IsEmpty() const;
    bool ContainsCurrencyOfType(CurrencyType type) const { return GetAmountOfTakenSlot(type) > 0; }
    /// Items in flight included.
    int GetAmountOfTakenSlot(CurrencyType type) const;
    bool CanCompleteTrade(const CustomerTrade& trade) const;
    /// Items that have landed.
    int CurrentCountInSlot() const { return m_currentCountInSlot; }
    int SlotCount() const { return int(m_allUsableSlots.size()); }
    /// The slots that it makes by itself; -1 if its station decides.
    int ForcedSlotCount() const { return m_forcedMaxSlotAmount; }
    /// The most slots that the grid can have.
    int Capacity() const { return m_width * m_height * m_depth; }

    Event<CurrencyType> onCurrencyAddedToSlot;
    Event<CurrencyType> onCurrencyTakeFromSlot;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddSlot();
    /// -1 if there is none.
    int FirstEmptySlot() const;
    void Land(const CurrencyInstance& item, int index);

    /// The number of slots, set up after `m_delayedSetup` real seconds; -1 leaves it to the station.
    int m_forcedMaxSlotAmount = -1;
    float m_delayedSetup = 0;
    int m_width = 2;
    int m_height = 2;
    int m_depth = 2;
    float m_spacingX = 0.5f;
    float m_spacingY = 0.5f;
    float m_spacingZ = 0.5f;
    /// In the world, whichever way the station faces.
    Vec3 m_wantedSlotRotation;
    Vec3 m_wantedSlotScale{1};
    std::vector<Ref<Transform>> m_allUsableSlots;
    /// By slot index.
    std::vector<std::optional<CurrencyInstance>> m_currencyInSlotDictionnary;
    /// The slots of each type, in the order in which they were filled.
    OrderedMap<CurrencyType, std::vector<int>> m_currenciesInSlot;
    int m_currentCountInSlot = 0;
};

} // namespace Zorvik
