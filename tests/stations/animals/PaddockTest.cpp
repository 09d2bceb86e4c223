/*
 * Tests the life of farm animals: wild birds are chased and cows led on a leash to a paddock,
 * where they eat, produce goods and leave when their life ends. The Animals fixture boots an
 * unbuilt paddock and a meadow, and its helpers perform single steps such as Buy(), Deliver() and
 * Feed() for the kind kept in m_kind, so that has to be set first. Waiting is done by stepping the
 * world until a condition holds. Many tests watch a Ref turn false, which is how they learn that
 * an animal was caught or has died.
 */
#include "characters/trees/BehaviourTreeRunner.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "playtest/Eyes.h"
#include "progression/worlds/GameManager.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/BirdCurrencyModels.h"
#include "stations/animals/CatchAnimalInteractable.h"
#include "stations/animals/CatchBehaviorEM.h"
#include "stations/animals/Paddocks.h"
#include "stations/animals/RockingChair.h"
#include "support/StationTest.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractableManager.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/VisualEM.h"

namespace Zorvik {
namespace {

// What differs between the animals. The name completes the template names in BootFarm() and labels
// the parameterized tests; the key is the one under which the bought level is saved.
struct Kind {
    const char* name;
    const char* key;
    CurrencyType animal;
    CurrencyType food;
    CurrencyType produce;
};

constexpr Kind kChickens{"chicken", "m_001_ChickenHouse", CurrencyType::Chicken, CurrencyType::Wheat,
                         CurrencyType::Egg};
constexpr Kind kDucks{"duck", "m_002_duckhouse", CurrencyType::Duck, CurrencyType::Corn, CurrencyType::DuckPate};
constexpr Kind kCows{"cow", "m_001_CowHouse", CurrencyType::Cow, CurrencyType::Wheat, CurrencyType::Milk};

/// An unbuilt paddock north of the player, and its wild animals far to the south.
class Animals : public StationTest {
protected:
    // Boots the world for one kind and stores it for the other helpers. The text in more is
    // appended to the YAML list, so it has to consist of further list entries.
    void BootFarm(const Kind& kind, std::string_view more = "") {
        m_kind = kind;
        BootWorld(fmt::format("- {{base: stations/{0}_house, position: [0, 0, 8], active: false}}\n"
                              "- {{base: stations/{0}_ground, position: [0, 0, -10]}}\n{1}",
                              kind.name, more));
        StepSeconds(0.3);
    }

    // Skips the money and the unlocker: the record is written by hand, then the paddock is
    // switched on, built and raised to the level. The record comes first, so it already holds the
    // level when the paddock starts to work.
    void Buy(uint64_t level = 1) {
        Datas().unlockableSavedInfosDictionary[m_kind.key] = std::make_shared<UnlockableSavedInfos>();
        Datas().FindRecord(m_kind.key)->SetCurrentLevel(level);
        Paddock().SetObjectActive(true);
        Paddock().Build();
        Paddock().Upgrade(level);
        Step();
    }

    /// Before it is built: each animal will make that many goods in six seconds.
    void ShortenLives(int goods) {
        for (auto* levels : {&Table().ChickenRanch, &Table().DuckRanch, &Table().CowRanch}) {
            // Only the first level of each ranch is changed, so this has an effect for houses
            // bought at level 1.
            auto& life = levels->front().outputSettings.At(levels->front().outputList[0]);
            life.amount = goods;
            life.conversionDuration = 6;
        }
    }

    // The paddock has to be found even while its object is inactive, since Buy() uses this to
    // switch it on.
    PaddockManager& Paddock() { return *Find<PaddockManager>(); }
    Vec3 Zone(std::string_view name) { return Paddock().GetObject().Find(name)->GetTransform().Position(); }
    static Vec3 WayTo(const Component& thing) {
        return thing.GetTransform().Position() - Player().GetTransform().Position();
    }

    template <class T>
    static std::vector<Ref<T>> All() {
        return World::Get().FindAll<T>(Inactive::Skip);
    }
    // At least one such object must be active, because std::ranges::min has no result for an empty
    // range.
    template <class T>
    static Ref<T> Nearest() {
        return std::ranges::min(All<T>(), {}, [](const Ref<T>& thing) { return glm::length(WayTo(*thing)); });
    }

