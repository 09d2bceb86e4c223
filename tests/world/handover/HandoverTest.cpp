/*
 * Moves goods between shelves, piles, hoppers, the ground and the stacks of the player or a
 * helper, by placing a carrier in a zone and letting time pass. Worlds are described in YAML, and
 * tests then compare the places where an amount is kept: stack, inventory, saved balance and the
 * items present in the world. Some reboot the world to check that the same amounts come back from
 * the save.
 */
#include "support/GoodsTest.h"
#include "world/entities/Inventories.h"
#include "world/handover/CurrencyStackInteractable.h"
#include "world/handover/CurrencyStockerInteractable.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class Goods : public GoodsTest {};

TEST_F(Goods, CarriedFromSlotsToAHopperLeaveStackInventoryAndSaveAgreeing) {
    BootWorld(R"(
        - {name: Shelf, base: slots/grid, with: {slots: 4}, position: [5, 0, 2]}
        - base: zones/output
          position: [5, 0, 0]
          components: [TakeCurrencyFromSlotInteractable: {m_slotManager: ../Shelf, m_wantedType: [Wheat, Egg]}]
        - base: zones/input
          position: [-3, 0, 4]
          components: [CurrencyStockerInteractable: {m_acceptedCurrencies: {Wheat: 1}, m_maxStockAmount: 2}]
    )");
    const auto shelf = Find<CurrencySlotManager>("Shelf");
    const auto hopper = Find<CurrencyStockerInteractable>("Input");
    std::vector<CurrencyType> refused;
    hopper->onPlayerCantAddMoreCurrency.Add(hopper, [&](const auto& types) { refused = types; });
    Stock(*shelf, Egg, 1);
    Stock(*shelf, Wheat, 3);

    // The path leads through the output zone at x = 5, so passing it must not be enough; the
    // second walk ends inside and does collect.
    WalkTo({8, 0, 0});
    EXPECT_EQ(Stack().size(), 0) << "Walking through takes nothing.";
    WalkTo({5, 0, 0});
    StepSeconds(1);
    EXPECT_TRUE(shelf->IsEmpty());
    EXPECT_EQ(Balance(Wheat), 3U);

    WalkTo(hopper);
    StepSeconds(1);
    EXPECT_EQ(hopper->GetAmountOfCurrencyInStock(Wheat), 2);
    // Three wheat meet a limit of two, so one is refused. The egg is not reported, as the hopper
    // does not accept eggs at all.
    EXPECT_THAT(refused, ElementsAre(Wheat));
    // Runs the same checks before and after a reboot, so one wheat and one egg must survive it
    // without being lost or doubled.
    for (const bool isRestarted : {false, true}) {
        if (isRestarted)
            Reboot();
        for (const CurrencyType type : {Wheat, Egg}) {
            EXPECT_EQ(Stack().GetCurrencyAmountOfType(type), 1);
            EXPECT_EQ(Player().inventory()->GetCurrencyAmountOfType(type), 1U);
            EXPECT_EQ(Balance(type), 1U);
        }
        EXPECT_EQ(Player().GetComponentsInChildren<CurrencyModel>().size(), 2U);
        EXPECT_EQ(ItemsInWorld(), 2U);
    }
}

TEST_F(Goods, ABagOfSeedIsWorthSeveralUnitsAndMayOverfillAHopper) {
    BootWorld("- {base: zones/input, position: [5, 0, 0]}");
    CurrencyStockerInteractable& hopper = *Find<CurrencyStockerInteractable>("Input");
    // A bag counts as 3 units against a limit of 4.
    hopper.Setup({{Seed, 3}}, hopper.GetTransform(), 4, 0.05f);
    Teleport(Player(), {5, 0, 0});
    // At 3 the hopper is below its limit and takes a whole bag, reaching 6. At 6 it is full, so
    // the third bag stays in the player's hands and is the one item left in the world.
    for (const int stock : {3, 6, 6}) {
        Stack().SetCarriedCurrency(SpawnItem(Seed, {}));
        StepSeconds(0.5);
        EXPECT_EQ(hopper.GetAmountOfCurrencyInStock(Seed), stock);
    }
    EXPECT_TRUE(Stack().IsCarrying(Seed));
    EXPECT_EQ(ItemsInWorld(), 1U);

    int removals = 0;
    hopper.onCurrencyRemoved.Add(hopper, [&] { ++removals; });
    hopper.RemoveFromStock(Seed, 2);
    EXPECT_EQ(hopper.GetAmountOfCurrencyInStock(Seed), 4);
    // Asks for 5 of the remaining 4, so the stock must stop at 0. Of the two removals, one is
    // announced.
    hopper.RemoveFromStock(Seed, 5);
    EXPECT_EQ(hopper.GetAmountOfCurrencyInStock(Seed), 0);
    EXPECT_EQ(removals, 1);
}

