/*
 * Sends bursts of currency icons to a target and checks when the gain reaches the balance, how the
 * emitters are shared, and how many icons a gain is worth. A burst goes from the manager's Spawn
 * through an emitter to the arrival callbacks, and the balance seen in play grows on arrival. A
 * save made in between already holds the full gain.
 */
#include "engine/particles/CanvasParticles.h"
#include "support/InterfaceTest.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

using FlyingIcons = InterfaceTest;

TEST_F(FlyingIcons, TheyPayExactlyTheGainWhateverTheirCountEvenWhileTimeStandsStill) {
    const Ref<Transform> place = LoadInterface()->GetTransform();
    const auto balance = [] { return GameDatas::current().currencies.At(CurrencyType::Wood); };
    // With the time scale at 0 the icons still land, so their flight has to run on real time.
    Time::SetScale(0);
    // The columns are the gain, the icons asked for and the arrivals expected. Asking for 0 icons
    // still sends one, and a gain of 0 sends none. The last gain is 2^53 + 1, which a double
    // cannot hold, so sharing it out in floating point would lose a unit.
    const std::tuple<uint64_t, int, int> bursts[] = {
        {10, 3, 3}, {2, 7, 7}, {9, 0, 1}, {0, 4, 0}, {9'007'199'254'740'993, 20, 20}};
    for (const auto& [gain, count, expectedArrivals] : bursts) {
        const uint64_t before = balance();
        int arrivals = 0;
        std::optional<uint64_t> paid;
        UIFlyToTargetManager::Instance()->Spawn(place, CurrencyType::Wood, gain,
                                                {.amountToSpawn = count,
                                                 .target = place,
                                                 .onOneArrived = {place, [&] { ++arrivals; }},
                                                 .onLastArrived = {place, [&] { paid = balance() - before; }}});
        EXPECT_EQ(balance(), before);
        StepSeconds(2);
        // The optional stays empty if the last callback never runs, so even the burst worth 0 must
        // report its end.
        EXPECT_EQ(paid, gain);
        EXPECT_EQ(arrivals, expectedArrivals);
    }
}

TEST_F(FlyingIcons, OverlappingBurstsTakeAnEmitterEachAndAModelsFlightIsNotKept) {
    const Ref<Transform> place = LoadInterface()->GetTransform();
    const auto manager = UIFlyToTargetManager::Instance();
    const auto model =
        Spawn<CanvasParticles>("{base: ui/kit/flying_icons, components: [CanvasParticles: {gravity: 9}]}");
    manager->Spawn(place, CurrencyType::Wood, 5, {.target = place, .model = model});
    manager->Spawn(place, CurrencyType::Wood, 6, {.target = place});
    // The first burst is still in the air, so the second needs its own emitter. The first one has
    // taken the gravity of 9 from the model.
    const auto busy = manager->GetComponentsInChildren<CanvasParticles>();
    ASSERT_EQ(busy.size(), 2u);
    EXPECT_EQ(busy[0]->flight.gravity, 9);

    StepSeconds(2);
    manager->Spawn(place, CurrencyType::Wood, 7, {.target = place});
    // Once both have landed, the third burst goes back to the first emitter. Its gravity must
    // return to 0, or a burst without a model would fly like the model's.
    EXPECT_THAT(manager->GetComponentsInChildren<CanvasParticles>(), testing::ElementsAre(busy[0]));
    EXPECT_EQ(busy[0]->flight.gravity, 0);
    StepSeconds(2);
    // All three bursts are paid in full: 5 + 6 + 7 = 18.
    EXPECT_EQ(GameDatas::current().currencies.At(CurrencyType::Wood), 18u);
}

TEST_F(FlyingIcons, ASaveInMidFlightHoldsTheWholeGainAndItIsNotPaidAgain) {
    const Ref<Transform> place = LoadInterface()->GetTransform();
    UIFlyToTargetManager::Instance()->Spawn(place, CurrencyType::Wood, 10, {.amountToSpawn = 3, .target = place});
    Step(5);
    Datas().Save();
    // After five frames the icons are still flying, but the saved balance holds all 10. Landing
    // must then not add them a second time.
    EXPECT_EQ(GameDatas::Load("")->currencies.At(CurrencyType::Wood), 10u);
    StepSeconds(2);
    EXPECT_EQ(Balance(CurrencyType::Wood), 10u);
}

TEST_F(FlyingIcons, AGainThatNoCounterShowsIsPaidAtOnce) {
    const Ref<Transform> place = LoadInterface()->GetTransform();
    int landings = 0;
    UIFlyToTargetManager::Instance()->Spawn(
        place, CurrencyType::Wheat, 9,
        {.onOneArrived = {place, [&] { ++landings; }}, .onLastArrived = {place, [&] { landings += 10; }}});
    EXPECT_EQ(Balance(CurrencyType::Wheat), 9u);
    // Both callbacks run within the call, once each: 1 for the one arrival and 10 for the last.
    EXPECT_EQ(landings, 11);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No counter of the HUD shows Wheat: it is paid without flying."), 1);
}

TEST_F(FlyingIcons, TheirCountComesFromTheGainTable) {
    std::vector<Vec2>& table = GameConfig::current().ui.amountToSpawnPerGainArray;
    // In each entry x is the icon count and y the gain from which it applies. So 50 lies past 10
    // but short of 100 and gives 3, and exactly 100 gives 5. Below the first threshold the gain
    // itself is the count, so 4 gives 4.
    table = {{3, 10}, {5, 100}, {10, 1000}};
    for (const auto& [gain, count] : {std::pair{0, 0}, {4, 4}, {50, 3}, {100, 5}, {5000, 10}})
        EXPECT_EQ(UIFlyToTargetManager::GetAmountToSpawnFromGain(gain), count) << gain;
    table.clear();
    EXPECT_EQ(UIFlyToTargetManager::GetAmountToSpawnFromGain(5000), 1);
}

} // namespace
} // namespace Zorvik
