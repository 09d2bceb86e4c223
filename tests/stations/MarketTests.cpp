/*
 * Runs the selling side of the game: counters, customer lines, money piles, the bin and the
 * customers' comings and goings. The fixture finds the counter, its line, its drop zone and its
 * money pile. Tests then stock goods, put the player at the cashier's place and step time until
 * customers have paid or moved on. Customers on the map and pooled ones are held in lists that
 * belong to CustomerManager as a class, which the tests read directly.
 */
#include "characters/customers/CustomerChair.h"
#include "characters/customers/CustomerLine.h"
#include "characters/customers/CustomerManager.h"
#include "characters/customers/CustomerMovementEM.h"
#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "engine/animation/Animator.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "stations/selling/TrashInteractable.h"
#include "support/WorldTest.h"
#include "ui/currency/MultiCurrencyDisplay.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

constexpr std::string_view kWheatCounter = "{base: stations/counter_1, with: {good1: Wheat}, position: [0, 0, 5]}";
constexpr std::string_view kEntry = "{base: stations/customer_entry, position: [0, 0, -6]}";
/// An entry that lets nobody in by itself.
constexpr std::string_view kClosedEntry = R"(
    base: stations/customer_entry
    position: [0, 0, -6]
    components: [CustomerManager: {m_shouldBeInitAtStart: false}])";

class Market : public WorldTest {
protected:
    void OpenCounter(std::string_view yaml = kWheatCounter) {
        Place(yaml);
        UseCounter();
    }

    // Fetches the counter's parts again, as is needed after a reboot has rebuilt the world. It
    // looks up a counter and a line by type alone, so the tests keep to one counter.
    void UseCounter() {
        m_counter = Find<SellingPoint>();
        m_line = Find<CustomerLine>();
        m_stock = m_counter->dropZone();
        m_pile = m_counter->moneyStack();
        Step(2);
    }

    // Leaves the player at the cashier's place, so sales can begin as soon as the goods are
    // delivered. A test that wants an unattended counter has to deliver in another way.
    void Stock(CurrencyType good, int count) {
        Give(Player(), good, count);
        Teleport(Player(), PositionOf(m_stock));
        ASSERT_TRUE(StepUntil([] { return Player().Stack()->size() == 0; }));
        Teleport(Player(), PositionOf(m_counter->cashierZone()));
    }

    /// Customers who set out one after another.
    std::vector<Ref<CustomerEM>> Invite(int count) {
        Find<CustomerManager>()->SpawnCustomers(count);
        // New customers are added at the end of the shared list, so the last ones are those just
        // spawned.
        return {CustomerManager::customers->end() - count, CustomerManager::customers->end()};
    }

    std::vector<int> PlacesOf(const std::vector<Ref<CustomerEM>>& customers) const {
        std::vector<int> places;
        // A customer without a place in the line has index -1. With two lines, the index counts
        // within the customer's own line.
        for (const Ref<CustomerEM>& customer : customers)
            places.push_back(m_line->GetCustomerIndex(*customer));
        return places;
    }

    static Vec3 PositionOf(const Ref<Component>& component) { return component->GetTransform().Position(); }
    static int PriceOf(CurrencyType good) { return int(Currency::Of(good).sellingPrice); }
    static bool IsPooled(const Ref<CustomerEM>& customer) {
        return Contains(*CustomerManager::customersPool, customer);
    }

    /// Where a mission for money would send the player.
    static Ref<MissionTarget> MoneyTarget() {
        return MissionManager::Instance()->GetNearestMissionTarget(
            VerbType::Get, ContextType::Currency,
            [](const GenericContext& context) { return CurrencyContext(AnyMoney).IsContextMatching(context); });
    }

    Ref<SellingPoint> m_counter;
    Ref<CustomerLine> m_line;
    Ref<SellingPointInteractable> m_stock;
    Ref<MoneyStackInteractable> m_pile;
};