    /// Runs after a bird like a player who corrects his course twice a second. Returns the seconds that it took.
    double Chase(const Ref<CatchBehaviorEM>& bird, double limit = 8) {
        constexpr double kBurst = 0.5;
        Teleport(Player(), bird->GetTransform().Position() + Vec3(0, 0, 5));
        double seconds = 0;
        // The direction is taken anew for each burst, and the loop ends once the bird is gone. A
        // bird caught during the third burst gives 3 * 0.5 = 1.5; one that escapes gives the
        // limit, rounded up to a whole burst.
        for (; bird && seconds < limit; seconds += kBurst)
            Steer(WayTo(*bird), kBurst);
        return seconds;
    }

    Entity& LeashACow() {
        WalkTo(Nearest<CatchAnimalInteractable>()->GetTransform().Position() + Vec3(0, 0, 0.5f));
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one.
        EXPECT_TRUE(StepUntil([] { return bool(Stack().FollowingEntity()); }, 4));
        return *Stack().FollowingEntity();
    }

    // The target is the count before the delivery plus the new birds, so it also works for a
    // paddock that has animals. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void Deliver(int birds) {
        Give(Player(), m_kind.animal, birds);
        const int wanted = Paddock().AnimalCount() + birds;
        Teleport(Player(), Zone("Entrance"));
        ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == wanted; }));
    }

    // Returns once the player has no food left, so the paddock must have room for all of it.
    void Feed(int count) {
        Give(Player(), m_kind.food, count);
        WalkTo(Zone("Input"));
        ASSERT_TRUE(StepUntil([&] { return Balance(m_kind.food) == 0; }));
    }

    // Leaves for the second world and checks that no animal remains and that the registry has let
    // go of the paddock. The tests call it at awkward moments, when something still refers to the
    // old world.
    void SwitchWorlds() {
        GameManager::Instance()->GoToWorld(1, false);
        StepSeconds(3);
        EXPECT_TRUE(All<AnimalInPaddockEM>().empty() && All<CatchBehaviorEM>().empty());
        EXPECT_EQ(InteractableManager::Instance()->availablePaddocksCount(), 0);
    }

    Kind m_kind{};
};

class Birds : public Animals, public testing::WithParamInterface<Kind> {};
INSTANTIATE_TEST_SUITE_P(Each, Birds, testing::Values(kChickens, kDucks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Birds, AreChasedCarriedHomeFedAndReplacedWhenTheirLifeEnds) {
    BootFarm(GetParam());
    ShortenLives(2);
    Buy();
    const std::vector<Ref<CatchBehaviorEM>> flock = All<CatchBehaviorEM>();
    ASSERT_EQ(flock.size(), 3u);
    for (const Ref<CatchBehaviorEM>& bird : flock) {
        // A bird can already be gone when its turn comes, caught along with another that was
        // chased before it.
        if (bird) {
            EXPECT_THAT(Chase(bird), testing::AllOf(testing::Ge(1.5), testing::Le(4)));
        }
    }
    ASSERT_EQ(Balance(m_kind.animal), 3u);

    WalkTo(Zone("Entrance"));
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 3; }));
    StepSeconds(12);
    EXPECT_TRUE(Paddock().SlotManager()->IsEmpty()) << "Nothing comes of hungry birds.";
    EXPECT_TRUE(All<CatchBehaviorEM>().empty()) << "Those in the paddock still count.";

    // Each bird makes two goods in its life, so four meals carry two birds to their end and leave
    // the third hungry. That gives the 4 goods and the one animal expected below.
    Feed(4);
    EXPECT_TRUE(StepUntil([] { return Sounding("Pop") > 0; }));
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 1; }));
    WalkTo(Zone("Output"));
    StepSeconds(20);
    EXPECT_EQ(Balance(m_kind.produce), 4u);
    EXPECT_EQ(Paddock().CurrentAmountOfSeedsDisplayed(), 0);
    // Two wild birds replace the two that died. With the one still in the paddock that makes three
    // again, the size of the flock at level 1.
    EXPECT_EQ(All<CatchBehaviorEM>().size(), 2u);
}