TEST_F(Goods, ASeedReceiverPaysTenWheatWhateverTheRoom) {
    BootWorld("- {base: zones/area, position: [5, 0, 0], components: [SeedReceiverInteractable: {m_fieldTrs: .}]}");
    // Fills the stack to its limit, so the ten wheat can land only if the payment ignores that
    // limit.
    Give(Player(), Egg, Stack().GetStackLimit());
    Stack().SetCarriedCurrency(SpawnItem(Seed, {}));
    Teleport(Player(), {5, 0, 0});
    StepSeconds(1);
    EXPECT_FALSE(Stack().CarriedCurrency());
    EXPECT_EQ(Stack().GetCurrencyAmountOfType(Wheat), 10);
    EXPECT_EQ(Balance(Wheat), 10U);
}

TEST_F(Goods, AHelperShelvesOnlyWhatThereIsRoomFor) {
    BootWorld(R"(
        - {name: Shelf, base: slots/grid, with: {slots: 1}}
        - base: zones/shelve
          with: {roles: [Worker]}
          position: [5, 0, 0]
          components: [PutCurrencyInSlotInteractable: {m_slotManager: ../Shelf, m_wantedType: [Egg, Wheat]}]
    )");
    Entity& helper = PlaceWalker(kFarAway);
    Give(helper, Egg, 1);
    Give(helper, Wheat, 1);
    Teleport(helper, {5, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Find<CurrencySlotManager>("Shelf")->GetAmountOfTakenSlot(Egg), 1);
    // The single slot took the egg. Its entry remains in the table with 0, and the wheat stays
    // with the helper.
    EXPECT_EQ(helper.inventory()->currencyInventory(), CurrencyTable({{Egg, 0}, {Wheat, 1}}));
    EXPECT_EQ(helper.Stack()->size(), 1);
    // A helper's goods do not count towards the player's balance.
    EXPECT_EQ(Balance(Wheat), 0U);
}

TEST_F(Goods, APileIsCollectedOnceAndComesBackOnlyIfItMay) {
    BootWorld(R"(
        - {name: Once, base: slots/pile, with: {key: once, currency: Wood, amount: 5, worth: 3}, position: [5, 0, 0]}
        - name: Again
          base: slots/pile
          with: {key: again, currency: Stone, amount: 2}
          position: [-5, 0, 0]
          components: [CurrencyStackInteractable: {m_isOneTimeUse: false}]
    )");
    // Visits both piles twice; a second visit must add nothing.
    for (const float x : {5.0f, -5.0f, 5.0f, -5.0f})
        Teleport(Player(), {x, 0, 0});
    StepSeconds(0.5);
    // Five pieces worth 3 make 15, while the stone pile gives 2 for its two pieces.
    EXPECT_EQ(Balance(Wood), 15U);
    EXPECT_EQ(Balance(Stone), 2U);
    EXPECT_EQ(ItemsInWorld(), 0U);
    // The key of the reusable pile is saved as well, so what brings it back after the reboot is
    // its own setting, not a missing key.
    EXPECT_THAT(Datas().currencyStackOneTimeUse, testing::UnorderedElementsAre("once", "again"));

    Reboot();
    EXPECT_EQ(World::Get().FindAll<CurrencyStackInteractable>().size(), 1U);
    EXPECT_EQ(Find<CurrencyStackInteractable>("Again")->GetComponentsInChildren<CurrencyModel>().size(), 2U);
}

TEST_F(Goods, APileOfGoodsLandsOnTheStackOneItemForEachUnit) {
    BootWorld(R"(
        - {name: Eggs, base: slots/pile, with: {key: eggs, currency: Egg, amount: 2, worth: 2}, position: [5, 0, 0]}
    )");
    Teleport(Player(), {5, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Balance(Egg), 4U);
    // Two pieces worth 2 become four separate eggs on the stack, and the reboot must restore
    // exactly those four.
    EXPECT_EQ(Stack().GetCurrencyAmountOfType(Egg), 4);

    Reboot();
    StepSeconds(1);
    EXPECT_EQ(Stack().GetCurrencyAmountOfType(Egg), 4);
}

} // namespace
} // namespace Zorvik
