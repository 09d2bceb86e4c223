/*
 * Moves goods between the player, helpers, slots, hoppers and piles in a booted world and checks
 * that the items seen, the inventories and the saved balances agree. Zones act when a character
 * stands in them, and the items then fly over as exchanges, so the tests let time run before they
 * count. The later tests use the grid, the flights and the pooled bills directly, including the
 * loss of objects that a flight depends on.
 */
#include "core/economy/AUpgradeAsset.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/entities/Inventories.h"
#include "world/exchange/AnimatedCollectible.h"
#include "world/exchange/ObjectExchangeManager.h"
#include "world/handover/CurrencyStackInteractable.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/map/Map.h"
#include "world/map/MapPools.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

// A spot about 28 units from the origin, well away from the zones the tests place, so that nothing
// there is set off by accident.
constexpr Vec3 kFarAway{20, 0, 20};

// The tolerance of a thousandth absorbs rounding. On a failure the listener prints where the item
// really is.
MATCHER_P(IsAt, point, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) < 1e-3f;
}

// The model must still exist. An item that was thrown away keeps its CurrencyInstance, but its
// model reads as null.
Vec3 PositionOf(const CurrencyInstance& item) {
    return item.currencyModel->GetTransform().Position();
}

class Goods : public WorldTest {
protected:
    static StackEM& Stack() { return *Player().Stack(); }
    // Counts the item models wherever they are, so an item that was lost or doubled on its way
    // shows up.
    static size_t ItemsInWorld() { return World::Get().FindAll<CurrencyModel>().size(); }

    // The last argument puts the item into its slot at once, so a stocked shelf is ready without
    // waiting for flights.
    static void Stock(CurrencySlotManager& slots, CurrencyType type, int count) {
        for (int i = 0; i < count; ++i)
            slots.FillEmptySlot(SpawnItem(type, {}), true);
    }
};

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

    // The way to x = 8 leads through the zone at x = 5. Only stopping there, as the next walk
    // does, starts the taking.
    WalkTo({8, 0, 0});
    EXPECT_EQ(Stack().size(), 0) << "Walking through takes nothing.";
    WalkTo({5, 0, 0});
    StepSeconds(1);
    EXPECT_TRUE(shelf->IsEmpty());
    EXPECT_EQ(Balance(Wheat), 3U);

    WalkTo(hopper);
    StepSeconds(1);
    // The hopper holds 2, so one of the three Wheat stays with the player and is reported as
    // refused. Egg is not reported, since the hopper does not accept it at all.
    EXPECT_EQ(hopper->GetAmountOfCurrencyInStock(Wheat), 2);
    EXPECT_THAT(refused, ElementsAre(Wheat));
    // The first round checks the running game, the second the same numbers after a restart, when
    // they can only come from the save.
    for (const bool isRestarted : {false, true}) {
        if (isRestarted)
            Reboot();
        for (const CurrencyType type : {Wheat, Egg}) {
            EXPECT_EQ(Stack().GetCurrencyAmountOfType(type), 1);
            EXPECT_EQ(Player().inventory()->GetCurrencyAmountOfType(type), 1U);
            EXPECT_EQ(Balance(type), 1U);
        }
        EXPECT_EQ(Player().GetComponentsInChildren<CurrencyModel>().size(), 2U);
        // Both models in the world are on the player, so the two stocked Wheat have left no model
        // behind.
        EXPECT_EQ(ItemsInWorld(), 2U);
    }
}

