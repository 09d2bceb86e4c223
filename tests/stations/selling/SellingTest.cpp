/*
 * Puts goods through a sales counter and checks the orders, the bills on the pile and the balance
 * once the player collects them. Goods go from a carrier's stack to the stock, a cashier's
 * presence lets customers take them, and sales add to the pile, which pays out when the player
 * stands at it. The counter, its stock and its pile come from the fixture, so a counter has to be
 * opened before they are used. Other tests cover helpers, the bin, the walking space around the
 * till and the content check for counters set up wrongly.
 */
#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "progression/worlds/GameManager.h"
#include "stations/selling/TrashInteractable.h"
#include "support/CounterTest.h"
#include "ui/currency/MultiCurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/interaction/ActorEM.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class Market : public CounterTest {
protected:
    // Drops any fraction of the price, so it suits goods with a whole price. The test with a price
    // of 199.5 does its own sum.
    static int PriceOf(CurrencyType good) { return int(Currency::Of(good).sellingPrice); }

    /// Where a mission for money would send the player.
    static Ref<MissionTarget> MoneyTarget() {
        return MissionManager::Instance()->GetNearestMissionTarget(
            VerbType::Get, ContextType::Currency,
            [](const GenericContext& context) { return CurrencyContext(AnyMoney).IsContextMatching(context); });
    }
};

TEST_F(Market, APlayerWhoFollowsTheTargetsTurnsEverySheafIntoMoney) {
    // Orders of exactly 2 let the 4 sheaves go in two orders. A larger or odd order could leave
    // some unsold.
    EditSettings([](GameConfig& config) { config.game.minMaxAmountPerTrade[Wheat] = {2, 2}; });
    BootWorld();
    OpenCounter();
    Place(kEntry);
    Give(Player(), Wheat, 4);
    EXPECT_FALSE(MoneyTarget());

    WalkTo(Find<MissionTarget>("SellWheat"));
    StepSeconds(6);
    EXPECT_EQ(Balance(Wheat), 0);
    EXPECT_EQ(m_stock->GetCurrencyAmount(Wheat), 4) << "nothing sells without a cashier";
    EXPECT_TRUE(Find<MultiCurrencyDisplay>("LeftOrder")->IsVisible());

    WalkTo(MoneyTarget());
    ASSERT_TRUE(StepUntil([&] { return m_stock->IsEmpty(); }, 5));
    StepSeconds(2);
    EXPECT_EQ(m_pile->Worth(), 4 * PriceOf(Wheat));

    // The same query now leads elsewhere: before, it sent the player to where he serves as
    // cashier, and with the stock sold it sends him to the pile.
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
    // 5 cakes at 199.5 make 997.5, taken as 1000 before the income factor. The margin of 50
    // absorbs that difference and the rounding of single payments.
    EXPECT_NEAR(m_pile->Worth(), 1000 * Content::Get().Load<AUpgradeAsset>("upgrades/income")->GetCurrentValue(), 50);
}

TEST_F(Market, OrdersUseUpTheTicketsAndAvoidWhatIsAlreadyOrdered) {
    EditSettings([](GameConfig& config) {
        config.game.customerTradeChancesPool = {{Wheat, 30}, {Egg, 10}, {Milk, 20}};
    });
    BootWorld();
    OpenCounter("{base: stations/counter_3, with: {good1: Wheat, good2: Egg, good3: Milk}, position: [0, 0, 5]}");

    OrderedMap<CurrencyType, int> orders;
    OrderedSet<int> wheatAmounts;
    // The pool holds 30 + 10 + 20 = 60 tickets, so 120 draws empty it exactly twice and the totals
    // are fixed: 60, 20 and 40. Independent draws with the same odds would merely come near them.
    for (int i = 0; i < 120; ++i) {
        const CustomerTrade trade = m_counter->GetTrade({});
        ++orders[trade.requestType];
        if (trade.requestType == Wheat)
            wheatAmounts.Add(trade.requestAmount);
    }
    EXPECT_THAT((std::array{orders[Wheat], orders[Egg], orders[Milk]}), ElementsAre(60, 20, 40));
    EXPECT_THAT(std::vector(wheatAmounts.begin(), wheatAmounts.end()), testing::UnorderedElementsAre(2, 3, 4));

    // GetTrade by itself leaves no order behind. RegisterTrade does, and from then on wheat is
    // passed over although half the tickets are for it.
    m_counter->RegisterTrade(Wheat);
    for (int i = 0; i < 60; ++i)
        EXPECT_NE(m_counter->GetTrade({}).requestType, Wheat);

    // With the wheat these make four active trades at a counter for three goods, and the excess is
    // reported once.
    for (const CurrencyType good : {Egg, Milk, Cake})
        m_counter->RegisterTrade(good);
    EXPECT_EQ(TakeErrors("Too many active trades"), 1);
}