TEST_F(Market, APlayerWhoFollowsTheTargetsTurnsEverySheafIntoMoney) {
    // Orders are fixed at two sheaves, so four sheaves are exactly two orders and none is left
    // unsold.
    EditSettings([](GameConfig& config) { config.game.minMaxAmountPerTrade[Wheat] = {2, 2}; });
    BootWorld();
    OpenCounter();
    Place(kEntry);
    Give(Player(), Wheat, 4);
    // Nothing has been delivered and the pile is empty, so no target promises money yet.
    EXPECT_FALSE(MoneyTarget());

    WalkTo(Find<MissionTarget>("SellWheat"));
    StepSeconds(6);
    EXPECT_EQ(Balance(Wheat), 0);
    EXPECT_EQ(m_stock->GetCurrencyAmount(Wheat), 4) << "nothing sells without a cashier";
    EXPECT_TRUE(Find<MultiCurrencyDisplay>("LeftOrder")->IsVisible());

    // The same query leads him to two places in turn: first to where he serves the waiting
    // customer and, once the bills lie there, to the pile.
    WalkTo(MoneyTarget());
    ASSERT_TRUE(StepUntil([&] { return m_stock->IsEmpty(); }, 5));
    StepSeconds(2);
    EXPECT_EQ(m_pile->Worth(), 4 * PriceOf(Wheat));

    WalkTo(MoneyTarget());
    StepSeconds(5);
    EXPECT_EQ(Balance(MoneyWorld001), 4 * PriceOf(Wheat));
    EXPECT_FALSE(MoneyTarget());
    EXPECT_TRUE(World::Get().FindAll<CurrencyModel>().empty());
}

TEST_F(Market, AFractionalIncomePaysItsShareOnAverage) {
    EditSave([](GameDatas& datas) { datas.upgradeLevels["Income"] = 2; });
    BootWorld(R"(
        - {base: stations/counter_1, with: {good1: Cake}, position: [0, 0, 5]}
        - components: [FakeCustomer: {sellingPoint: $Counter, requestType: Cake, askFrequency: 1}])");
    UseCounter();
    Currency::Of(Cake).sellingPrice = 199.5f;
    Stock(Cake, 5);
    ASSERT_TRUE(StepUntil([&] { return m_stock->IsEmpty(); }, 5.5));
    EXPECT_NEAR(m_pile->Worth(), 1000 * Content::Get().Load<AUpgradeAsset>("upgrades/income")->GetCurrentValue(), 50);
}

TEST_F(Market, OrdersUseUpTheTicketsAndAvoidWhatIsAlreadyOrdered) {
    EditSettings([](GameConfig& config) {
        // The pool has 60 tickets and the test draws 120 orders, which empties it exactly twice.
        // The counts must therefore be exactly 60, 20 and 40, which independent random draws would
        // rarely give.
        config.game.customerTradeChancesPool = {{Wheat, 30}, {Egg, 10}, {Milk, 20}};
    });
    BootWorld();
    OpenCounter("{base: stations/counter_3, with: {good1: Wheat, good2: Egg, good3: Milk}, position: [0, 0, 5]}");

    OrderedMap<CurrencyType, int> orders;
    OrderedSet<int> wheatAmounts;
    for (int i = 0; i < 120; ++i) {
        const CustomerTrade trade = m_counter->GetTrade({});
        ++orders[trade.requestType];
        if (trade.requestType == Wheat)
            wheatAmounts.Add(trade.requestAmount);
    }
    EXPECT_THAT((std::array{orders[Wheat], orders[Egg], orders[Milk]}), ElementsAre(60, 20, 40));
    EXPECT_THAT(std::vector(wheatAmounts.begin(), wheatAmounts.end()), testing::UnorderedElementsAre(2, 3, 4));

    // With a wheat order open, new orders go to egg and milk, although half of the tickets are for
    // wheat.
    m_counter->RegisterTrade(Wheat);
    for (int i = 0; i < 60; ++i)
        EXPECT_NE(m_counter->GetTrade({}).requestType, Wheat);
}