TEST_F(Goods, AFullStackTakesNoMoreAndSaysSoUntilItsCapacityGrows) {
    BootWorld(R"(
        - {name: Shelf, base: slots/grid, with: {slots: 4}}
        - base: zones/output
          position: [5, 0, 0]
          components: [TakeCurrencyFromSlotInteractable: {m_slotManager: ../Shelf, m_wantedType: [Wheat]}]
    )");
    const auto shelf = Find<CurrencySlotManager>("Shelf");
    const auto label = Find<ARectTransformVisibility>("FullLabel");
    Stock(*shelf, Wheat, 3);
    // Wood goes into the inventory without an item on the stack, so these 99 units must not count
    // towards the stack's limit.
    Player().inventory()->AddCurrency(Wood, 99);
    // One place is left free. The zone can hand over a single Wheat before the stack is full,
    // which leaves 3 - 1 = 2 on the shelf.
    Give(Player(), Egg, Stack().GetStackLimit() - 1);
    EXPECT_FALSE(label->IsVisible());

    Teleport(Player(), {5, 0, 0});
    // The text changes colour for a moment when a full stack is offered more, so this is looked
    // for frame by frame, not after a fixed wait.
    EXPECT_TRUE(StepUntil([&] { return Find<Text>("FullText")->color != kWhite; }, 1));
    StepSeconds(1);
    EXPECT_EQ(shelf->CurrentCountInSlot(), 2);
    EXPECT_TRUE(label->IsVisible());

    // The upgrade raises the limit above the current load, and the label has to go by the next
    // frame.
    Content::Get().Load<AUpgradeAsset>("upgrades/player_capacity")->Upgrade(false);
    Step();
    EXPECT_FALSE(label->IsVisible());
}

TEST_F(Goods, TakingFromTheMiddleOfAStackKeepsItsBooks) {
    BootWorld();
    Give(Player(), Wheat, 2);
    Give(Player(), Egg, 1);
    // A copy of the list in pile order, Wheat, Wheat, Egg, so items can still be compared after
    // the stack has let them go.
    const std::vector<CurrencyInstance> items = Stack().Items();
    const Vec3 secondPlace = PositionOf(items[1]);

    EXPECT_EQ(Stack().TakeAndRemoveCurrencyFromStack(0), items[0]);
    // The item taken belongs to the map root from now on, so it no longer moves with the player.
    EXPECT_EQ(items[0].currencyModel->GetTransform().Parent(), Map::CurrentRoot());
    // The pile closes the gap within the call: the Egg from third place now lies where the second
    // item was.
    EXPECT_THAT(PositionOf(items[2]), IsAt(secondPlace));
    EXPECT_EQ(Stack().TakeAndRemoveCurrencyFromStack(Wheat), items[1]);
    EXPECT_FALSE(Stack().TakeAndRemoveCurrencyFromStack(Wheat));
    // Only the Egg is left, at index 0, so all these indices miss. With the Wheat that was not
    // found above that makes four misses, of which two log an error.
    for (const int index : {1, -1, -2})
        EXPECT_FALSE(Stack().TakeAndRemoveCurrencyFromStack(index));
    EXPECT_EQ(TakeErrors("Should not be null???"), 2);
    EXPECT_EQ(Stack().TakeAndRemoveLastCurrencyFromStack(), items[2]);
    EXPECT_FALSE(Stack().TakeAndRemoveLastCurrencyFromStack());

    // The stack once held three items and still has three places for them. Two new Eggs use what
    // is there and add no more.
    Give(Player(), Egg, 2);
    EXPECT_EQ(Player().GetComponentsInChildren<StackedTarget>().size(), 3U);
}

TEST_F(Goods, AStackLeansBackOnTheRunAndStraightensAfter) {
    BootWorld();
    Give(Player(), Wheat, 8);
    // Takes the line from the lowest item to the highest and measures how far it points behind the
    // player. A positive value means that the top trails.
    const auto lean = [&] {
        const Vec3 alongPile = PositionOf(Stack().Items().back()) - PositionOf(Stack().Items().front());
        return glm::dot(alongPile, -Player().GetTransform().Forward());
    };
    Steer(kRight, 1.5);
    EXPECT_GT(lean(), 0.2f);
    StepSeconds(2);
    EXPECT_NEAR(lean(), 0, 0.01f);
}

