/*
 * Plays the fishing spot, the pier, the dock and the lobster nets, and checks the goods, bubbles
 * and counters that result. Sea's helpers cover two ways in: Bait walks a bag of seed into a zone,
 * and Fill puts goods straight into slots. Tests that depend on short, known numbers replace a row
 * of Table() after the world has booted and before the station reaches that level. ItemsInWorld
 * counts goods in slots and on stacks alike, so it shows any that were lost or made twice.
 */
#include "progression/worlds/GameManager.h"
#include "stations/fishing/DockBoat.h"
#include "stations/fishing/DockManager.h"
#include "stations/fishing/Fishermen.h"
#include "stations/fishing/FishingPlace.h"
#include "stations/fishing/LobsterNet.h"
#include "stations/fishing/LobsterNetManager.h"
#include "support/StationTest.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/missions/MissionTarget.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class Sea : public StationTest {
protected:
    // No walk and no stack come in between. The loop does not look for a free slot itself, so
    // callers pick a count that fits, such as SlotCount() - 1 to leave room for one more.
    static void Fill(CurrencySlotManager& slots, CurrencyType type, int count) {
        for (int i = 0; i < count; ++i)
            slots.FillEmptySlot(SpawnItem(type, {}));
    }

    // A hand that comes up empty is the sign that the zone took the bag. The ASSERT leaves only
    // this helper, not the test that called it, so after a bag that was not taken the caller's own
    // checks still run.
    void Bait(const Ref<Component>& zone) {
        HandSeedTo(Player());
        WalkTo(zone);
        ASSERT_TRUE(StepUntil([] { return !Stack().CarriedCurrency(); }, 2));
        StepSeconds(0.3);
    }

    bool Shows(std::string_view bubble) { return FindObject(bubble).GetComponent<RequirementBubble>()->IsVisible(); }
    bool SaysFull() { return FindObject("Full").GetComponent<ARectTransformVisibility>()->IsVisible(); }
};

TEST_F(Sea, ABagDrawsFishThatWaitForAnAnglerWithRoom) {
    BootWorld();
    // The range has to pin the number of fish for the counts below: a bag draws two, one for the
    // player and one for the helper, and the second bag brings the helper from 1 to 3.
    Place("{base: stations/fishing_spot, position: [0, 0, 6], components: [FishingPlace: "
          "{m_baseFishSpawningRange: [2, 3]}]}");
    const Ref<FishingInteractable> fishing = Find<FishingInteractable>();
    Entity& helper = PlaceWalker({8, 0, 0});
    EXPECT_TRUE(Shows("SeedBubble"));
    EXPECT_FALSE(fishing->EntityInteractPrediction(helper));

    Bait(FindObject("Bait").GetTransform());
    EXPECT_FALSE(Shows("SeedBubble"));
    EXPECT_TRUE(Shows("RodBubble"));
    EXPECT_TRUE(fishing->EntityInteractPrediction(helper));

    // Corn fills all but one place, so the player can take one of the two fish and must leave the
    // other waiting.
    Give(Player(), Corn, Stack().GetStackLimit() - 1);
    WalkTo(fishing);
    StepSeconds(0.3);
    EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::FishingRod);
    EXPECT_FALSE(fishing->EntityInteractPrediction(helper)) << "one at a time";
    StepSeconds(4);
    EXPECT_EQ(Balance(Fish), 1);
    EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::None);

    Teleport(Player(), kFarAway);
    EXPECT_TRUE(Shows("RodBubble"));
    Teleport(helper, fishing->GetTransform().Position());
    StepSeconds(4);
    EXPECT_EQ(helper.Stack()->size(), 1);
    EXPECT_TRUE(Shows("SeedBubble"));

    Teleport(Player(), {});
    Bait(FindObject("Bait").GetTransform());
    StepSeconds(4);
    EXPECT_EQ(helper.Stack()->size(), 3) << "the hopper takes another bag";
}

