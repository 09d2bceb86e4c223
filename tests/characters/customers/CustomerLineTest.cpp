/*
 * Plays customers through a counter's queue, from entry to exit, in small worlds written as YAML.
 * A test boots its world, takes hold of the counter, then lets customers in, either through an
 * entry that spawns by itself or a chosen number at a closed one. Results are read from the places
 * in the line and from two static lists of CustomerManager, those who are out and those in the
 * pool, where a customer ends after leaving.
 */
#include "characters/customers/CustomerChair.h"
#include "characters/customers/CustomerManager.h"
#include "characters/customers/CustomerMovementEM.h"
#include "engine/animation/Animator.h"
#include "progression/worlds/GameManager.h"
#include "support/CounterTest.h"
#include "ui/currency/MultiCurrencyDisplay.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

/// An entry that lets nobody in by itself.
constexpr std::string_view kClosedEntry = R"(
    base: stations/customer_entry
    position: [0, 0, -6]
    components: [CustomerManager: {m_shouldBeInitAtStart: false}])";

class Queues : public CounterTest {
protected:
    /// Customers who set out one after another.
    std::vector<Ref<CustomerEM>> Invite(int count) {
        // Relies on SpawnCustomers adding exactly this many customers to the end of the list
        // before it returns; the next line takes them from there.
        Find<CustomerManager>()->SpawnCustomers(count);
        return {CustomerManager::customers->end() - count, CustomerManager::customers->end()};
    }

    // A customer without a place gives -1. With two lines the numbers start again in each, so five
    // customers may read 0, 1, 2, 0, 1.
    std::vector<int> PlacesOf(const std::vector<Ref<CustomerEM>>& customers) const {
        std::vector<int> places;
        places.reserve(customers.size());
        for (const Ref<CustomerEM>& customer : customers)
            places.push_back(m_line->GetCustomerIndex(*customer));
        return places;
    }

    static bool IsPooled(const Ref<CustomerEM>& customer) {
        return Contains(*CustomerManager::customersPool, customer);
    }
};

TEST_F(Queues, AGoodThatGoesOnSaleOpensASecondLineAndNobodyOrdersTwice) {
    BootWorld(R"(
        - {base: stations/counter_2, with: {good1: Wheat, good2: Flour, unlocker2: $BuyMill}, position: [0, 0, 5]}
        - {name: Mill, base: stations/mill, position: [-12, 0, 0]}
        - name: BuyMill
          base: unlockers/build
          with: {station: Mill, key: Mill, title: Mill, icon: goods/flour, cost: {MoneyWorld001: 5}, index: "00.00"})");
    // The counter is already part of this world, so it is only looked up here.
    UseCounter();
    Place(kClosedEntry);
    const auto queue = Invite(5);
    int firstCustomersOrders = 0;
    queue[0]->onTradeRequest.Add(m_line, [&] { ++firstCustomersOrders; });
    StepSeconds(5);
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 3, 4));
    // Flour waits for BuyMill. The question is put twenty times so that a wrong offer made only
    // now and then would still show.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(m_counter->GetTrade({}).requestType, Wheat);

    Datas().AddCurrency(MoneyWorld001, 5);
    Teleport(Player(), FindObject("BuyMill").GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return m_counter->currentAcceptedCurrenciesCount() == 2; }));
    StepSeconds(3);
    // The last two of the five have moved to the front of the second line, while the first three
    // kept their places.
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 0, 1));
    // Re-forming the lines must not make the customer at the front ask for his order again.
    EXPECT_EQ(firstCustomersOrders, 1);
    EXPECT_TRUE(queue[3]->IsWaitingForTrade());
    // The two lines stand half a metre to either side of the counter's middle, at x 0.
    EXPECT_NEAR(PositionOf(queue[0]).x, -0.5f, 0.2f);
    EXPECT_NEAR(PositionOf(queue[3]).x, 0.5f, 0.2f);

    Reboot();
    UseCounter();
    // The purchase has to outlast the reboot: both goods are on sale without paying again.
    EXPECT_EQ(m_counter->currentAcceptedCurrenciesCount(), 2);
}

TEST_F(Queues, ACounterDrawsCustomersOnlyOnceItIsBuilt) {
    BootWorld(R"(
        - {base: stations/counter_1, with: {good1: Wheat}, position: [0, 0, 5]}
        - {base: stations/customer_entry, position: [0, 0, -6]}
        - name: BuyCounter
          base: unlockers/build
          with: {station: Counter, key: Stall, title: Stall, icon: goods/wheat, cost: {MoneyWorld001: 5}, index: "00.00"})");
    UseCounter();
    StepSeconds(3);
    // The entry here is not a closed one, so only the unbought counter keeps customers away.
    EXPECT_THAT(*CustomerManager::customers, testing::IsEmpty());

    Datas().AddCurrency(MoneyWorld001, 5);
    Teleport(Player(), FindObject("BuyCounter").GetTransform().Position());
    ASSERT_TRUE(StepUntil([] { return !CustomerManager::customers->empty(); }));
    StepSeconds(1);
    Stock(Wheat, 4);
    EXPECT_TRUE(StepUntil([&] { return m_pile->Worth() > 0; }));
}