TEST_F(Goods, ABagOfSeedIsWorthSeveralUnitsAndMayOverfillAHopper) {
    BootWorld("- {base: zones/input, position: [5, 0, 0]}");
    CurrencyStockerInteractable& hopper = *Find<CurrencyStockerInteractable>("Input");
    // A bag of Seed counts as 3 units, and the hopper's limit is 4.
    hopper.Setup({{Seed, 3}}, hopper.GetTransform(), 4, 0.05f);
    Teleport(Player(), {5, 0, 0});
    // The hopper checks the limit before it takes a bag, not after. At 3 it is below 4 and accepts
    // another, which makes 6. At 6 it refuses, and the third bag stays in the player's hands.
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
    // Asking for 5 when 4 are left empties the stock and does not go below zero. Over the two
    // removals the event fires once.
    hopper.RemoveFromStock(Seed, 5);
    EXPECT_EQ(hopper.GetAmountOfCurrencyInStock(Seed), 0);
    EXPECT_EQ(removals, 1);
}

TEST_F(Goods, ASeedReceiverPaysTenWheatWhateverTheRoom) {
    BootWorld("- {base: zones/area, position: [5, 0, 0], components: [SeedReceiverInteractable: {m_fieldTrs: .}]}");
    // The stack is filled to its limit first, so the Wheat paid for the Seed has to be added on
    // top of it.
    Give(Player(), Egg, Stack().GetStackLimit());
    Stack().SetCarriedCurrency(SpawnItem(Seed, {}));
    Teleport(Player(), {5, 0, 0});
    StepSeconds(1);
    // The bag is used up, and the 10 Wheat appear both on the stack and in the balance.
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
    // The helper starts far from the zone, so that both goods are in hand before the shelving
    // begins.
    Entity& helper = PlaceWalker(kFarAway);
    Give(helper, Egg, 1);
    Give(helper, Wheat, 1);
    Teleport(helper, {5, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Find<CurrencySlotManager>("Shelf")->GetAmountOfTakenSlot(Egg), 1);
    // The single slot goes to the Egg, and the Wheat stays with the helper. The spent currency
    // keeps an entry with 0 in the table instead of disappearing.
    EXPECT_EQ(helper.inventory()->currencyInventory(), CurrencyTable({{Egg, 0}, {Wheat, 1}}));
    EXPECT_EQ(helper.Stack()->size(), 1);
    // What a helper carries is not the player's, so the balance does not count it.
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
    // The first pile is visited twice but pays once: 5 items worth 3 each make 15, not 30. The
    // other gives 2 items worth 1 each.
    for (const float x : {5.0f, -5.0f, 5.0f})
        Teleport(Player(), {x, 0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(Balance(Wood), 15U);
    EXPECT_EQ(Balance(Stone), 2U);
    EXPECT_EQ(ItemsInWorld(), 0U);

    Reboot();
    // After a restart the pile for one use is gone altogether, while the other stands there again
    // with both of its items.
    EXPECT_EQ(World::Get().FindAll<CurrencyStackInteractable>().size(), 1U);
    EXPECT_EQ(Find<CurrencyStackInteractable>("Again")->GetComponentsInChildren<CurrencyModel>().size(), 2U);
}

TEST_F(Goods, AGridFillsByColumnRowAndLayerAndGivesBackItsNewestItem) {
    BootWorld();
    CurrencySlotManager& slots = *Place<CurrencySlotManager>("components: [CurrencySlotManager]");
    int arrivals = 0;
    slots.onCurrencyAddedToSlot.Add(slots, [&] { ++arrivals; });
    // The number of slots grows to 5 and stays there. The later request for 2 takes none away, as
    // the five arrivals below show.
    slots.UpdateTotalAmountOfSlots(3);
    slots.UpdateTotalAmountOfSlots(5);
    slots.UpdateTotalAmountOfSlots(2);
    std::vector<CurrencyInstance> items;
    // Six items go to five slots. The last Egg finds no room, and its model is gone once time has
    // run.
    for (const CurrencyType type : {Wheat, Egg, Wheat, Egg, Egg, Egg})
        slots.FillEmptySlot(items.emplace_back(SpawnItem(type, kFarAway)));

    // A trade counts items that are still flying in: three Eggs have a slot, so 3 can be paid and
    // 4 cannot. Taking is stricter, and gives nothing until an item has arrived.
    EXPECT_TRUE(slots.CanCompleteTrade({{}, Egg, 3}));
    EXPECT_FALSE(slots.CanCompleteTrade({{}, Egg, 4}));
    EXPECT_FALSE(slots.TakeFromSlot(Wheat));
    EXPECT_EQ(slots.CurrentCountInSlot(), 0);
    StepSeconds(0.25);
    EXPECT_EQ(arrivals, 5);
    EXPECT_FALSE(items[5].currencyModel);
    // Two columns along x come first, then two rows along -z, and the fifth item starts the next
    // layer at y = 0.5.
    const Vec3 places[] = {{0, 0, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0.5f, 0}};
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(PositionOf(items[i]), IsAt(places[i])) << i;

    // Of the two Wheat the newer one, in the third place, is given back. The gap it leaves is the
    // first one filled again, so the Milk lands there and not behind the fifth item.
    EXPECT_EQ(slots.TakeFromSlot(Wheat), items[2]);
    slots.FillEmptySlot(items.emplace_back(SpawnItem(Milk, kFarAway)), true);
    EXPECT_THAT(PositionOf(items.back()), IsAt(places[2]));
}

TEST_F(Goods, AHiddenGridKeepsItsItemsAndOneAskedTooMuchGivesAllItHas) {
    BootWorld();
    CurrencySlotManager& hidden = *Place<CurrencySlotManager>("components: [CurrencySlotManager]");
    hidden.UpdateTotalAmountOfSlots(2);
    Stock(hidden, Wheat, 2);
    // The hidden grid has to keep its two items while a second grid is set up and filled.
    hidden.SetObjectActive(false);

    CurrencySlotManager& other = *Place<CurrencySlotManager>("components: [CurrencySlotManager]");
    other.UpdateTotalAmountOfSlots(9);
    // A request above the grid's capacity logs an error and is cut to 8, so the ninth Egg finds no
    // slot.
    EXPECT_EQ(TakeErrors("9 slots do not fit a grid of 8"), 1);
    Stock(other, Egg, 9);
    Step();
    EXPECT_EQ(other.CurrentCountInSlot(), 8);
    // Inactive objects must be asked for here, or the items in the hidden grid would not be found.
    EXPECT_EQ(hidden.GetComponentsInChildren<CurrencyModel>(Inactive::Include).size(), 2U);
}

TEST_F(Goods, AFlightWaitsThenArcsAndLandsExactly) {
    BootWorld();
    SceneObject& ball = Place("name: Ball");
    std::string calls;
    // The steps run one after the other: a wait of 0.1 seconds, then a flight of 0.2 seconds. The
    // second OnComplete takes the place of the first, so "replaced " is never heard.
    ZKExchange::Exchange(ball)
        .Step(ZKExchange::ExchangeStep(0.1f).OnStepComplete({ball, [&] { calls += "waited "; }}))
        .Step(ZKExchange::Trajectory({4, 0, 0}, 0.2f).SetDisplacementRightUp({0, 1}))
        .OnComplete({ball, [&] { calls += "replaced "; }})
        .OnComplete({ball, [&] { calls += "landed"; }})
        .Start();
    // Twelve frames are 0.2 seconds, the wait and half of the flight. The ball is then midway, at
    // x = 2, and at the top of its arc, 1 unit up.
    Step(12);
    EXPECT_THAT(ball.GetTransform().Position(), IsAt(Vec3(2, 1, 0)));
    Step(6);
    // Compared without tolerance: the end point must be set exactly, not merely approached.
    EXPECT_EQ(ball.GetTransform().Position(), Vec3(4, 0, 0));
    EXPECT_EQ(calls, "waited landed");

    Time::SetScale(0);
    // A hop with no duration has to arrive within one frame even while scaled time stands still.
    ZKExchange::Hop(ball, kFarAway, 0).Start();
    Step();
    EXPECT_EQ(ball.GetTransform().Position(), kFarAway);
    // An exchange without steps must be refused with an error, and must not be left registered as
    // playing.
    ZKExchange::Exchange(ball).Start();
    EXPECT_EQ(TakeErrors("can't start because no step has been setup"), 1);
    EXPECT_FALSE(ObjectExchangeManager::Instance()->IsExchangePlayingOnObject(ball));
}

TEST_F(Goods, FlightsSurviveTheLossOfWhatTheyDependOn) {
    BootWorld();
    SceneObject& target = Place("position: [9, 0, 0]");
    SceneObject& ball = Place("name: Ball");
    SceneObject& doomed = Place("name: Doomed");
    Entity& helper = PlaceWalker(kFarAway);
    int landings = 0;
    // The target owns this callback and is destroyed, so the callback is dropped. The ball still
    // finishes its flight.
    ZKExchange::Hop(ball, target.GetTransform()).OnComplete({target, [&] { ++landings; }}).Start();
    // Here the callback's owner survives, but the flying object does not, so this landing is not
    // reported either.
    ZKExchange::Hop(doomed, kFarAway).OnComplete({ball, [&] { ++landings; }}).Start();
    // The Wheat is still on its way when the helper is destroyed, and it must not be left behind
    // in the world.
    helper.Stack()->Receive(SpawnItem(Wheat, {}));
    // The target moves before it is destroyed, so the ball has to land on its last position, x =
    // 7, and not on the 9 it set out for.
    target.GetTransform().SetPosition({7, 0, 0});
    for (SceneObject* object : {&target, &doomed, &helper.GetObject()})
        object->Destroy();
    StepSeconds(0.5);
    EXPECT_EQ(ball.GetTransform().Position(), Vec3(7, 0, 0));
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(ItemsInWorld(), 0U);

    // Two hops are started on the same ball, and the second clears all exchanges from inside its
    // own callback. The manager must bear that while it is running them, and the first hop must
    // not report a landing.
    ZKExchange::Hop(ball, Vec3()).OnComplete({ball, [&] { ++landings; }}).Start();
    ZKExchange::Hop(ball, Vec3())
        .OnComplete({ball, [] { ObjectExchangeManager::Instance()->ClearAllExchange(); }})
        .Start();
    StepSeconds(0.5);
    EXPECT_EQ(landings, 0);
}

TEST_F(Goods, ABillHomesInPaysAFrameLaterAndIsUsedAgain) {
    BootWorld();
    AnimatedBillsPool& pool = *Map::Current()->animatedBillPool;
    SceneObject& target = Place("position: [9, 0, 0]");
    const Ref<AnimatedCollectible> bill = pool.GetTransformFromPool();
    int payments = 0;
    bill->SetOffset(kUp);
    bill->GoToTransform(target.GetTransform(), {pool, [&] { ++payments; }});
    // The first bill is in use, so the pool has to hand out another one.
    EXPECT_NE(pool.GetTransformFromPool(), bill);
    target.GetTransform().SetPosition(kFarAway);
    // The target moves and is then destroyed. The bill heads for the last place it had, raised by
    // the offset of one unit.
    target.Destroy();

    EXPECT_TRUE(StepUntil([&] { return glm::distance(bill->GetTransform().Position(), kFarAway + kUp) < 1e-3f; }, 2));
    // The bill is seen at its goal before it pays, and the payment follows one frame later. Only
    // then is it free for the pool to hand out again.
    EXPECT_EQ(payments, 0);
    Step();
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(pool.GetTransformFromPool(), bill);
    // The scale must be back at 1, or a bill used again would keep the size its last flight left
    // it with.
    EXPECT_EQ(bill->GetTransform().LocalScale(), Vec3(1));

    bill->GoToTransform(Player().GetTransform(), {pool, [&] { ++payments; }});
    // Hiding a bill in flight cancels the payment too, so the count stays at 1 however long the
    // test waits.
    bill->Hide();
    StepSeconds(2);
    EXPECT_EQ(payments, 1);
}

} // namespace
} // namespace Zorvik