TEST_F(Sea, ABagForEitherFishermanSetsBothFishing) {
    BootWorld();
    // Rows count from 0 and levels from 1, so this row goes with Upgrade(2) and has to be in place
    // before it.
    Table().Fishermen.at(1) = StructureUpgrade::ParseLevels("/Fish-1-3-6-24").at(0);
    FishermensManager& pier = Build<FishermensManager>("pier");
    pier.Upgrade(2);
    StepSeconds(0.6);
    const Ref<TakeCurrencyFromSlotInteractable> output = Find<TakeCurrencyFromSlotInteractable>();
    CurrencySlotManager& slots = *output->SlotManager();
    const Ref<RequirementBubble> bubble = pier.Fishermens()[0]->GetComponentInChildren<RequirementBubble>();
    EXPECT_TRUE(bubble->IsVisible());

    // The bag goes to the second fisherman while the bubble under watch belongs to the first, so
    // its going out shows that the two share one bag.
    Bait(pier.Fishermens()[1]->FishermenInteractable());
    EXPECT_FALSE(bubble->IsVisible());
    StepSeconds(2.2);
    EXPECT_EQ(slots.GetAmountOfTakenSlot(Fish), 2);
    StepSeconds(10);
    // Both fishermen have landed one fish each by 2.2 seconds, so the count grows in twos and
    // comes to 4 or 6, not 5.
    const int caught = slots.GetAmountOfTakenSlot(Fish);
    // The last catch falls due on the frame in which the run ends, or just after it.
    EXPECT_THAT(caught, testing::AnyOf(4, 6));
    EXPECT_EQ(ItemsInWorld(), caught);
    EXPECT_TRUE(bubble->IsVisible());

    Fill(slots, Fish, slots.SlotCount() - caught - 1);
    Bait(pier.Fishermens()[0]->FishermenInteractable());
    StepSeconds(6.2);
    EXPECT_TRUE(bubble->IsVisible()) << "a run ends on time with full slots";
    EXPECT_TRUE(SaysFull());

    WalkTo({0, 0, 4.7f});
    WalkTo(output);
    ASSERT_TRUE(StepUntil([] { return Stack().IsFull(); }));
    EXPECT_EQ(Balance(Fish), Stack().size());
    // What the player took is counted along with what is left in the slots, so the total equals
    // SlotCount() only if the catches that found no slot left no item behind.
    EXPECT_EQ(ItemsInWorld(), slots.SlotCount());
    EXPECT_FALSE(SaysFull());
}

TEST_F(Sea, ABoatLeavesOnceItHasItsFishAndBringsBackSwordfish) {
    BootWorld();
    Table().Dock.at(0) = StructureUpgrade::ParseLevels("Fish-2.5-0.1-36/Swordfish-1-2-4-24").at(0);
    DockManager& dock = Build<DockManager>("dock");
    const InteractableManager& registry = *InteractableManager::Instance();
    Entity& helper = PlaceWalker({8, 0, 0});
    EXPECT_FALSE(registry.GetDockInputTask(helper));
    Give(helper, Fish, 1);

    Give(Player(), Fish, 2);
    WalkTo(dock.putCurrencyInSlotInteractable);
    StepSeconds(1);
    EXPECT_TRUE(dock.GetAvaibleBoat());
    EXPECT_EQ(dock.GetComponentInChildren<CounterDisplay>()->CounterText(), "2/36");
    EXPECT_TRUE(registry.GetDockInputTaskUnderThreshold(helper));

    // Four more make six: three leave with the boat and three stay, hence 3/36.
    Give(Player(), Fish, 4);
    StepSeconds(1);
    EXPECT_FALSE(dock.GetAvaibleBoat());
    EXPECT_EQ(dock.GetComponentInChildren<CounterDisplay>()->CounterText(), "3/36") << "these wait for the boat";
    EXPECT_TRUE(registry.GetDockInputTask(helper));
    EXPECT_FALSE(registry.GetDockInputTaskUnderThreshold(helper));
    EXPECT_FALSE(registry.CheckDockInputTaskUnderThreshold(helper));
    EXPECT_FALSE(registry.CheckDockInputIsFull(helper));
    // The dock is in one and the same state here, yet it is full for this walker and not for the
    // helper: the answer depends on who asks.
    EXPECT_TRUE(registry.CheckDockInputIsFull(PlaceWalker({10, 0, 0}, "[FirstCashier]")));
    EXPECT_FALSE(registry.GetDockOutputTask(helper));

    // Long enough for the boat to come home and for the other three fish to go out. Two trips at 2
    // swordfish each give the 4 below, and the one fish the helper still carries brings the total
    // to 5.
    StepSeconds(11);
    EXPECT_TRUE(registry.GetDockOutputTask(helper));
    WalkTo(dock.takeCurrencyFromSlotInteractable);
    StepSeconds(1);
    EXPECT_EQ(Balance(Swordfish), 4);
    EXPECT_EQ(ItemsInWorld(), 5);
}