TEST_F(Queues, TheQueueClosesUpBehindWhoeverLeaves) {
    BootWorld();
    OpenCounter();
    Place(kClosedEntry);
    const auto queue = Invite(7);
    // The line holds six, so the seventh customer gets no place.
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 3, 4, 5, -1));
    queue[4]->GoToExit();
    // Only the one behind the leaver moves up, from 5 to 4. The freed place does not go to the
    // seventh, who was turned away earlier.
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 3, -1, 4, -1));
    queue[0]->GoToExit();
    EXPECT_THAT(PlacesOf(queue), ElementsAre(-1, 0, 1, 2, -1, 3, -1));

    StepSeconds(6);
    EXPECT_TRUE(queue[1]->IsWaitingForTrade());
    EXPECT_FALSE(queue[2]->IsWaitingForTrade());
    EXPECT_LT(glm::distance(PositionOf(queue[5]), m_line->GetCustomerPosition(*queue[5])), 0.2f);
    // The seventh, who had no place, goes back to the pool just as the two who left the queue do.
    EXPECT_TRUE(IsPooled(queue[0]) && IsPooled(queue[4]) && IsPooled(queue[6]));
}

TEST_F(Queues, CustomersComeOnlyWhenLetInAndPassTheCapByOneAtMost) {
    // Set before the world boots, so that the cap holds from the first customer.
    EditSettings([](GameConfig& config) { config.game.maxCustomersOnMap = 3; });
    BootWorld();
    const Ref<CustomerManager> manager = Place<CustomerManager>(kClosedEntry);
    OpenCounter();
    StepSeconds(2);
    EXPECT_THAT(*CustomerManager::customers, testing::IsEmpty());

    manager->SetIsInit(true);
    StepSeconds(2);
    EXPECT_THAT(CustomerManager::customers->size(), testing::AnyOf(3, 4));
    // Adding both lists shows a customer who is missing from both or stands in both, however many
    // are out.
    EXPECT_EQ(CustomerManager::customers->size() + CustomerManager::customersPool->size(), 8);
}

TEST_F(Queues, ABuyerLeavesWhenTheCounterAndTheEntryVanishInMidSale) {
    BootWorld();
    OpenCounter();
    Place(kEntry);
    Stock(Wheat, 4);
    ASSERT_TRUE(StepUntil([&] { return m_pile->Worth() > 0; }));
    // Held from before the counter is destroyed, so that the test can still ask what became of
    // him.
    const Ref<CustomerEM> buyer = m_line->servedCustomers().front();
    m_counter->DestroyObject();
    Find<CustomerManager>()->DestroyObject();
    StepSeconds(5);
    EXPECT_TRUE(IsPooled(buyer));
}

TEST_F(Queues, OnlyALongWalkGoesByTheBestWaypoint) {
    BootWorld(R"(
        - {base: stations/customer_waypoint, position: [-4, 0, 12]}
        - {base: stations/customer_waypoint, position: [2, 3, 5]})");
    // The walk of 8 stays on the straight line. The walk of 14 bends to x 2: by that waypoint the
    // way is about 14.6 long, by the one at x -4 about 17.1.
    for (const auto& [distance, detour] : {std::pair{8.0f, 0.0f}, {14.0f, 2.0f}}) {
        const auto walker = Place<CustomerMovementEM>("base: characters/customer");
        bool hasArrived = false;
        float widest = 0;
        walker->SetDestination({0, 0, distance}, {walker, [&] { hasArrived = true; }});
        ASSERT_TRUE(StepUntil([&] {
            // Keeps the greatest sideways distance of the whole walk, since at the end he is back
            // at x 0 and the detour no longer shows.
            widest = std::max(widest, std::abs(PositionOf(walker).x));
            return hasArrived;
        }));
        EXPECT_NEAR(widest, detour, 0.2f);
        EXPECT_NEAR(PositionOf(walker).z, distance, 0.2f);
    }
}

TEST_F(Queues, ASeatedCustomerOrdersAndStays) {
    BootWorld("- {base: stations/chair, with: {good: Cake}, position: [4, 0, 0]}");
    Place(kEntry);
    StepSeconds(15);
    // The entry goes on letting people in for fifteen seconds, but one chair draws only one guest.
    ASSERT_EQ(CustomerManager::customers->size(), 1);
    const CustomerEM& guest = *CustomerManager::customers->front();
    EXPECT_EQ(guest.CurrentTrade().requestType, Cake);
    EXPECT_TRUE(guest.animator()->IsInState("Sit"));
    // Nothing here supplies a Cake, so the order stays open and its bubble stays up.
    EXPECT_TRUE(Find<MultiCurrencyDisplay>("Order")->IsVisible());
}

TEST_F(Queues, TheWorldCanEndInMidSale) {
    BootWorld();
    OpenCounter();
    Place(kEntry);
    Stock(Wheat, 4);
    ASSERT_TRUE(StepUntil([&] { return m_pile->Worth() > 0; }));
    GameManager::Instance()->GoToWorld(1, false);
    StepSeconds(3);
    // Inactive customers count too, so one merely switched off would fail this.
    EXPECT_THAT(World::Get().FindAll<CustomerEM>(Inactive::Include), testing::IsEmpty());
    EXPECT_EQ(ItemsInWorld(), 0);
}

} // namespace
} // namespace Zorvik