TEST_F(Animals, DucksAtWorkAreSeenByTheGaugesOverThemFromTheEmptyPallet) {
    BootFarm(kDucks);
    Buy();
    Deliver(2);
    const Eyes::Marking pallet = Eyes::MarkingOf(Paddock().GetObject().Find("Output")->GetTransform());
    ASSERT_FALSE(pallet.empty());
    StepSeconds(2);
    EXPECT_EQ(Eyes::GaugesShownAt(pallet), 0) << "hungry, they make nothing";

    Feed(4);
    Teleport(Player(), kFarAway);
    const auto isFed = [&](const Ref<AnimalInPaddockEM>& duck) {
        // Ducks that do not belong to this paddock pass as fed, so the wait depends on the
        // residents alone.
        return duck->LinkedPaddock() != &Paddock() || duck->HasMeal();
    };
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(All<AnimalInPaddockEM>(), isFed); }));
    // Once the trough's own gauge has gone, those over the ducks on their nests show that the pen is at work.
    const auto& troughGauge = *Paddock().GetObject().Find("Gauge")->GetComponentInChildren<ARectTransformVisibility>();
    ASSERT_TRUE(StepUntil([&] { return !troughGauge.IsVisible(); }, 10));
    StepSeconds(1);
    EXPECT_TRUE(StepUntil([&] { return Eyes::GaugesShownAt(pallet) > 0; }, 30));
    // The gauge has to show before the first product lies there, as the pallet is still empty.
    EXPECT_TRUE(Paddock().SlotManager()->IsEmpty());
}

TEST_F(Animals, ABirdKeepsItsPlumageFromTheMeadowToThePaddock) {
    BootFarm(kChickens);
    Buy();
    const Ref<Entity> wild = Nearest<CatchBehaviorEM>()->linkedEntity();
    // With its behaviour tree off, the bird does not run while its look is changed and the chase
    // is simulated.
    wild->GetComponent<BehaviourTreeRunner>()->SetEnabled(false);
    wild->Visual()->ForceNewVisual(wild->Visual()->PossibleVisuals().back());
    // The chase is renewed in every frame until the bird is caught, which clears the Ref and ends
    // the loop.
    for (const Ref<CatchBehaviorEM> bird = wild->CatchBehavior(); bird; Step())
        bird->SetIsBeingChased(true);
    const auto carried = Stack().Items().at(0).currencyModel.As<ChickenCurrencyModel>();
    EXPECT_FALSE(carried->chickensDic.At(ChickenType::BROWN)->IsActive());
    EXPECT_TRUE(carried->chickensDic.At(ChickenType::GREY)->IsActive());

    Deliver(4);
    // Deliver() waits for the four birds it gave, but the grey one is carried too, so the count
    // goes on to five.
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 5; }));
    std::vector<ChickenType> plumages;
    for (const auto& hen : All<ChickenInPaddockEM>())
        plumages.push_back(hen->linkedEntity()->Visual()->CurrentVisual().As<ChickenVisual>()->chickenType);
    using enum ChickenType;
    // The four birds given later have the brown look. The grey one, taken up first, comes last and
    // must not have turned brown on the way.
    EXPECT_THAT(plumages, testing::ElementsAre(BROWN, BROWN, BROWN, BROWN, GREY));
}

TEST_F(Animals, AChaseIsTakenUpWithinTheGraceTimeAndLostAfterIt) {
    BootFarm(kChickens);
    // One second of chasing is not enough to catch a bird, two are. After a pause of 0.3 seconds
    // the first second still counts; after 1.5 it is lost, and the second one starts from nothing.
    for (const auto& [pause, isCaught] : {std::pair(0.3, true), std::pair(1.5, false)}) {
        const Ref<CatchBehaviorEM> bird = Nearest<CatchBehaviorEM>();
        const auto chaseForASecond = [&] {
            // Setting the flag directly needs no player nearby and works without a house, unlike a
            // real chase.
            for (int frame = 0; frame < 60 && bird; ++frame, Step())
                bird->SetIsBeingChased(true);
        };
        chaseForASecond();
        bird->SetIsBeingChased(false);
        StepSeconds(pause);
        chaseForASecond();
        EXPECT_EQ(!bird, isCaught) << pause;
    }
}

