/*
 * Checks how a sensor chooses among nearby walkers, and how inventories add, spend, announce and
 * clear currencies. The fixture boots a world first, so the player and its inventory exist when a
 * test body starts. Results are read from the inventory itself, the player's balance or the count
 * of floating numbers.
 */
#include "core/economy/Currency.h"
#include "support/WorldTest.h"
#include "ui/flying/FlyingNumberManager.h"
#include "world/entities/PlayerInventoryEM.h"
#include "world/entities/Sensors.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

class Entities : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld();
    }
};

TEST_F(Entities, ASensorPicksByRoleAndDistanceAndRestsBetweenLooks) {
    AEntitySensorEM& eyes = *Place<AEntitySensorEM>(R"(
        base: characters/base/actor
        position: [1, 0, 0]
        components:
          - OverlapSphereSensorEM: {m_radius: 5, m_entityLayerToDetect: [Worker]}
          - Rigidbody: {isKinematic: true})");
    Entity& near = PlaceWalker({3, 0, 0});
    Entity& far = PlaceWalker({5, 0, 0});
    // From the sensor at x = 1 the walkers are 2, 4 and 8 away, so this one lies outside the
    // radius of 5.
    PlaceWalker({9, 0, 0});
    EXPECT_EQ(eyes.GetClosestEntityInSensor(), &near);
    EXPECT_EQ(eyes.GetFarthestEntityInSensor(), &far);

    near.layer = EntityLayer::Animal;
    Step();
    // The sensor still answers from its last look here; the change of layer shows only after a
    // second step.
    EXPECT_EQ(eyes.GetClosestEntityInSensor(), &near);
    Step();
    // Counting starts after the steps, so the query alone has to do without allocations.
    const AllocationCounter allocations;
    EXPECT_EQ(eyes.GetClosestEntityInSensor(), &far);
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(Entities, AnInventorySpendsNoMoreThanItHolds) {
    for (const Entity* actor : {&Player(), &PlaceWalker({3, 0, 3})}) {
        AEntityInventoryEM& inventory = *actor->inventory();
        EXPECT_EQ(inventory.SpendCurrency(Wood, 1, CurrencyRemoveMode::Spent), 0U);
        inventory.AddCurrency(Wood, 5);
        EXPECT_EQ(inventory.SpendCurrency(Wood, 2, CurrencyRemoveMode::Spent), 2U);
        // Three of the five are left, so a request for nine returns 3 and empties the balance
        // instead of wrapping below zero.
        EXPECT_EQ(inventory.SpendCurrency(Wood, 9, CurrencyRemoveMode::Spent), 3U);
        EXPECT_EQ(inventory.GetCurrencyAmountOfType(Wood), 0U);
    }
}

TEST_F(Entities, OnlyWhatDoesNotGoOnTheStackFloatsUpAndMoneyDoesSoQuietly) {
    const FlyingNumberManager& numbers = *Player().GetComponentInChildren<FlyingNumberManager>();
    Player().inventory()->AddCurrency(Wheat, 1);
    EXPECT_EQ(numbers.PlayingCount(), 0);
    Player().inventory()->AddCurrency(Currency::CurrentWorldMoney(), 1);
    EXPECT_EQ(numbers.PlayingCount(), 1);
    EXPECT_FALSE(numbers.config.forceTextBurstUpdateOnMerge);
    Player().inventory()->AddCurrency(Wood, 1);
    EXPECT_EQ(numbers.PlayingCount(), 2);
    EXPECT_TRUE(numbers.config.forceTextBurstUpdateOnMerge);
}

TEST_F(Entities, ThePlayersUnsavedBalancesAreClearedAloneAndUnannounced) {
    PlayerInventoryEM& inventory = *Player().GetComponent<PlayerInventoryEM>();
    inventory.AddCurrency(Duck, 2);
    inventory.AddCurrency(Wood, 3);
    // Stays attached to the end of the test, so both the partial and the full clearing must be
    // silent.
    GameDatas::onCurrencyRemoved.AddStatic([] { ADD_FAILURE() << "a removal was announced"; });
    inventory.ClearUnsavedCurrencies();
    EXPECT_EQ(Balance(Duck), 0U);
    EXPECT_EQ(Balance(Wood), 3U);
    inventory.FullyClear();
    EXPECT_EQ(Balance(Wood), 0U);
}

} // namespace
} // namespace Zorvik