TEST_F(Market, AGoodThatGoesOnSaleOpensASecondLineAndNobodyOrdersTwice) {
    BootWorld(R"(
        - {base: stations/counter_2, with: {good1: Wheat, good2: Flour, unlocker2: $BuyMill}, position: [0, 0, 5]}
        - {name: Mill, base: stations/mill, position: [-12, 0, 0]}
        - name: BuyMill
          base: unlockers/build
          with: {station: Mill, key: Mill, title: Mill, icon: goods/flour, cost: {MoneyWorld001: 5}, index: "00.00"})");
    UseCounter();
    Place(kClosedEntry);
    const auto queue = Invite(5);
    int firstCustomersOrders = 0;
    // Counts how often the first customer orders, because a rebuilt line must not make him order
    // again.
    queue[0]->onTradeRequest.Add(m_line, [&] { ++firstCustomersOrders; });
    StepSeconds(5);
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 3, 4));
    // Flour is on the counter's list, but its unlocker has not been bought, so it must not be
    // ordered yet.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(m_counter->GetTrade({}).requestType, Wheat);

    Datas().AddCurrency(MoneyWorld001, 5);
    Teleport(Player(), FindObject("BuyMill").GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return m_counter->currentAcceptedCurrenciesCount() == 2; }));
    StepSeconds(3);
    // The five split into lines of three and two: the first three keep their places, and the last
    // two become 0 and 1 of the new line. The fourth customer is now at a head and waits for his
    // trade.
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 0, 1));
    EXPECT_EQ(firstCustomersOrders, 1);
    EXPECT_TRUE(queue[3]->IsWaitingForTrade());
    // The lines stand half a unit to either side of the counter's middle.
    EXPECT_NEAR(PositionOf(queue[0]).x, -0.5f, 0.2f);
    EXPECT_NEAR(PositionOf(queue[3]).x, 0.5f, 0.2f);

    Reboot();
    UseCounter();
    EXPECT_EQ(m_counter->currentAcceptedCurrenciesCount(), 2);
}

TEST_F(Market, ACounterDrawsCustomersOnlyOnceItIsBuilt) {
    BootWorld(R"(
        - {base: stations/counter_1, with: {good1: Wheat}, position: [0, 0, 5]}
        - {base: stations/customer_entry, position: [0, 0, -6]}
        - name: BuyCounter
          base: unlockers/build
          with: {station: Counter, key: Stall, title: Stall, icon: goods/wheat, cost: {MoneyWorld001: 5}, index: "00.00"})");
    UseCounter();
    // The entry is open, but the counter is not built, so nobody may set out for it.
    StepSeconds(3);
    EXPECT_THAT(*CustomerManager::customers, testing::IsEmpty());

    Datas().AddCurrency(MoneyWorld001, 5);
    Teleport(Player(), FindObject("BuyCounter").GetTransform().Position());
    ASSERT_TRUE(StepUntil([] { return !CustomerManager::customers->empty(); }));
    StepSeconds(1);
    Stock(Wheat, 4);
    EXPECT_TRUE(StepUntil([&] { return m_pile->Worth() > 0; }));
}

TEST_F(Market, AHelperWhoLeavesInMidCycleDoesNotBlockSales) {
    BootWorld();
    OpenCounter();
    Stock(Wheat, 2);
    // A cycle of ten seconds keeps the helper in the middle of a delivery for the whole test.
    m_stock->interactionZone().As<TimeInteractionZone>()->baseInteractionDuration = 10;
    Entity& helper = PlaceWalker({-8, 0, 0});
    Teleport(helper, PositionOf(m_stock));
    // Or its first cycle would be instant.
    m_stock->interactionZone()->RecordOf(helper)->progress = 0;
    Give(helper, Wheat, 1);
    // While a helper with wheat is in mid-cycle at the drop zone, no wheat can be taken from it.
    // His leaving has to lift that, or the counter would stop selling.
    EXPECT_FALSE(m_counter->TakeOneFromSlotManager(Wheat));

    Teleport(helper, {-8, 0, 0});
    EXPECT_TRUE(m_counter->TakeOneFromSlotManager(Wheat));
}