TEST_F(Animals, NoBirdIsCaughtWithoutAHouseOrWithFullHands) {
    BootFarm(kChickens);
    const Ref<CatchBehaviorEM> bird = Nearest<CatchBehaviorEM>();
    Chase(bird, 3.5);
    Buy();
    // The house now allows the chase, so the full stack is the only thing left that can prevent
    // the catch.
    Give(Player(), CurrencyType::Wheat, Stack().GetStackLimit());
    Teleport(*bird->linkedEntity(), {0, 0, -6});
    Chase(bird, 3.5);
    EXPECT_EQ(Balance(CurrencyType::Chicken), 0u);
    EXPECT_FALSE(bird->GetObject().Find("Refusal"));
}

TEST_F(Animals, RefusalsAreRationedButABirdThatGoesDoesNotSilenceTheRest) {
    // Two messages at once are allowed, one fewer than the three birds of the flock.
    EditSettings([](GameConfig& config) { config.game.messageNotAllowedToChaseMaxShow = 2; });
    BootFarm(kChickens);
    const std::vector<Ref<CatchBehaviorEM>> flock = All<CatchBehaviorEM>();
    const auto speaks = [](const Ref<CatchBehaviorEM>& bird) {
        bird->ShowNotAllowedToChaseWorldMessage(*bird->linkedEntity());
        return bird->GetObject().Find("Refusal")->GetComponent<WorldMessageDisplay>()->IsPlaying();
    };
    EXPECT_TRUE(speaks(flock[0]));
    EXPECT_TRUE(speaks(flock[1]));
    EXPECT_FALSE(speaks(flock[2]));
    // The destroyed bird was one of the two that spoke. Its place has to become free, or the third
    // bird would stay silent for good.
    flock[1]->DestroyObject();
    Step(2);
    EXPECT_TRUE(speaks(flock[2]));
}

TEST_F(Animals, TheFlockGrowsWithTheHouseAndABinnedBirdIsReplaced) {
    BootFarm(kChickens);
    Buy(3);
    StepSeconds(25);
    // The third level keeps six wild birds, against three at the first and four at the second.
    EXPECT_EQ(All<CatchBehaviorEM>().size(), 6u);
    Chase(Nearest<CatchBehaviorEM>());
    while (Balance(CurrencyType::Chicken) > 0)
        Stack().HandOver(CurrencyType::Chicken, CurrencyRemoveMode::Lost);
    Teleport(Player(), Zone("Input"));
    StepSeconds(25);
    EXPECT_EQ(All<CatchBehaviorEM>().size(), 6u);
}

TEST_P(Birds, AFullHouseFindsItsNestsAndWaitsForRoomWithoutLosingAnything) {
    BootFarm(GetParam());
    Buy(3);
    Deliver(6);
    Feed(6);
    Feed(6);
    StepSeconds(45);
    // The produce has filled every slot by now. All six animals must still be alive and in their
    // working pose, holding back what they cannot put down.
    EXPECT_FALSE(Paddock().HasRoomForProduce());
    EXPECT_EQ(Paddock().AnimalCount(), 6);
    for (const auto& bird : All<AnimalInPaddockEM>())
        EXPECT_TRUE(bird->animator()->GetBool("IsLayingEgg") || bird->animator()->GetBool("IsProducingResource"));
    Teleport(Player(), Zone("Output"));
    ASSERT_TRUE(StepUntil([] { return Stack().IsFull(); }));
    // Taking a full stack makes room, and the slots fill up again from what the animals held back.
    EXPECT_TRUE(StepUntil([&] { return !Paddock().HasRoomForProduce(); }));
}

