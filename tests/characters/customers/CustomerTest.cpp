/*
 * Follows a single customer through a sale at a stub stall, then whole crowds in the shipped
 * worlds. The stall offers nothing until StartSale gives it an order size and a stock; the
 * customer then announces how long the serving takes, draws the items one by one and leaves. The
 * fixture records the announcement and the running item counts through the customer's events. The
 * crowd test instead prepares a save, boots from it and times the arrivals.
 */
#include "characters/customers/ACustomerTarget.h"
#include "characters/customers/CustomerEM.h"
#include "characters/customers/CustomerManager.h"
#include "support/WorldTest.h"
#include "ui/currency/MultiCurrencyDisplay.h"
#include "world/stacks/Items.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

/// Sells eggs, and has no bubble.
class Stall : public ACustomerTarget {
public:
    // Offers no space, yet the customer sent off in SetUp still comes to the front, as the first
    // test checks.
    bool HasSpaceForCustomer() const override { return false; }
    void AddCustomer(CustomerEM& customer) override { ListenTo(customer); }
    void RemoveCustomer(CustomerEM& customer) override { StopListeningTo(customer); }
    // Agrees whatever the stock, so an order of three can begin with two eggs at hand.
    bool CanCompleteTrade(const CustomerTrade&) const override { return true; }
    void OnCustomerReachedFirstPosition(CustomerEM&) override { ++atTheFront; }
    void OnCustomerLeaveFirstPosition(CustomerEM&) override { --atTheFront; }

    CustomerTrade GetTrade(CustomerEM& customer) override {
        // An empty trade leaves the customer waiting; he asks again later, which is how a sale can
        // start after he has arrived.
        return orderSize > 0 ? CustomerTrade{customer, CurrencyType::Egg, orderSize} : CustomerTrade();
    }
    std::optional<CurrencyInstance> TakeOneFromTrade(const CustomerTrade& trade) override {
        // With a stock of 2, two calls give an egg and the third gives nothing. The count drops on
        // a miss as well, to -1 here.
        return stock-- > 0 ? std::optional(SpawnItem(trade.requestType, {})) : std::nullopt;
    }

    /// At 0 nothing is on sale.
    int orderSize = 0;
    int stock = 0;
    // Goes up and down with the two calls above, so it is 1 while the customer stands in front and
    // 0 once he has left.
    int atTheFront = 0;

protected:
    Ref<MultiCurrencyDisplay> BubbleOf(const CustomerEM&) const override { return {}; }
};

/// A customer with none of the optional modules stands at a stall that has nothing on sale yet.
class Customers : public WorldTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        WorldTest::RegisterTypes(types);
        // Must be registered before SetUp places the stall, whose YAML names this type.
        types.Add<Stall>();
    }
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld();
        m_stall = Place<Stall>("{position: [5, 0, 0], components: [Stall]}");
        m_customer = Place<CustomerEM>(R"(
            position: [4, 0, 0]
            components:
              - Entity
              - CustomerMovementEM
              - CustomerEM:
                  m_hairs: [bodyparts: [./Part], bodyparts: [./Part]]
                  m_tops: [bodyparts: [./Part], bodyparts: [./Part]]
                  m_pants: [bodyparts: [./Part], bodyparts: [./Part]]
                  m_shoes: {bodyparts: [./Part]}
            children: [name: Part])");
        m_customer->onTradeStarted.Add(m_stall, [this](float seconds, CustomerEM&) { m_announced = seconds; });
        m_customer->onGetTrade.Add(m_stall, [this](int count, CustomerEM&) { m_counts.push_back(count); });
        // Comes after the listeners are added, so that they miss nothing of his visit.
        m_customer->ChangeTarget();
        StepSeconds(3);
    }

    /// Returns in the frame in which the serving begins.
    void StartSale(int orderSize, int stock) {
        m_stall->orderSize = orderSize;
        m_stall->stock = stock;
        // Waits for m_announced to leave 0. Nothing sets it back, so a second sale in the same
        // test would not be waited for.
        ASSERT_TRUE(StepUntil([&] { return m_announced > 0; }, 1));
    }

    Ref<Stall> m_stall;
    Ref<CustomerEM> m_customer;
    float m_announced = 0;
    std::vector<int> m_counts;
};