TEST_F(Market, HelpersFindOnlyCountersThatWantWhatTheyCarry) {
    BootWorld();
    OpenCounter();
    Stock(Wheat, 3);
    Entity& helper = PlaceWalker({-8, 0, 0});
    const InteractableManager& registry = *InteractableManager::Instance();
    // The counter wants wheat, but the helper carries none, so there is no task for him.
    EXPECT_FALSE(registry.GetSpecificSellingPointTask(helper, Wheat));

    Give(helper, Wheat, 1);
    Give(helper, Egg, 1);
    EXPECT_EQ(registry.GetSpecificSellingPointTask(helper, Wheat), m_stock);
    EXPECT_FALSE(registry.GetSpecificSellingPointTask(helper, Egg));
    // The stock is 3, and the limit is exclusive: 3 is not below 3, but it is below 4.
    EXPECT_FALSE(registry.GetSpecificLowSellingPointTask(helper, Wheat, 3));
    EXPECT_TRUE(registry.GetSpecificLowSellingPointTask(helper, Wheat, 4));
    EXPECT_TRUE(registry.CheckIfSellingPointIsAvailable(Wheat));
    // Availability depends on what the counter accepts, not on what a helper carries.
    EXPECT_FALSE(registry.CheckIfSellingPointIsAvailable(Egg));
}

TEST_F(Market, APilePaysEveryBillHoweverHighAndIsATargetWheneverItHasAny) {
    BootWorld("- {base: stations/bill_pile, position: [5, 0, 0]}");
    const Ref<MoneyStackInteractable> pile = Find<MoneyStackInteractable>();
    int collections = 0;
    size_t credits = 0;
    // Two counters, because they differ: one visit is one collection, but it may credit the money
    // in many steps.
    pile->onCollect += {pile, [&] { ++collections; }};
    GameDatas::onCurrencyAdded.Add(pile, [&] { ++credits; });

    // Bill by bill, in one go, and with unseen bills beyond the grid.
    for (const auto& [bills, expectedCredits] : {std::pair{12, 12}, {29, 29}, {30, 1}, {90, 2}}) {
        SCOPED_TRACE(bills);
        const uint64_t before = Balance(MoneyWorld001);
        credits = 0;
        for (int i = 0; i < bills; ++i)
            pile->AddObject();
        EXPECT_TRUE(MoneyTarget());
        Teleport(Player(), PositionOf(pile));
        StepSeconds(1);
        EXPECT_EQ(Balance(MoneyWorld001) - before, bills);
        EXPECT_EQ(credits, expectedCredits);
        EXPECT_FALSE(MoneyTarget());
        // He steps off the pile, so the next bills gather first and are not taken one at a time as
        // they are added.
        Teleport(Player(), {});
    }
    EXPECT_EQ(collections, 4);
    // An ordinary pile can fill again, so nothing about it may be recorded as used up.
    EXPECT_THAT(Datas().currencyStackOneTimeUse, testing::IsEmpty());
}

TEST_F(Market, AOneTimePileStaysUntilItIsCollected) {
    BootWorld("- {base: stations/one_time_pile, with: {bills: 10}, position: [5, 0, 0]}");
    // The first reboot comes before he collects, and the pile must still be there. After the
    // second one it must be gone, while its ten bills stay in the balance.
    Reboot();
    Teleport(Player(), PositionOf(Find<MoneyStackInteractable>()));
    StepSeconds(1);
    Reboot();
    EXPECT_FALSE(Find<MoneyStackInteractable>());
    EXPECT_EQ(Balance(MoneyWorld001), 10);
    EXPECT_THAT(Datas().currencyStackOneTimeUse, ElementsAre("FTUESoftStack"));
}