TEST_F(Animals, ABoughtHouseFencesNoWildBirdInAndIsRestoredAtItsLevel) {
    // This test boots its own world without BootFarm(), so the kind has to be set here for Zone(),
    // Deliver() and Feed().
    m_kind = kChickens;
    BootWorld(R"(
        - {base: stations/chicken_house, position: [0, 0, 8]}
        - {base: stations/chicken_ground, position: [0, 0, 9.3]}
        - base: unlockers/build
          with: {station: ChickenHouse, key: m_001_ChickenHouse, title: Coop, icon: goods/egg, index: '00.00', cost: {MoneyWorld001: 5}}
        - base: unlockers/upgrade
          with: {station: ChickenHouse, key: m_001_ChickenHouse, level: 2, title: Coop, icon: goods/egg, index: '00.01', cost: {MoneyWorld001: 5}}
    )");
    Datas().AddCurrency(CurrencyType::MoneyWorld001, 10);
    StepSeconds(5);
    for (const Ref<CatchBehaviorEM>& bird : All<CatchBehaviorEM>()) {
        // A bird is outside when it lies beyond the half size of the pen on one axis at least. At
        // (3, 0, 12) the offsets are 3 and 2.65: x is within 3.5, but z is beyond 2.45, so it
        // passes.
        const Vec3 offset = glm::abs(bird->GetTransform().Position() - Vec3(0, 0, 9.35f));
        EXPECT_TRUE(offset.x > 3.5f || offset.z > 2.45f);
    }
    WalkTo(Zone("BuildSpot"));
    ASSERT_TRUE(StepUntil([&] { return BoughtPaddockLevel(m_kind.key) == 1; }));
    StepSeconds(5);
    // The player steps aside first, so that he comes to the upgrade spot from outside.
    WalkTo(Zone("Output") + Vec3(3, 0, 0));
    WalkTo(Zone("UpgradeSpot"));
    ASSERT_TRUE(StepUntil([&] { return BoughtPaddockLevel(m_kind.key) == 2; }));

    Reboot();
    StepSeconds(1);
    // Four wild birds and four open nests show that the level came back as 2 and not as 1.
    EXPECT_EQ(All<CatchBehaviorEM>().size(), 4u);
    EXPECT_TRUE(FindObject("Nest4").IsActiveInHierarchy());
    EXPECT_FALSE(FindObject("Nest5").IsActiveInHierarchy());
    Deliver(1);
    Feed(2);
    EXPECT_TRUE(StepUntil([&] { return !Paddock().SlotManager()->IsEmpty(); }));
}

TEST_F(Animals, HelpersFindAFeederThatLacksAMeal) {
    BootFarm(kChickens);
    const InteractableManager& registry = *InteractableManager::Instance();
    Entity& helper = PlaceWalker({8, 0, 0});
    Give(helper, CurrencyType::Wheat, 1);
    // With no paddock built there is nowhere to bring food, which counts as full.
    EXPECT_TRUE(registry.CheckInputPaddockTaskIsFull(helper, CurrencyType::Wheat));
    Buy(2);
    EXPECT_EQ(registry.availablePaddocksCount(), 1);
    // The feedings add up to 1, 2 and 12 meals. The first total is below the threshold, the second
    // is neither short nor full, and the third fills the trough.
    for (const auto& [fed, isShort, isFull] : {std::tuple(1, true, false), {1, false, false}, {10, false, true}}) {
        Feed(fed);
        EXPECT_EQ(registry.CheckInputPaddockTaskHasCurrencyUnderThreshold(helper, CurrencyType::Wheat), isShort);
        EXPECT_EQ(bool(registry.GetInputPaddockTaskForCurrencyUnderThreshold(helper, CurrencyType::Wheat)), isShort);
        EXPECT_EQ(registry.CheckInputPaddockTaskIsFull(helper, CurrencyType::Wheat), isFull);
        EXPECT_EQ(!registry.GetInputPaddockTaskForCurrency(helper, CurrencyType::Wheat), isFull);
    }
}