TEST_F(Customers, OneWaitsForAGoodThenLeavesOnTimeEvenIfAnItemIsMissing) {
    EXPECT_EQ(m_announced, 0);
    EXPECT_EQ(m_stall->atTheFront, 1);

    StartSale(3, 2);
    EXPECT_FLOAT_EQ(m_announced, 0.8f);
    StepSeconds(0.75);
    // The third egg is missing, so no count of 3 is reported, and the two that came do not shorten
    // the 0.8 seconds.
    EXPECT_THAT(m_counts, ElementsAre(1, 2));
    EXPECT_TRUE(m_customer->currentTarget());
    // That makes 0.95 seconds since the start, past the 0.8 announced.
    StepSeconds(0.2);
    EXPECT_EQ(m_stall->atTheFront, 0);
    EXPECT_THAT(*CustomerManager::customersPool, ElementsAre(m_customer));
}

TEST_F(Customers, APauseHoldsTheItemsOfAnOrderButNotItsLastMoment) {
    StartSale(1, 1);
    Time::SetScale(0);
    StepSeconds(1);
    // A whole second under a time scale of 0 does not move the order on.
    EXPECT_TRUE(m_customer->currentTarget());
    Time::SetScale(1);
    StepSeconds(0.25);
    Time::SetScale(0);
    // His egg came before this second pause; what is left of the serving runs on regardless, and
    // he goes.
    StepSeconds(0.2);
    EXPECT_FALSE(m_customer->currentTarget());
}

TEST_F(Customers, OneWhoIsDestroyedInMidSaleHearsNoMoreOfIt) {
    StartSale(1, 1);
    m_customer->DestroyObject();
    StepSeconds(2);
    EXPECT_THAT(m_counts, testing::IsEmpty());
    // Destroyed is not the same as gone home: the pool must not keep him for another visit.
    EXPECT_THAT(*CustomerManager::customersPool, testing::IsEmpty());
    EXPECT_THAT(World::Get().FindAll<CurrencyModel>(), testing::IsEmpty());
}

/// The shipped worlds, each with its first stall bought.
class Crowds : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(Crowds, CustomersWhoSetOutTogetherReachTheStallOneByOne) {
    const int world = GetParam();
    EditSave([world](GameDatas& datas) {
        datas.currentMapIndex = datas.highestMapUnlocked = world;
        datas.progressionLevel = world + 1;
        const char* stall = world == 0 ? "m_001_FarmStall" : "m_002_FishStall";
        // The record and the save's entry are one shared object, so the level and state set below
        // reach the save.
        const auto record = datas.unlockableSavedInfosDictionary[stall] = std::make_shared<UnlockableSavedInfos>();
        record->SetCurrentLevel(1);
        record->SetState(UnlockableState::Unlocked);
    });
    Boot();
    for (const Ref<CustomerManager>& manager : World::Get().FindAll<CustomerManager>())
        manager->SetIsInit(true);
    std::vector<Ref<CustomerEM>> arrived;
    std::vector<double> arrivals;
    const auto countArrivals = [&] {
        for (const Ref<CustomerEM>& customer : *CustomerManager::customers) {
            const Ref<ACustomerTarget>& target = customer->currentTarget();
            const bool isThere = target && glm::distance(customer->GetTransform().Position(),
                                                         target->GetCustomerPosition(*customer)) < 0.5f;
            // Each customer counts once, on first coming within half a metre of his place;
            // otherwise one who stands waiting would be counted in every frame.
            if (isThere && std::ranges::find(arrived, customer) == arrived.end()) {
                arrived.push_back(customer);
                arrivals.push_back(Time::Now());
            }
        }
        return arrivals.size() >= 5;
    };
    ASSERT_TRUE(StepUntil(countArrivals, 60));
    // Set out from one spot, five came within about a second.
    EXPECT_GT(arrivals[4] - arrivals[0], 3) << testing::PrintToString(arrivals);
}

// These are map indices. The choice of stall above gives m_002_FishStall to every index but 0, so
// a further world needs its own case there.
INSTANTIATE_TEST_SUITE_P(EachWorld, Crowds, testing::Values(0, 1));

} // namespace
} // namespace Zorvik