TEST_F(Market, TheBinTakesWhatIsInTheHandsThenTheStackFromTheTop) {
    BootWorld("- {base: stations/bin, position: [5, 0, 0]}");
    Give(Player(), Wheat, 1);
    Give(Player(), Egg, 1);
    // The seed goes into the hands, not onto the stack. It is thrown away first, and without a
    // removal event, so the list holds just the two stacked goods.
    Player().Stack()->SetCarriedCurrency(SpawnItem(Seed, {}));
    std::vector<CurrencyType> lost;
    GameDatas::onCurrencyRemoved.Add(Player(), [&](CurrencyType type, uint64_t, CurrencyRemoveMode mode) {
        EXPECT_EQ(mode, CurrencyRemoveMode::Lost);
        // By the time the first stacked good is lost, the hands must already be empty.
        EXPECT_FALSE(Player().Stack()->CarriedCurrency());
        lost.push_back(type);
    });
    WalkTo(Find<TrashInteractable>());
    StepSeconds(2);
    // Egg was given last and lies on top, so it goes before wheat.
    EXPECT_THAT(lost, ElementsAre(Egg, Wheat));
    EXPECT_TRUE(World::Get().FindAll<CurrencyModel>().empty());
}

TEST_F(Market, TheQueueClosesUpBehindWhoeverLeaves) {
    BootWorld();
    OpenCounter();
    Place(kClosedEntry);
    const auto queue = Invite(7);
    // The line has six places. The seventh customer gets none, goes home and is found in the pool
    // at the end.
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 3, 4, 5, -1));
    queue[4]->GoToExit();
    // Whoever stands behind the gap moves up one place, from 5 to 4, and those in front keep
    // theirs. The customer already turned away is not called back.
    EXPECT_THAT(PlacesOf(queue), ElementsAre(0, 1, 2, 3, -1, 4, -1));
    queue[0]->GoToExit();
    EXPECT_THAT(PlacesOf(queue), ElementsAre(-1, 0, 1, 2, -1, 3, -1));

    StepSeconds(6);
    // Only the head of the line waits for a trade, and after the two departures that is the second
    // customer.
    EXPECT_TRUE(queue[1]->IsWaitingForTrade());
    EXPECT_FALSE(queue[2]->IsWaitingForTrade());
    EXPECT_LT(glm::distance(PositionOf(queue[5]), m_line->GetCustomerPosition(*queue[5])), 0.2f);
    EXPECT_TRUE(IsPooled(queue[0]) && IsPooled(queue[4]) && IsPooled(queue[6]));
}

TEST_F(Market, CustomersComeOnlyWhenLetInAndPassTheCapByOneAtMost) {
    EditSettings([](GameConfig& config) { config.game.maxCustomersOnMap = 3; });
    BootWorld();
    const Ref<CustomerManager> manager = Place<CustomerManager>(kClosedEntry);
    OpenCounter();
    StepSeconds(2);
    EXPECT_THAT(*CustomerManager::customers, testing::IsEmpty());

    manager->SetIsInit(true);
    StepSeconds(2);
    // Four is allowed with a cap of three, as the title says: the cap may be passed by one.
    EXPECT_THAT(CustomerManager::customers->size(), testing::AnyOf(3, 4));
    // Customers on the map and in the pool add up to eight, so the pooled ones are used again
    // rather than new ones made.
    EXPECT_EQ(CustomerManager::customers->size() + CustomerManager::customersPool->size(), 8);
}