TEST_F(Animals, CowsAreLedHomeOneAtATimeAndMilked) {
    BootFarm(kCows);
    WalkTo(Nearest<CatchAnimalInteractable>());
    StepSeconds(3);
    EXPECT_FALSE(Stack().FollowingEntity()) << "There is no cowshed yet.";
    // The player leaves the cows before the house exists, so that none is leashed by accident as
    // soon as it is bought.
    WalkTo(Vec3(0));
    ShortenLives(3);
    Buy();

    for (uint64_t delivered = 1; delivered <= 2; ++delivered) {
        const Ref<Entity> cow = LeashACow();
        EXPECT_TRUE(cow->GetComponentInChildren<LineRenderer>()->IsEnabled());
        if (delivered == 1) {
            // A second cow is approached while the first is on the leash; the player must keep the
            // one he has.
            WalkTo(Nearest<CatchAnimalInteractable>());
            StepSeconds(3);
            EXPECT_EQ(Stack().FollowingEntity(), cow);
        }
        WalkTo(Zone("Entrance"));
        EXPECT_FALSE(cow->GetComponentInChildren<LineRenderer>()->IsEnabled());
        EXPECT_EQ(Datas().totalCurrenciesSpent.At(CurrencyType::Cow), delivered);
        // The next cow has to wait until this one has passed the gate. It remains the same entity
        // all the way, so its position can be checked through the old Ref.
        ASSERT_TRUE(StepUntil([&] { return !Find<CowPaddockManager>()->isNewCowEntering(); }));
        EXPECT_LT(glm::distance(cow->GetTransform().Position(), Zone("Middle")), 0.6f);
    }

    Feed(8);
    const ModelRenderer& machine = *Find<ModelRenderer>("Stall1");
    ASSERT_TRUE(StepUntil([&] { return machine.blendWeight > 50; }));
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 0; }));
    WalkTo(Zone("Output"));
    StepSeconds(2);
    // Two cows with three goods each give 6 milk.
    EXPECT_EQ(Balance(CurrencyType::Milk), 6u);
    EXPECT_EQ(machine.blendWeight, 0);
}

TEST_F(Animals, TheMilkingMachineKeepsItsStrokeWhileTheSlotsAreFull) {
    BootFarm(kCows);
    ShortenLives(2);
    Buy();
    LeashACow();
    WalkTo(Zone("Entrance"));
    // Empty currencies fill the slots before the cow has made anything, so her first product
    // already finds no room.
    while (Paddock().HasRoomForProduce())
        Paddock().AddCurrencyToProducedCurrencySlotManager({});
    Feed(4);
    StepSeconds(25);
    // Her life would last 6 seconds, but she stays for 25 because she cannot put down her milk.
    ASSERT_EQ(Paddock().AnimalCount(), 1);

    const Ref<CowInPaddockEM> cow = Nearest<CowInPaddockEM>();
    // It starts as true, so the test also fails if the callback never runs. The callback notes
    // whether the cow's tween is still going at the moment she is removed.
    bool isStillPumping = true;
    Paddock().onEntityRemovedFromPaddock.Add(cow, [&](Entity&) { isStillPumping = Tween::IsTweening(cow); });
    WalkTo(Zone("Output"));
    ASSERT_TRUE(StepUntil([&] { return !cow; }));
    EXPECT_FALSE(isStillPumping);
}

TEST_F(Animals, FiveEggsHatchAtOnceOrWhenThePaddockHasRoom) {
    BootFarm(kChickens, "- {base: stations/incubator, position: [6, 0, 6]}");
    ShortenLives(1);
    Buy();
    Deliver(3);
    const auto eggs = FindObject("Incubator").GetComponentInChildren<CurrencyStockerInteractable>();
    // The first five eggs become a fourth animal at once, which fills the paddock. The next five
    // stay in the incubator.
    for (const size_t waiting : {0u, 5u}) {
        Give(Player(), CurrencyType::Egg, 5);
        WalkTo(eggs);
        ASSERT_TRUE(StepUntil([] { return Balance(CurrencyType::Egg) == 0; }));
        EXPECT_EQ(Paddock().AnimalCount(), 4);
        EXPECT_EQ(eggs->StockedCurrencies().size(), waiting);
    }
    Feed(2);
    ASSERT_TRUE(StepUntil([&] { return eggs->StockedCurrencies().empty(); }));
    // One animal died and the waiting eggs took its place: 4 - 1 + 1 = 4.
    EXPECT_EQ(Paddock().AnimalCount(), 4);
}