TEST_F(Sea, AnIdleDockAsksForFishWhereItsSwordfishComeOutUntilABoatSails) {
    BootWorld();
    Table().Dock.at(0) = StructureUpgrade::ParseLevels("Fish-2.5-0.1-36/Swordfish-1-2-4-24").at(0);
    DockManager& dock = Build<DockManager>("dock");
    const MissionTarget& swordfish = *dock.takeCurrencyFromSlotInteractable->GetComponentInChildren<MissionTarget>();
    // A target with no need set counts as one that does not ask, and so does a need for zero fish.
    const auto asksForFish = [&] { return swordfish.currencyNeed && swordfish.currencyNeed->ValueOr(Fish) > 0; };
    StepSeconds(0.5);
    EXPECT_TRUE(asksForFish());

    Give(Player(), Fish, 3);
    WalkTo(dock.putCurrencyInSlotInteractable);
    ASSERT_TRUE(StepUntil([&] { return !dock.GetAvaibleBoat(); }, 3));
    EXPECT_FALSE(asksForFish()) << "the boat is out";
    ASSERT_TRUE(StepUntil([&] { return bool(dock.GetAvaibleBoat()); }, 10));
    StepSeconds(1);
    EXPECT_FALSE(asksForFish()) << "its swordfish wait";

    WalkTo(dock.takeCurrencyFromSlotInteractable);
    ASSERT_TRUE(StepUntil([] { return Balance(Swordfish) == 2; }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(asksForFish());
}

TEST_F(Sea, AFullDockLosesTheRestOfACatchAndKeepsItsBoatsHome) {
    BootWorld();
    DockManager& dock = Build<DockManager>("dock");
    CurrencySlotManager& swordfish = *dock.takeCurrencyFromSlotInteractable->SlotManager();
    Fill(swordfish, Swordfish, swordfish.SlotCount() - 1);
    dock.CreateSwordFish(dock.GetTransform());
    // Ten fish and two seconds are enough to send a boat out when there is room for its catch, as
    // the test that leaves the world during a trip relies on. Here the full swordfish slots must
    // hold it back.
    Fill(*dock.putCurrencyInSlotInteractable->SlotManager(), Fish, 10);
    StepSeconds(2);
    EXPECT_TRUE(SaysFull());
    EXPECT_TRUE(dock.GetAvaibleBoat());
    EXPECT_EQ(ItemsInWorld(), swordfish.SlotCount() + 10);
}

TEST_F(Sea, ABoatThatIsAtSeaDuringAnUpgradeStillComesHome) {
    BootWorld();
    DockManager& dock = Build<DockManager>("dock");
    const Ref<DockBoat> boat = dock.GetAvaibleBoat();
    const Vec3 berth = boat->GetTransform().Position();
    // Sent directly, so no fish are needed. The distance check below makes sure that the boat is
    // well away when the upgrade comes; without it the test could pass with a boat that had never
    // left.
    boat->GoFish(0, {});
    StepSeconds(4);
    ASSERT_GT(glm::distance(boat->GetTransform().Position(), berth), 2);
    dock.Upgrade(2);
    ASSERT_TRUE(StepUntil([&] { return boat->IsAvailable(); }, 30));
    EXPECT_LT(glm::distance(boat->GetTransform().Position(), berth), 0.01f);
}

TEST_F(Sea, LeavingAWorldDuringATripHandsTheRegistryToTheNextDock) {
    BootWorld({}, "- {base: stations/dock, position: [0, 0, 6]}");
    EXPECT_TRUE(InteractableManager::Instance()->CheckDockInputIsFull(Player()));
    const Ref<DockManager> old = Build<DockManager>("dock");
    Fill(*old->putCurrencyInSlotInteractable->SlotManager(), Fish, 10);
    StepSeconds(2);
    ASSERT_FALSE(old->GetAvaibleBoat());

    GameManager::Instance()->GoToWorld(1, false);
    StepSeconds(15);
    // The reference goes empty with the dock it pointed to, so the dock that the registry names
    // next is the second world's.
    EXPECT_FALSE(old);
    EXPECT_TRUE(InteractableManager::Instance()->availableDock());
    EXPECT_FALSE(InteractableManager::Instance()->CheckDockInputTaskUnderThreshold(Player())) << "it is not built";
    EXPECT_EQ(ItemsInWorld(), 0);
}

TEST_F(Sea, OneBagBaitsEveryNetAndAFullNetWaitsForTheNext) {
    BootWorld();
    // A lobster costs 2 seeds here and a bag brings each net 5, so the first bag gives 2 lobsters
    // and leaves 1 seed over.
    Table().Net.at(0) = StructureUpgrade::ParseLevels("Seed-2-0.2-0/Lobster-1-5-5-3").at(0);
    const auto& nets = Build<LobsterNetManager>("lobster_nets").LobsterNets();
    const auto held = [&] {
        return std::vector{nets[0]->AvailableLobsters(), nets[1]->AvailableLobsters(), nets[2]->AvailableLobsters()};
    };

    Bait(Find<FeedLobsterInteractable>());
    StepSeconds(1.2);
    EXPECT_THAT(held(), ElementsAre(1, 1, 1));
    StepSeconds(4);
    EXPECT_THAT(held(), ElementsAre(2, 2, 2)) << "half of five seeds";
    Bait(Find<FeedLobsterInteractable>());
    StepSeconds(4);
    EXPECT_THAT(held(), ElementsAre(3, 3, 3));
    EXPECT_EQ(nets[0]->GetComponentInChildren<CounterDisplay>()->CounterText(), "3/3");

    // Room for four: the three of the first net and one of the second, which leaves 0, 2 and 3.
    Give(Player(), Corn, Stack().GetStackLimit() - 4);
    WalkTo({0, 0, 5});
    WalkTo(Find<PickupLobsterInteractable>());
    StepSeconds(4);
    EXPECT_EQ(Balance(Lobster), 4);
    EXPECT_THAT(held(), ElementsAre(0, 2, 3));
    EXPECT_EQ(nets[0]->AvailableSeedAmount(), 1);

    WalkTo({0, 0, 5});
    // The first net's 1 seed and the 5 of this bag make 6, just enough for the three lobsters it
    // lacks.
    Bait(Find<FeedLobsterInteractable>());
    StepSeconds(4);
    EXPECT_THAT(held(), ElementsAre(3, 3, 3));
    Entity& helper = PlaceWalker({8, 0, 0});
    nets[0]->PickupAllLobstersInNet(helper);
    EXPECT_EQ(helper.Stack()->size(), 3);
    Step(2);
    EXPECT_TRUE(nets[0]->GetComponentInChildren<RequirementBubble>()->IsVisible());
}

TEST_F(Sea, StationsThatWereBoughtWorkAtOnceAndAfterARestart) {
    // Pays for exactly three stations at 10 each, and has to be in the save before the world
    // boots.
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 30; });
    BootWorld(R"(
        - {name: Pier, base: stations/pier, position: [-10, 0, 8]}
        - {name: Dock, base: stations/dock, position: [0, 0, 8]}
        - {name: Nets, base: stations/lobster_nets, position: [10, 0, 8]}
        - base: unlockers/build
          with: {station: Pier, key: a, title: A, icon: goods/fish, index: '00.00', cost: {MoneyWorld001: 10}}
        - base: unlockers/build
          with: {station: Dock, key: b, title: B, icon: goods/fish, index: '00.00', cost: {MoneyWorld001: 10}, pop: false}
        - base: unlockers/build
          with: {station: Nets, key: c, title: C, icon: goods/fish, index: '00.00', cost: {MoneyWorld001: 10}, pop: false}
    )");
    for (const char* name : {"Pier", "Dock", "Nets"}) {
        SceneObject& station = FindObject(name);
        Teleport(Player(), station.Find("BuildSpot")->GetTransform().Position());
        ASSERT_TRUE(StepUntil([&] { return station.IsActive(); })) << name;
        StepSeconds(2);
    }
    // Looks up the stations on each call, because the second call comes after Reboot and must not
    // reach for objects of the first run.
    const auto expectCatches = [this] {
        const Ref<DockManager> dock = Find<DockManager>();
        Fill(*dock->putCurrencyInSlotInteractable->SlotManager(), Fish, 10);
        Teleport(Player(), {8, 0, 6});
        Bait(Find<FeedLobsterInteractable>());
        Teleport(Player(), {-11, 0, 8});
        Bait(Find<FishermensManager>()->Fishermens()[0]->FishermenInteractable());
        StepSeconds(20);
        EXPECT_FALSE(dock->takeCurrencyFromSlotInteractable->SlotManager()->IsEmpty());
        EXPECT_FALSE(Find<FishermensManager>()->GetComponentInChildren<CurrencySlotManager>()->IsEmpty());
        EXPECT_GT(Find<LobsterNet>()->AvailableLobsters(), 0);
    };
    expectCatches();
    // No money is added and no spot is visited after this, so the stations have to come back from
    // the save.
    Reboot();
    StepSeconds(1);
    expectCatches();
}

} // namespace
} // namespace Zorvik
