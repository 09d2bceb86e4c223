/*
 * Sends objects through timed exchanges and pooled bills through homing flights, then checks where
 * they land and whether their callbacks run. Callbacks are paired with an owner, and several tests
 * destroy the owner, the target or the flying object midway to see which calls still happen.
 * Positions are compared after a fixed number of frames or once a condition holds.
 */
#include "support/GoodsTest.h"
#include "world/exchange/AnimatedCollectible.h"
#include "world/exchange/ObjectExchangeManager.h"
#include "world/map/Map.h"
#include "world/map/MapPools.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

class Flights : public GoodsTest {};

TEST_F(Flights, AFlightWaitsThenArcsAndLandsExactly) {
    BootWorld();
    SceneObject& ball = Place("name: Ball");
    std::string calls;
    ZKExchange::Exchange(ball)
        .Step(ZKExchange::ExchangeStep(0.1f).OnStepComplete({ball, [&] { calls += "waited "; }}))
        .Step(ZKExchange::Trajectory({4, 0, 0}, 0.2f).SetDisplacementRightUp({0, 1}))
        .OnComplete({ball, [&] { calls += "replaced "; }})
        .OnComplete({ball, [&] { calls += "landed"; }})
        .Start();
    // Twelve frames make 0.2 seconds: 0.1 of waiting and half of the 0.2 flight, hence x = 2 at
    // the full height of 1. Six more finish it.
    Step(12);
    EXPECT_THAT(ball.GetTransform().Position(), IsAt(Vec3(2, 1, 0)));
    Step(6);
    EXPECT_EQ(ball.GetTransform().Position(), Vec3(4, 0, 0));
    EXPECT_EQ(calls, "waited landed");

    Time::SetScale(0);
    // A hop of no duration must land on the next step even though game time stands still.
    ZKExchange::Hop(ball, kFarAway, 0).Start();
    Step();
    EXPECT_EQ(ball.GetTransform().Position(), kFarAway);
    ZKExchange::Exchange(ball).Start();
    EXPECT_EQ(TakeErrors("can't start because no step has been setup"), 1);
    EXPECT_FALSE(ObjectExchangeManager::Instance()->IsExchangePlayingOnObject(ball));
}

TEST_F(Flights, FlightsSurviveTheLossOfWhatTheyDependOn) {
    BootWorld();
    SceneObject& target = Place("position: [9, 0, 0]");
    SceneObject& ball = Place("name: Ball");
    SceneObject& doomed = Place("name: Doomed");
    Entity& helper = PlaceWalker(kFarAway);
    int landings = 0;
    ZKExchange::Hop(ball, target.GetTransform()).OnComplete({target, [&] { ++landings; }}).Start();
    ZKExchange::Hop(doomed, kFarAway).OnComplete({ball, [&] { ++landings; }}).Start();
    helper.Stack()->Receive(SpawnItem(Wheat, {}));
    // Moved and destroyed before the next step, so the ball has to land at the target's last
    // place, 7, not at the 9 where it set out for.
    target.GetTransform().SetPosition({7, 0, 0});
    for (SceneObject* object : {&target, &doomed, &helper.GetObject()})
        object->Destroy();
    StepSeconds(0.5);
    EXPECT_EQ(ball.GetTransform().Position(), Vec3(7, 0, 0));
    // One callback lost its owner, the target, and the other lost its flying object, so neither
    // runs.
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(ItemsInWorld(), 0U);

    ZKExchange::Hop(ball, Vec3()).OnComplete({ball, [&] { ++landings; }}).Start();
    // This callback clears the exchanges while its own is just completing, so the manager's
    // collection changes during its update.
    ZKExchange::Hop(ball, Vec3())
        .OnComplete({ball, [] { ObjectExchangeManager::Instance()->ClearAllExchange(); }})
        .Start();
    StepSeconds(0.5);
    EXPECT_EQ(landings, 0);
}

TEST_F(Flights, ABillHomesInPaysAFrameLaterAndIsUsedAgain) {
    BootWorld();
    AnimatedBillsPool& pool = *Map::Current()->animatedBillPool;
    SceneObject& target = Place("position: [9, 0, 0]");
    const Ref<AnimatedCollectible> bill = pool.GetTransformFromPool();
    int payments = 0;
    bill->SetOffset(kUp);
    // The callback belongs to the pool, not the target, so it outlives the target's destruction
    // below.
    bill->GoToTransform(target.GetTransform(), {pool, [&] { ++payments; }});
    EXPECT_NE(pool.GetTransformFromPool(), bill);
    target.GetTransform().SetPosition(kFarAway);
    target.Destroy();

    EXPECT_TRUE(StepUntil([&] { return glm::distance(bill->GetTransform().Position(), kFarAway + kUp) < 1e-3f; }, 2));
    // Arrival and payment are a frame apart; the bill goes back to the pool with the payment, and
    // the next request gets it again.
    EXPECT_EQ(payments, 0);
    Step();
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(pool.GetTransformFromPool(), bill);
    EXPECT_EQ(bill->GetTransform().LocalScale(), Vec3(1));

    bill->GoToTransform(Player().GetTransform(), {pool, [&] { ++payments; }});
    // Hiding a bill in flight cancels its payment, so the count stays at 1.
    bill->Hide();
    StepSeconds(2);
    EXPECT_EQ(payments, 1);
}

} // namespace
} // namespace Zorvik