TEST_F(Market, TheSaleGaugeShowsOverAHelperRatherThanThePlayer) {
    BootWorld();
    OpenCounter();
    Entity& helper = PlaceWalker({-8, 0, 0}, "[Worker, FirstCashier]");
    const auto showsRing = [](const Entity& actor) {
        return actor.actor()
            ->interactionCircularFill->GetComponentInChildren<ARectTransformVisibility>(Inactive::Include)
            ->IsVisible();
    };
    // The player stands in the zone before the helper arrives, so being first does not earn the
    // ring.
    Teleport(Player(), PositionOf(m_counter->cashierZone()));
    Teleport(helper, PositionOf(m_counter->cashierZone()));
    m_counter->StartSellingGaugeAnimation(1);
    // The gauge is started for 1 second: at 0.7 it is visible, at 1.7 it is gone.
    StepSeconds(0.7);
    EXPECT_TRUE(showsRing(helper));
    EXPECT_FALSE(showsRing(Player()));
    StepSeconds(1);
    EXPECT_FALSE(showsRing(helper));
}

TEST_F(Market, AHelperWhoLeavesInMidCycleDoesNotBlockSales) {
    BootWorld();
    OpenCounter();
    Stock(Wheat, 2);
    // A cycle of 10 seconds is sure to be unfinished when the sale is tried.
    m_stock->interactionZone().As<TimeInteractionZone>()->baseInteractionDuration = 10;
    Entity& helper = PlaceWalker({-8, 0, 0});
    Teleport(helper, PositionOf(m_stock));
    // Or its first cycle would be instant.
    m_stock->interactionZone()->RecordOf(helper)->progress = 0;
    Give(helper, Wheat, 1);
    // Two sheaves are in stock, so the refusal comes from the helper's delivery in progress. Once
    // he is away the same call succeeds.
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
    EXPECT_FALSE(registry.GetSpecificSellingPointTask(helper, Wheat));

    Give(helper, Wheat, 1);
    Give(helper, Egg, 1);
    EXPECT_EQ(registry.GetSpecificSellingPointTask(helper, Wheat), m_stock);
    EXPECT_FALSE(registry.GetSpecificSellingPointTask(helper, Egg));
    // The limit is strict: 3 in stock is not low for a limit of 3, but it is for 4.
    EXPECT_FALSE(registry.GetSpecificLowSellingPointTask(helper, Wheat, 3));
    EXPECT_TRUE(registry.GetSpecificLowSellingPointTask(helper, Wheat, 4));
    EXPECT_TRUE(registry.CheckIfSellingPointIsAvailable(Wheat));
    EXPECT_FALSE(registry.CheckIfSellingPointIsAvailable(Egg));
}

TEST_F(Market, APilePaysEveryBillHoweverHighAndIsATargetWheneverItHasAny) {
    BootWorld("- {base: stations/bill_pile, position: [5, 0, 0]}");
    const Ref<MoneyStackInteractable> pile = Find<MoneyStackInteractable>();
    int collections = 0;
    size_t credits = 0;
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
        // The step lies between 29 and 30 bills: 29 arrive as 29 credits, 30 as a single one. 90
        // take two, which together must still come to 90.
        EXPECT_EQ(credits, expectedCredits);
        EXPECT_FALSE(MoneyTarget());
        Teleport(Player(), {});
    }
    EXPECT_EQ(collections, 4);
    EXPECT_THAT(Datas().currencyStackOneTimeUse, testing::IsEmpty());
}

TEST_F(Market, AOneTimePileStaysUntilItIsCollected) {
    BootWorld("- {base: stations/one_time_pile, with: {bills: 10}, position: [5, 0, 0]}");
    // This restart shows that an untouched pile comes back. The next one follows the collection,
    // and there the saved mark keeps the pile away.
    Reboot();
    Teleport(Player(), PositionOf(Find<MoneyStackInteractable>()));
    StepSeconds(1);
    Reboot();
    EXPECT_FALSE(Find<MoneyStackInteractable>());
    EXPECT_EQ(Balance(MoneyWorld001), 10);
    EXPECT_THAT(Datas().currencyStackOneTimeUse, ElementsAre("FTUESoftStack"));
}