TEST_F(Market, ABuyerLeavesWhenTheCounterAndTheEntryVanishInMidSale) {
    BootWorld();
    OpenCounter();
    Place(kEntry);
    Stock(Wheat, 4);
    // The first money on the pile shows that the sale is under way, so the buyer loses both the
    // counter and the entry while being served.
    ASSERT_TRUE(StepUntil([&] { return m_pile->Worth() > 0; }));
    const Ref<CustomerEM> buyer = m_line->servedCustomers().front();
    m_counter->DestroyObject();
    Find<CustomerManager>()->DestroyObject();
    StepSeconds(5);
    // The pool belongs to the class and can still be read after the entry is destroyed. The buyer
    // must find his way there without it.
    EXPECT_TRUE(IsPooled(buyer));
}

TEST_F(Market, OnlyALongWalkGoesByTheBestWaypoint) {
    BootWorld(R"(
        - {base: stations/customer_waypoint, position: [-4, 0, 12]}
        - {base: stations/customer_waypoint, position: [2, 3, 5]})");
    // A walk of 8 goes straight, so it strays 0 sideways. On the walk of 14, the waypoint at x = 2
    // makes about 14.6 in all over the ground and the one at x = -4 about 17.1, so the walker
    // strays by 2.
    for (const auto& [distance, detour] : {std::pair{8.0f, 0.0f}, {14.0f, 2.0f}}) {
        const auto walker = Place<CustomerMovementEM>("base: characters/customer");
        bool hasArrived = false;
        float widest = 0;
        walker->SetDestination({0, 0, distance}, {walker, [&] { hasArrived = true; }});
        ASSERT_TRUE(StepUntil([&] {
            // Keeps the largest distance from the straight line, which shows the waypoint used
            // even after the walker has come back to x = 0.
            widest = std::max(widest, std::abs(PositionOf(walker).x));
            return hasArrived;
        }));
        EXPECT_NEAR(widest, detour, 0.2f);
        EXPECT_NEAR(PositionOf(walker).z, distance, 0.2f);
    }
}

TEST_F(Market, ASeatedCustomerOrdersAndStays) {
    BootWorld("- {base: stations/chair, with: {good: Cake}, position: [4, 0, 0]}");
    Place(kEntry);
    // Long enough to walk in, sit down and order. There is one chair, so one customer comes, and
    // nobody serves him his cake.
    StepSeconds(15);
    ASSERT_EQ(CustomerManager::customers->size(), 1);
    const CustomerEM& guest = *CustomerManager::customers->front();
    EXPECT_EQ(guest.CurrentTrade().requestType, Cake);
    EXPECT_TRUE(guest.animator()->IsInState("Sit"));
    EXPECT_TRUE(Find<MultiCurrencyDisplay>("Order")->IsVisible());
}

TEST_F(Market, TheCheckFindsCountersThatCouldNeverSell) {
    BootWorld();
    // Each case breaks one rule: a good that can't be drawn, a good listed twice, rows that don't
    // match the goods, and a row with 3 slots where an order may ask for 4.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"with: {good1: Wood, good2: Egg}", "Wood is on sale, but has no tickets"},
        {"with: {good1: Egg, good2: Egg}", "lists Egg twice"},
        {"with: {good1: Egg, good2: Milk}, components: [SellingPoint: {m_sellingType: [currencyType: Egg]}]",
         "2 rows for 1 goods"},
        {"with: {good1: Egg, good2: Milk}, overrides: {Row1: {components: [CurrencySlotManager: "
         "{m_forcedMaxSlotAmount: 3}]}}",
         "cannot hold an order of 4"},
    };
    for (const auto& [fields, error] : cases) {
        ContentCheck check(Content::Get(), {});
        // The counter is spawned inactive, since the check alone is wanted and not a working
        // counter.
        Spawn<SellingPoint>(fmt::format("{{base: stations/counter_2, active: false, {}}}", fields))->Check(check);
        Content::Get().Load<GameConfig>("settings/config"); // Any load logs the mistakes found so far.
        EXPECT_EQ(TakeErrors(error), 1) << error;
    }
}

} // namespace
} // namespace Zorvik
