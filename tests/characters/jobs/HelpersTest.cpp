/*
 * Builds small farms from station templates, hires helpers on them and checks that goods get
 * produced, carried and sold while the player stands aside. A test first calls BootFarm, then lets
 * simulated time pass, and then reads counters, money piles or a helper's stack. The two long runs
 * hand over to ExpectSteadyWork, which keeps the paddocks stocked and judges the farm stretch by
 * stretch. The fixture adds no fields of its own: its helpers look things up in the current world,
 * so they need a booted farm.
 */
#include "characters/trees/BehaviourTreeRunner.h"
#include "core/economy/Currency.h"
#include "core/economy/StructureInterfaces.h"
#include "core/economy/UnlockableSavedInfos.h"
#include "core/economy/Upgrades.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "stations/animals/Paddocks.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPointInteractable.h"
#include "support/WorldTest.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/ActorEM.h"
#include "world/map/Map.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {
namespace {

using Names = std::vector<std::string>;

class Helpers : public WorldTest {
protected:
    /// Builds the stations, each a template's name and perhaps its `with`, in rows round the middle of the world, where
    /// the helpers are then hired. The player stands aside.
    void BootFarm(const Names& stations, const Names& helpers) {
        // A station's index picks its plot, so the first two in a list stand at z = -12, on the
        // customers' side. There are fourteen plots and the index is not checked, so a list must
        // not be longer; the harbour uses thirteen.
        const Vec2 plots[] = {{-7, -12}, {7, -12},  {-9, 5},  {0, 4},    {9, 5},   {-21, 5},  {21, 5},
                              {0, 15},   {-12, 15}, {11, 15}, {-23, 15}, {23, 15}, {-20, -6}, {20, -6}};
        std::string objects = "- {base: stations/customer_entry, position: [0, 0, -26]}\n";
        // The text is spliced in before the position, which is how an entry can bring its own
        // `with`. As the first entry, "counter_1, with: {good1: Fish}" becomes "{base:
        // stations/counter_1, with: {good1: Fish}, position: [-7, 0, -12]}".
        for (size_t i = 0; i < stations.size(); ++i)
            objects +=
                fmt::format("- {{base: stations/{}, position: [{}, 0, {}]}}\n", stations[i], plots[i].x, plots[i].y);
        for (const std::string& helper : helpers)
            objects += fmt::format("- {{base: unlockers/helper, with: {{upgrade: upgrades/helpers/{}}}}}\n", helper);
        BootWorld(objects);
        Teleport(Player(), {-27, 0, -27});
        for (const Ref<IBuildableStructure>& station : World::Get().FindAll<IBuildableStructure>())
            station->BuildFromLoad();
        // Hires through the saved record, without any payment. The step afterwards gives the world
        // a frame to react before a test looks for its workers.
        for (const std::string& helper : helpers)
            Datas().FindRecord(UpgradeOf(helper).saveKey())->SetState(UnlockableState::Unlocked);
        Step();
    }

    static HelperUpgrade& UpgradeOf(const std::string& helper) {
        return *Content::Get().Load<HelperUpgrade>("upgrades/helpers/" + helper);
    }

    // Matches the name of the worker's upgrade asset, the same name that BootFarm was given. It
    // throws when nobody matches, so callers can use the reference without a check and a failure
    // names the missing helper.
    static Entity& Helper(const std::string& name) {
        for (const Ref<WorkerEM>& worker : World::Get().FindAll<WorkerEM>()) {
            if (worker->upgradeAsset()->Name() == name)
                return *worker->linkedEntity();
        }
        throw std::runtime_error(name + " is not at work");
    }

    static int OnSale(CurrencyType good) {
        int amount = 0;
        for (const Ref<SellingPointInteractable>& counter : World::Get().FindAll<SellingPointInteractable>())
            amount += counter->GetCurrencyAmount(good);
        return amount;
    }