TEST_F(Animals, AHatchlingThatDiesBringsNoWildBirdMore) {
    BootFarm(kChickens, "- {base: stations/incubator, position: [6, 0, 6]}");
    ShortenLives(1);
    Buy();
    ASSERT_EQ(All<CatchBehaviorEM>().size(), 3u);
    Give(Player(), CurrencyType::Egg, 5);
    WalkTo(FindObject("Incubator").GetComponentInChildren<CurrencyStockerInteractable>());
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 1; }));
    Feed(2);
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 0; }));
    // In the same 25 seconds a flock that lacks a bird is filled up again. The hatchling never
    // belonged to the flock, so its death must add none.
    StepSeconds(25);
    EXPECT_EQ(All<CatchBehaviorEM>().size(), 3u);
}

TEST_F(Animals, TheWorldCanEndInTheMiddleOfAChase) {
    BootFarm(kChickens);
    Buy();
    const Ref<CatchBehaviorEM> bird = Nearest<CatchBehaviorEM>();
    Chase(bird, 1.5);
    ASSERT_TRUE(bird->IsBeingChased());
    SwitchWorlds();
    // This call is static and so can be made after the birds are gone. It must not reach any bird
    // of the world that has ended.
    ChickenPaddockManager::onAllowToChaseChickens();
}

TEST_F(Animals, TheWorldCanEndInTheMiddleOfAHatch) {
    BootFarm(kChickens, "- {base: stations/incubator, position: [6, 0, 6]}");
    Buy();
    Give(Player(), CurrencyType::Egg, 5);
    Teleport(Player(), {6, 0, 4});
    ASSERT_TRUE(StepUntil([&] { return Paddock().AnimalCount() == 1; }));
    SwitchWorlds();
}

TEST_F(Animals, TheWorldCanEndWithOneCowOnTheLeashAndOneInTheGate) {
    BootFarm(kCows);
    Buy();
    LeashACow();
    Teleport(Player(), Zone("Entrance"));
    Step(2);
    for (const auto& cow : All<CowInPaddockEM>())
        cow->GetComponent<NavigationAgent>()->speed = 0.1f;
    LeashACow();
    ASSERT_TRUE(Find<CowPaddockManager>()->isNewCowEntering());
    SwitchWorlds();
}

TEST_F(Animals, ARockingChairHoldsOneSitter) {
    BootWorld("- {base: stations/rocking_chair, position: [3, 0, 3]}");
    const Ref<Animator> granny = Find<CharacterAnimationEM>("Sitter")->animator();
    EXPECT_TRUE(granny->GetBool("IsSitting"));
    // The player takes the seat, so the sitter who had it from the start has to get up.
    Find<RockingChair>()->SetSittingEntity(Player());
    Step(10);
    EXPECT_FALSE(granny->GetBool("IsSitting"));
    EXPECT_LT(glm::length(WayTo(FindObject("Seat").GetTransform())), 0.01f);
}

TEST_F(Animals, TheCheckFindsALevelThatWorksMoreAnimalsThanThePaddockHasSpots) {
    // The shipped cow house works four cows at once at its third level.
    AddFile("templates/cramped_cows.yaml", R"(
        base: stations/cow_house
        components: [CowPaddockManager: {m_eatingSlotTransform: {eatingSlots: [./Eat1, ./Eat2]}}]
    )");
    Content::Get().CheckEverything();
    std::string errors;
    for (const ContentError& error : Content::Get().Errors())
        errors += error.ToString() + "\n";
    EXPECT_THAT(errors, testing::HasSubstr("content/templates/cramped_cows.yaml:"));
    EXPECT_THAT(errors, testing::HasSubstr("level 3 works 4 animals at once, but the paddock has 2 spots to eat and 4 "
                                           "to produce"));
    // The errors were provoked on purpose, so they are not left in the log.
    m_log.clear();
}

} // namespace
} // namespace Zorvik
