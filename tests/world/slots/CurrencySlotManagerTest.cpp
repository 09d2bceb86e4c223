/*
 * Fills slot grids with goods spawned far away and checks where they end up, which ones a take
 * returns and what counts as present. Goods need time to travel to their slots, so the tests step
 * the clock between filling a grid and asking where things are.
 */
#include "support/GoodsTest.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

class Slots : public GoodsTest {};

TEST_F(Slots, AGridFillsByColumnRowAndLayerAndGivesBackItsNewestItem) {
    BootWorld();
    CurrencySlotManager& slots = *Place<CurrencySlotManager>("components: [CurrencySlotManager]");
    int arrivals = 0;
    slots.onCurrencyAddedToSlot.Add(slots, [&] { ++arrivals; });
    slots.UpdateTotalAmountOfSlots(3);
    slots.UpdateTotalAmountOfSlots(5);
    // A smaller total does not shrink the grid: the five slots from the call before remain, as the
    // five arrivals below show.
    slots.UpdateTotalAmountOfSlots(2);
    std::vector<CurrencyInstance> items;
    for (const CurrencyType type : {Wheat, Egg, Wheat, Egg, Egg, Egg})
        slots.FillEmptySlot(items.emplace_back(SpawnItem(type, kFarAway)));

    // Goods count towards a trade while still on their way. The five slots took two Wheat and
    // three Egg, so three eggs can be traded and four cannot, yet nothing can be taken or counted
    // before it has landed.
    EXPECT_TRUE(slots.CanCompleteTrade({{}, Egg, 3}));
    EXPECT_FALSE(slots.CanCompleteTrade({{}, Egg, 4}));
    EXPECT_FALSE(slots.TakeFromSlot(Wheat));
    EXPECT_EQ(slots.CurrentCountInSlot(), 0);
    StepSeconds(0.25);
    EXPECT_EQ(arrivals, 5);
    // The sixth good found no free slot, and its model is gone.
    EXPECT_FALSE(items[5].currencyModel);
    const Vec3 places[] = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0.5f, 0}};
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(PositionOf(items[i]), IsAt(places[i])) << i;

    // Both items[0] and items[2] are Wheat, and the later one comes back. That empties slot 2,
    // which the Milk then fills with no step in between.
    EXPECT_EQ(slots.TakeFromSlot(Wheat), items[2]);
    slots.FillEmptySlot(items.emplace_back(SpawnItem(Milk, kFarAway)), true);
    EXPECT_THAT(PositionOf(items.back()), IsAt(places[2]));
}

TEST_F(Slots, AHiddenGridKeepsItsItemsAndOneAskedTooMuchGivesAllItHas) {
    BootWorld();
    CurrencySlotManager& hidden = *Place<CurrencySlotManager>("components: [CurrencySlotManager]");
    hidden.UpdateTotalAmountOfSlots(2);
    Stock(hidden, Wheat, 2);
    hidden.SetObjectActive(false);

    CurrencySlotManager& other = *Place<CurrencySlotManager>("components: [CurrencySlotManager]");
    other.UpdateTotalAmountOfSlots(9);
    EXPECT_EQ(TakeErrors("9 slots do not fit a grid of 8"), 1);
    Stock(other, Egg, 9);
    Step();
    EXPECT_EQ(other.CurrentCountInSlot(), 8);
    EXPECT_EQ(hidden.GetComponentsInChildren<CurrencyModel>(Inactive::Include).size(), 2U);
}

} // namespace
} // namespace Zorvik