    /// Bringing animals is the one chore that only the player can do.
    static void RestockPaddocks() {
        for (const Ref<PaddockManager>& paddock : World::Get().FindAll<PaddockManager>()) {
            // The chicken is the fallback for every paddock that is neither for cows nor for
            // ducks, so a new kind of paddock needs its own branch here.
            const char* kind = paddock.As<CowPaddockManager>()    ? "animals/cow"
                               : paddock.As<DuckPaddockManager>() ? "animals/duck"
                                                                  : "animals/chicken";
            // Tops up to two animals and leaves a fuller paddock alone. The loop ends only if each
            // added animal raises AnimalCount.
            while (paddock->AnimalCount() < 2) {
                const Ref<Entity> animal =
                    Instantiate(Content::Get().Load<Entity>(kind), paddock->AnimalDestinationPoint()->Position(), {},
                                Map::CurrentRoot());
                // The animal's own behaviour tree is switched off before the paddock takes it
                // over.
                if (const auto roaming = animal->GetComponent<BehaviourTreeRunner>())
                    roaming->SetEnabled(false);
                paddock->AddEntityToPaddock(*animal);
            }
        }
    }

    /// Leaves the farm to itself. In every stretch of four minutes, each helper who carries goods completes jobs and
    /// each counter's pile grows.
    void ExpectSteadyWork(int minutes) {
        // For 20 minutes the checks come at minutes 4, 8, 12, 16 and 20. A remainder is not
        // played: 10 minutes would end after the check at minute 8.
        constexpr int kStretchMinutes = 4;
        OrderedMap<std::string, int> jobs;
        for (const Ref<WorkerEM>& worker : World::Get().FindAll<WorkerEM>()) {
            if (worker->upgradeAsset()->isCashier)
                continue;
            // The entry at zero matters: a helper who never finishes a job would otherwise be
            // missing from the map, and the check below would pass him over.
            jobs.Add(worker->Name(), 0);
            // The listeners refer to the local map and stay subscribed, so a test must not advance
            // the world after this method returns.
            worker->linkedEntity()->actor()->onInteractionSuccess.Add(worker,
                                                                      [&jobs, worker] { ++jobs[worker->Name()]; });
        }
        OrderedMap<Ref<MoneyStackInteractable>, int> piles;
        for (int minute = kStretchMinutes; minute <= minutes; minute += kStretchMinutes) {
            for (int i = 0; i < kStretchMinutes; ++i) {
                RestockPaddocks();
                StepSeconds(60);
            }
            // The exchange resets the count while it is read, so that jobs from an early stretch
            // cannot hide a later standstill.
            for (auto& [helper, count] : jobs)
                EXPECT_GT(std::exchange(count, 0), 0) << helper << ", minute " << minute;
            // Stores the new worth while comparing it with the old one. A pile that stands at 120
            // at two checks in a row fails, since 120 is not less than 120.
            for (const Ref<MoneyStackInteractable>& pile : World::Get().FindAll<MoneyStackInteractable>())
                EXPECT_LT(std::exchange(piles[pile], pile->Worth()), pile->Worth()) << "minute " << minute;
        }
    }
};

TEST_F(Helpers, RunTheMeadowForTwentyMinutesWithoutThePlayer) {
    BootFarm({"counter_4, with: {good1: Wheat, good2: Flour, good3: Egg, good4: PackedEggs}",
              "counter_4, with: {good1: Milk, good2: Cake, good3: Tomato, good4: Ketchup, cashier: SecondCashier}",
              "wheat_field", "seed_sack", "tomato_field", "chicken_house", "ketchup_press", "mill", "cow_house",
              "bakery", "egg_packer", "bin"},
             {"first_cashier", "second_cashier", "wheat_hand", "miller", "egg_hand", "egg_packer", "cowherd", "baker",
              "tomato_hand"});
    ExpectSteadyWork(20);
}

TEST_F(Helpers, RunTheHarbourForTwentyMinutesWithoutThePlayer) {
    const std::string fishCounter = "counter_4, with: {good1: Corn, good2: Fish, good3: GrilledFishCurrency, "
                                    "good4: DuckPate, cashier: ThirdCashier}";
    const std::string seaCounter =
        "counter_4, with: {good1: Swordfish, good2: Sushi, good3: Lobster, good4: FrenchMeal, cashier: FourthCashier}";
    BootFarm({fishCounter, seaCounter, "corn_field", "seed_sack", "grill", "duck_house", "sushi_bar", "pier",
              "lobster_nets", "dock", "fishing_spot", "bin", "french_kitchen"},
             {"third_cashier", "fourth_cashier", "corn_hand", "fish_carrier", "grill_cook", "duck_keeper", "boat_hand",
              "sushi_chef", "french_chef"});
    ExpectSteadyWork(20);
}

// With no pier in the list, the fishing spot is the one source of fish that this farm is given.
TEST_F(Helpers, BeforeThereIsAPierFishComeFromAFishingSpot) {
    BootFarm({"counter_1, with: {good1: Fish}", "seed_sack", "fishing_spot"}, {"fish_carrier"});
    EXPECT_TRUE(StepUntil([] { return OnSale(CurrencyType::Fish) >= 6; }, 120));
}

TEST_F(Helpers, WithNothingToDoOneShowsWhatHeLacksAndStartsWhenItComes) {
    BootFarm({"counter_1, with: {good1: Flour}", "seed_sack", "mill"}, {"miller", "second_cashier"});
    // The reference is taken once and read again after time has passed, so the miller must not be
    // replaced in between. The last particle system below "Wish" is the one whose sprite shows the
    // good.
    const ParticleSystem& wish =
        *Helper("miller").GetObject().Find("Wish")->GetComponentsInChildren<ParticleSystem>().back();
    ASSERT_TRUE(StepUntil([&] { return !wish.particles().empty(); }));
    EXPECT_EQ(wish.sprite, Currency::Of(CurrencyType::Wheat).icon);

    // Building the field while the miller waits must be enough to set him to work: wheat reaches
    // the mill, and its flour reaches the counter.
    Place<IBuildableStructure>("{base: stations/wheat_field, position: [10, 0, 5]}")->BuildFromLoad();
    EXPECT_TRUE(StepUntil([] { return OnSale(CurrencyType::Flour) > 0; }, 90));
}

TEST_F(Helpers, AStackThatHisStationRefusesIsThrownAwaySoThatHeCanCarryItsProducts) {
    BootFarm({"counter_1, with: {good1: Flour}", "bin", "mill"}, {"miller"});
    Entity& miller = Helper("miller");
    const auto hopper = Find<CurrencyStockerInteractable>();
    // The hopper is set up again with an entry for one wheat, and the miller then gets as much as
    // he can hold. What the hopper does not take must go to the bin before his stack can reach
    // zero.
    hopper->Setup({{CurrencyType::Wheat, 1}}, hopper->GetTransform(), 0, 0.1f);
    Give(miller, CurrencyType::Wheat, miller.Stack()->GetStackLimit());
    EXPECT_TRUE(StepUntil([&] { return miller.Stack()->size() == 0; }));
}

TEST_F(Helpers, AHireAndItsLevelsSurviveARestart) {
    BootFarm({}, {"miller"});
    // Passing false raises the level without payment. After the reboot the miller is looked up
    // afresh, because the earlier world and its entities are gone, and his limit and speed must be
    // those of level 1.
    UpgradeOf("miller").Upgrade(false);
    Reboot();
    Step(2);
    EXPECT_EQ(Helper("miller").Stack()->GetStackLimit(), int(UpgradeOf("miller").GetValue(1)));
    EXPECT_EQ(Helper("miller").GetComponent<NavigationAgent>()->speed, UpgradeOf("miller").GetMoveSpeedValue(1));
}

} // namespace
} // namespace Zorvik