TEST_F(Market, BillsInTheAirArePaidOnceWhenTheGameSavesQuitsOrTravels) {
    BootWorld(R"(
- {name: Pile, base: stations/bill_pile, position: [-5, 0, 0]}
- {base: stations/one_time_pile, with: {bills: 40}, position: [5, 0, 0]})");
    // Leaves the pile empty and its bills on their way.
    const auto collect = [&](std::string_view name, int bills) {
        const Ref<MoneyStackInteractable> pile = Find<MoneyStackInteractable>(name);
        for (int i = 0; i < bills; ++i)
            pile->AddObject();
        const uint64_t before = Balance(MoneyWorld001);
        Teleport(Player(), PositionOf(pile));
        // This pair of checks defines being in the air: gone from the pile, not yet in the
        // balance.
        ASSERT_EQ(pile->Worth(), 0);
        ASSERT_EQ(Balance(MoneyWorld001), before);
    };

    collect("Pile", 12);
    Datas().Save();
    // Saving counts the flying bills. When they land a second later, the balance must be 12 and
    // not 24.
    EXPECT_EQ(GameDatas::Load("")->currencies.At(MoneyWorld001), 12u);
    StepSeconds(1);
    EXPECT_EQ(Balance(MoneyWorld001), 12u);

    // The first bill of a one-time pile brings all 40, and marks the pile as collected.
    collect("FTUESoftStack", 0);
    Reboot();
    // 12 from before plus the 40 that the one-time pile brought by itself, which is why no bills
    // were added to it.
    EXPECT_EQ(Balance(MoneyWorld001), 52u);
    EXPECT_EQ(World::Get().FindAll<MoneyStackInteractable>(Inactive::Include).size(), 1u);

    collect("Pile", 12);
    GameManager::Instance()->GoToWorld(1, false);
    StepSeconds(1);
    EXPECT_EQ(Balance(MoneyWorld001), 64u);
}

TEST_F(Market, TheBinTakesWhatIsInTheHandsThenTheStackFromTheTop) {
    BootWorld("- {base: stations/bin, position: [5, 0, 0]}");
    Give(Player(), Wheat, 1);
    Give(Player(), Egg, 1);
    // The seed is held apart from the stack. It must not show up in the list of losses, and each
    // removal from the stack has to find the hands already empty.
    HandSeedTo(Player());
    std::vector<CurrencyType> lost;
    GameDatas::onCurrencyRemoved.Add(Player(), [&](CurrencyType type, uint64_t, CurrencyRemoveMode mode) {
        EXPECT_EQ(mode, CurrencyRemoveMode::Lost);
        EXPECT_FALSE(Player().Stack()->CarriedCurrency());
        lost.push_back(type);
    });
    WalkTo(Find<TrashInteractable>());
    StepSeconds(2);
    EXPECT_THAT(lost, ElementsAre(Egg, Wheat));
    EXPECT_TRUE(World::Get().FindAll<CurrencyModel>().empty());
}

TEST_F(Market, AFarmerWhoWalksIntoTheCounterSlidesOffItAndNeverWedgesBesideTheTill) {
    BootWorld();
    OpenCounter();
    const Vec3 counter = PositionOf(m_counter);
    // Starts are offsets from the counter. An end with z below 0 is past its front and one above 3
    // is past its back, so anything between means that he got stuck on the way.
    const struct {
        Vec3 start;
        Vec3 heading;
        bool toTheFront;
    } walks[] = {
        {{0.3f, 0, 6}, {0.2f, 0, -1}, true},
        {{3.2f, 0, 6}, {-0.3f, 0, -1}, true},
        {{2.9f, 0, -2}, {-0.3f, 0, 1}, false},
        {PositionOf(m_counter->cashierZone()) - counter, {-0.5f, 0, 1}, false},
    };
    for (const auto& [start, heading, toTheFront] : walks) {
        Teleport(Player(), counter + start);
        Steer(heading, 6);
        const Vec3 end = PositionOf(Player().GetTransform()) - counter;
        EXPECT_TRUE(toTheFront ? end.z < 0 : end.z > 3)
            << fmt::format("from [{}, {}] he got to [{:.2f}, {:.2f}]", start.x, start.z, end.x, end.z);
    }
}

TEST_F(Market, TheCheckFindsCountersThatCouldNeverSell) {
    BootWorld();
    // Each row breaks one rule, so its message must come exactly once.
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
        // Spawned inactive, so that the faulty counter is checked without starting work in the
        // world.
        Spawn<SellingPoint>(fmt::format("{{base: stations/counter_2, active: false, {}}}", fields))->Check(check);
        Content::Get().Load<GameConfig>("settings/config"); // Any load logs the mistakes found so far.
        EXPECT_EQ(TakeErrors(error), 1) << error;
    }
}

} // namespace
} // namespace Zorvik
