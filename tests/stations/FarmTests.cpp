/*
 * Runs the farm's production chain in a simulated world: the seed sack, fields, converters,
 * electricity and the queries by which helpers find work. The fixture builds a station, lets the
 * player deliver goods by standing on its drop zone, and steps frames until products appear.
 * Expected times and amounts mostly come from the upgrade table that the stations use, and some
 * tests change that table or the config before building. Goods are counted in the slots, in the
 * stock and in the whole world, so both lost and surplus items are noticed.
 */
#include "engine/content/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/electricity/Electricity.h"
#include "stations/fields/Field.h"
#include "stations/fields/FieldInteractables.h"
#include "stations/fields/FieldsManager.h"
#include "support/WorldTest.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using PlantingState = PlantingPatch::PlantingState;
using testing::ElementsAre;

// Out of reach of the stations, which stand near the origin. The player is parked here so that he
// neither delivers nor collects while a test counts.
constexpr Vec3 kFarAway{20, 0, -20};

class Farm : public WorldTest {
protected:
    static StackEM& Stack() { return *Player().Stack(); }
    static StructuresUpgrades& Table() { return *GameAssets::current().structuresUpgrades; }
    static size_t ItemsInWorld() { return World::Get().FindAll<CurrencyModel>().size(); }
    // Seed is carried in the hands, apart from the stack of goods, so it doesn't count in the
    // stack's size.
    static void HandSeedTo(Entity& actor) { actor.Stack()->SetCarriedCurrency(SpawnItem(Seed, {})); }
    static int Made(const CurrencyConverter& converter, CurrencyType type) {
        return converter.SlotManager()->GetAmountOfTakenSlot(type);
    }
    static int Stock(const CurrencyConverter& converter, CurrencyType type) {
        return converter.CurrencyStockerInteractable()->GetAmountOfCurrencyInStock(type);
    }

    /// Switches a station on and builds it, as its unlocker does.
    template <class T = CurrencyConverter>
    T& Build(std::string_view station, int x = 0) {
        // The doubled braces are fmt's escape for the braces of YAML. The station starts inactive,
        // so it is switched on first and built second, and the steps after that give it time to
        // settle.
        T& built = *Place<T>(fmt::format("{{base: stations/{}, position: [{}, 0, 6], active: false}}", station, x));
        built.SetObjectActive(true);
        built.Build();
        StepSeconds(0.6);
        return built;
    }

    void Feed(const CurrencyConverter& converter, CurrencyType type, int count) {
        // Returns after the whole stack has been handed over, so the stock must have room for all
        // of it, or the wait runs out. The method returns void because ASSERT_TRUE requires it.
        Give(Player(), type, count);
        Teleport(Player(), converter.CurrencyStockerInteractable()->GetTransform().Position());
        ASSERT_TRUE(StepUntil([] { return Stack().size() == 0; }));
        Teleport(Player(), kFarAway);
    }

    /// The seconds from now until one more product is made.
    double SecondsToNext(const CurrencyConverter& converter, CurrencyType product) {
        const int made = Made(converter, product);
        // Counts frames of 1/60 s until the number of products changes. The cap of 1000 frames,
        // about 16.7 s, ends the loop for a converter that is stuck, and the time returned then
        // misses the expected one.
        int frames = 0;
        for (; Made(converter, product) == made && frames < 1000; ++frames)
            Step();
        return frames / 60.0;
    }
};

TEST_F(Farm, SeedBecomesWheatAndThenFlourByTouchAlone) {
    BootWorld("- {base: stations/seed_sack, position: [-12, 0, 3]}");
    FieldsManager& fields = Build<FieldsManager>("wheat_field", -5);
    const CurrencyConverter& mill = Build("mill", 5);
    const Vec3 field = fields.GetBuildTarget()->GetTransform().Position();
    const Ref<RequirementBubble> bubble = fields.GetComponentInChildren<RequirementBubble>();
    const Ref<Sprite> plantIcon = bubble->IconSprite();

    WalkTo({-12, 0, 2});
    ASSERT_TRUE(StepUntil([] { return Stack().IsCarrying(Seed); }, 1));
    WalkTo(field - Vec3(1.84f, 0, 0));
    // Touching the edge of the field is enough for one bag to plant all ten patches, and the bag
    // is then used up.
    ASSERT_TRUE(StepUntil([&] { return fields.plantedPatches().size() == 10; }, 1));
    EXPECT_FALSE(Stack().CarriedCurrency());
    StepSeconds(0.5);
    EXPECT_FALSE(bubble->IsVisible());

    // He waits beside the field while the wheat grows; standing in it, he would start reaping
    // before all ten patches are ripe.
    WalkTo(field - Vec3(1.84f, 0, 2));
    ASSERT_TRUE(StepUntil([&] { return fields.grownPatches().size() == 10; }, 7));
    StepSeconds(0.5);
    EXPECT_TRUE(bubble->IsVisible());
    // The bubble comes back with another icon, as the field now asks for reaping and not for seed.
    EXPECT_NE(bubble->IconSprite(), plantIcon);

    WalkTo(field - Vec3(1.84f, 0, 0));
    EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::Sickle);
    WalkTo(field + Vec3(1.84f, 0, 0));
    const int sheaves = Stack().size();
    // Ten patches give ten sheaves at most, and the stack may hold fewer. Each sheaf reaped leaves
    // one dry patch.
    EXPECT_EQ(sheaves, std::min(10, Stack().GetStackLimit()));
    EXPECT_EQ(fields.driedPatches().size(), sheaves);
    EXPECT_EQ(Balance(Wheat), sheaves);

    WalkTo(mill.CurrencyStockerInteractable());
    // Two sheaves make one flour. Seven sheaves, for example, would give three flours and leave
    // one sheaf in the stock, which is the remainder checked below.
    ASSERT_TRUE(StepUntil([&] { return Made(mill, Flour) == sheaves / 2; }));
    EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::None);
    WalkTo(mill.TakeCurrencyFromSlotInteractable());
    StepSeconds(2);
    EXPECT_EQ(Balance(Flour), sheaves / 2);
    EXPECT_EQ(Balance(Wheat), 0);
    EXPECT_EQ(Stock(mill, Wheat), sheaves % 2);
    EXPECT_EQ(ItemsInWorld(), sheaves / 2 + 1) << "the flour, and the next bag of seed";
}

TEST_F(Farm, AMillThatWasBoughtWorksAndComesBackEmptyAfterARestart) {
    // The save holds exactly the price of the mill, so standing on the build spot is enough to buy
    // it.
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 10; });
    BootWorld(R"(
        - {name: Mill, base: stations/mill, position: [0, 0, 8]}
        - base: unlockers/build
          with: {station: Mill, key: mill, title: Mill, icon: goods/flour, index: '00.00', cost: {MoneyWorld001: 10}}
    )");
    WalkTo(FindObject("BuildSpot").GetTransform());
    ASSERT_TRUE(StepUntil([this] { return Find<CurrencyConverter>()->IsActiveAndEnabled(); }));
    StepSeconds(2);
    // Three sheaves make one flour and leave one sheaf, so both the slots and the stock hold
    // something when the game restarts.
    Feed(*Find<CurrencyConverter>(), Wheat, 3);
    StepSeconds(4);
    EXPECT_EQ(Made(*Find<CurrencyConverter>(), Flour), 1);

    Reboot();
    StepSeconds(1);
    const CurrencyConverter& mill = *Find<CurrencyConverter>();
    // The purchase is kept, but the goods are not. As neither amount can be negative, a sum of
    // zero means that both are empty.
    EXPECT_EQ(Made(mill, Flour) + Stock(mill, Wheat), 0);
    Feed(mill, Wheat, 2);
    StepSeconds(4);
    EXPECT_EQ(Made(mill, Flour), 1);
}

TEST_F(Farm, TheSackKeepsOneBagReadyAndMakesTheNextOnlyWhenSomebodyLeaves) {
    BootWorld("- {base: stations/seed_sack, position: [0, 0, 5]}");
    const Vec3 zone{0, 0, 4.1f};
    Teleport(Player(), zone);
    StepSeconds(2);
    EXPECT_TRUE(Stack().IsCarrying(Seed));
    // He took the bag two seconds ago and still stands there, so the next one has not been made
    // yet.
    EXPECT_EQ(ItemsInWorld(), 1);

    // He leaves twice and returns twice, with seed already in his hands. The first departure
    // brings the next bag, and the second must not add another.
    for (const Vec3 place : {-kFarAway, zone, -kFarAway, zone})
        Teleport(Player(), place);
    StepSeconds(2);
    EXPECT_EQ(ItemsInWorld(), 2) << "one in the hands, one waiting, however often he left";
}

TEST_F(Farm, OneBagPlantsEveryFieldThatIsOwnedFromAnyOfThem) {
    BootWorld();
    FieldsManager& fields = Build<FieldsManager>("corn_field");
    const auto middleOf = [&](int level) { return fields.GetObjectToUpgrade(level)->GetTransform().Position(); };
    HandSeedTo(Player());
    // He stands with seed on the third field while the station owns two. The twenty patches of the
    // first two must stay dry.
    Teleport(Player(), middleOf(3));
    fields.Upgrade(2);
    StepSeconds(1.5);
    EXPECT_EQ(fields.driedPatches().size(), 20) << "the third field is not bought";

    Teleport(Player(), middleOf(2));
    ASSERT_TRUE(StepUntil([&] { return fields.plantedPatches().size() == 20; }, 1));
    HandSeedTo(Player());
    // All patches are planted, so the second bag stays in his hands. Crossing from one field to
    // the next must leave him counted once in the zone they share.
    WalkTo(middleOf(1));
    EXPECT_TRUE(Stack().IsCarrying(Seed)) << "no patch is dry";
    EXPECT_EQ(fields.timeInteractionZone->ActorCount(), 1) << "he has crossed from one field to the next";

    // The third field brings ten dry patches, and they are planted from where he stands, on the
    // first field.
    fields.InitUpgradeLevel(3);
    ASSERT_TRUE(StepUntil([&] { return !Stack().CarriedCurrency(); }, 1));
    Teleport(Player(), kFarAway);
    // The table counts levels from 0, so level 3 is at index 2. The twenty older patches had a
    // head start and are ripe by then too.
    StepSeconds(Table().CornField[2].DefaultOutput().conversionDuration + 0.4);
    EXPECT_EQ(fields.grownPatches().size(), 30);
}

TEST_F(Farm, RipePatchesAreJobsOnlyForTheirOwnHelpersWithRoomOnTheStack) {
    BootWorld();
    FieldsManager& fields = Build<FieldsManager>("wheat_field");
    // The two helpers differ in the second type, which decides whose job the wheat is.
    Entity& reaper = PlaceWalker(kFarAway, "[Worker, WheatWorker]");
    Entity& stranger = PlaceWalker(-kFarAway, "[Worker, CornWorker]");
    const InteractableManager& registry = *InteractableManager::Instance();
    fields.PlantAllSeeds();
    StepSeconds(1);
    EXPECT_FALSE(registry.GetFieldTask(reaper));

    ASSERT_TRUE(StepUntil([&] { return fields.GetFieldState() == PlantingState::Grown; }));
    const Ref<PlantingPatch> first = fields.grownPatches().front();
    EXPECT_EQ(registry.GetFieldTask(reaper).Get(), first->linkedInteractable().Get());
    EXPECT_FALSE(registry.GetFieldTask(stranger));

    // Five eggs leave the reaper no room. He gets no job, and even when placed on a ripe patch he
    // must not cut it.
    Give(reaper, Egg, 5);
    EXPECT_FALSE(registry.GetFieldTask(reaper));
    Teleport(reaper, first->GetTransform().Position());
    StepSeconds(0.5);
    EXPECT_EQ(first->CurrentPlantingState(), PlantingState::Grown);
}

TEST_F(Farm, EveryConverterMakesItsProductOnceAtEveryLevel) {
    BootWorld();
    for (const char* station :
         {"mill", "egg_packer", "bakery", "ketchup_press", "grill", "sushi_bar", "french_kitchen"}) {
        CurrencyConverter& converter = Build(station);
        const CurrencyType product = converter.structureUpgrade.outputList.at(0);
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", station, level));
            converter.InitUpgradeLevel(level);
            StepSeconds(0.6);
            // Delivers exactly what one run needs, so the converter makes one product and then
            // stops with an empty stock.
            for (const CurrencyType good : converter.structureUpgrade.inputList)
                Feed(converter, good, converter.GetRequiredInputCurrencyAmount(good));
            EXPECT_NEAR(SecondsToNext(converter, product),
                        converter.structureUpgrade.DefaultOutput().conversionDuration, 0.15);
            StepSeconds(0.5);
            EXPECT_TRUE(converter.CurrencyStockerInteractable()->StockedCurrencies().empty());
            // The products of earlier levels stay in the slots, so the count equals the level: 1,
            // 2, then 3.
            EXPECT_EQ(ItemsInWorld(), level);
        }
        // The next station is placed on the same spot, and its count of items must start from
        // zero.
        converter.DestroyObject();
    }
}

TEST_F(Farm, AFractionalRecipeWaitsForEnoughAndRoundsHalvesToEven) {
    BootWorld();
    // Two sheaves are less than 2.5, so nothing is made. A third lets the run start, and 2.5
    // rounds to the even 2, so one sheaf of the three remains. The table is changed before the
    // mill is built from it.
    Table().Mill[0].inputSettings.At(Wheat).amountRequired = 2.5f;
    const CurrencyConverter& mill = Build("mill");
    Feed(mill, Wheat, 2);
    StepSeconds(4);
    EXPECT_EQ(Made(mill, Flour), 0);

    Feed(mill, Wheat, 1);
    StepSeconds(4);
    EXPECT_EQ(Made(mill, Flour), 1);
    EXPECT_EQ(Stock(mill, Wheat), 1);
    EXPECT_EQ(Find<CurrencyDisplay>("FirstStock")->counterDisplay->CounterText(), "1/12");
}

TEST_F(Farm, FullSlotsLoseTheSurplusAndBlinkUntilThereIsRoom) {
    BootWorld();
    auto& output = Table().Mill[0].outputSettings.At(Flour);
    // A run makes three flours for a single slot, so two are lost. The remaining two sheaves then
    // stay in the stock, because a full mill starts no second run.
    output.amount = 3;
    output.storage = 1;
    const CurrencyConverter& mill = Build("mill");
    Feed(mill, Wheat, 4);
    StepSeconds(8);
    EXPECT_EQ(ItemsInWorld(), 1);
    EXPECT_EQ(Stock(mill, Wheat), 2);
    EXPECT_TRUE(Find<ARectTransformVisibility>("Full")->IsVisible());
    EXPECT_TRUE(Find<AutoAnimateGraphicColor>("Full")->IsEnabled());

    // The free slot lets the second run start and fill it again. The sign returns but no longer
    // blinks, since the stock is now empty.
    mill.SlotManager()->TakeFromSlot(Flour);
    StepSeconds(0.5);
    EXPECT_FALSE(Find<ARectTransformVisibility>("Full")->IsVisible());
    StepSeconds(4);
    EXPECT_TRUE(Find<ARectTransformVisibility>("Full")->IsVisible());
    EXPECT_FALSE(Find<AutoAnimateGraphicColor>("Full")->IsEnabled()) << "no stock is waiting";
}

TEST_F(Farm, TheMillFillsItsBagThenSlidesItAndAnUpgradeDropsItButKeepsTheStock) {
    BootWorld();
    CurrencyConverter& mill = Build("mill");
    const float duration = mill.structureUpgrade.DefaultOutput().conversionDuration;
    // The progression is in seconds, so a share of the run is multiplied by its duration.
    const auto workUntil = [&](float share) {
        return StepUntil([&] { return mill.CurrentConversionProgression() >= share * duration; });
    };
    Feed(mill, Wheat, 2);
    ASSERT_TRUE(workUntil(0.25f));
    const Ref<CurrencyModel> bag = mill.GetComponentInChildren<CurrencyModel>();
    const Vec3 spout = bag->GetTransform().Position();
    // The bag fills during the first half of the run, so at a quarter it is half full. In the
    // second half it moves away from the spout, which is checked at three quarters.
    EXPECT_NEAR(bag->GetRenderer<ModelRenderer>()->blendWeight, 50, 2);
    EXPECT_NEAR(mill.GetObject().Find("Gauge/Canvas/Ring")->GetTransform().LocalScale().x, 1, 0.01f);
    ASSERT_TRUE(workUntil(0.75f));
    EXPECT_GT(glm::distance(bag->GetTransform().Position(), spout), 0.5f);

    mill.Upgrade(2);
    // Both sheaves are still in stock 0.4 s after the upgrade, but the progression is 0. The new
    // run begins about 0.1 s later, hence the 0.1 added to the duration of level 2.
    StepSeconds(0.4);
    EXPECT_FALSE(bag);
    EXPECT_EQ(mill.CurrentConversionProgression(), 0);
    EXPECT_EQ(Stock(mill, Wheat), 2);
    EXPECT_NEAR(SecondsToNext(mill, Flour), 0.1 + mill.structureUpgrade.DefaultOutput().conversionDuration, 0.1);
}

TEST_F(Farm, ElectricityHastensOnlyConnectedConvertersAndNeverStopsThem) {
    // The share is the part of the normal duration that a run should take: a multiplier of 2 gives
    // 0.5. Multipliers of 0 and -3 would stop or reverse the work, so they count as 1.
    struct Case {
        bool isConnected;
        float multiplier;
        double share;
    };
    BootWorld();
    int counted = 0;
    CurrencyConverter::onCurrencyProducedFromElectricity.Add(Player(), [&counted] { ++counted; });
    for (const Case& test : {Case{false, 2, 1}, Case{true, 2, 0.5}, Case{true, 0, 1}, Case{true, -3, 1}}) {
        SCOPED_TRACE(fmt::format("connected {}, times {}", test.isConnected, test.multiplier));
        GameConfig::current().game.electricityProductionMultiplier = test.multiplier;
        CurrencyConverter& mill = Build("mill");
        if (test.isConnected)
            mill.OnElectricityConnected();
        // Sixty seconds outlast the whole run, so the electricity doesn't end halfway through it.
        Electricity::SetRemainingDuration(60);
        Feed(mill, Wheat, 2);
        const float duration = mill.structureUpgrade.DefaultOutput().conversionDuration;
        EXPECT_NEAR(SecondsToNext(mill, Flour), duration * test.share, 0.15);
        // Reads the counter and sets it back to 0 for the next case. A connected mill reports its
        // product even when the multiplier doesn't speed it up.
        EXPECT_EQ(std::exchange(counted, 0), test.isConnected ? 1 : 0);
        EXPECT_EQ(mill.GetObject().Find("Building/Sparks")->GetComponent<ParticleSystem>()->IsPlaying(),
                  test.isConnected);
        Electricity::StopElectricity();
        mill.DestroyObject();
    }
}

TEST_F(Farm, OnlyAStopDuringARunCancelsIt) {
    BootWorld();
    std::vector<std::string> heard;
    Electricity::onElectricityStart.Add(Player(), [&heard] { heard.emplace_back("start"); });
    Electricity::onElectricityProgress.Add(Player(),
                                           [&heard](float left) { heard.push_back(fmt::format("{:.0f}", left)); });
    Electricity::onElectricityEnd.Add(Player(),
                                      [&heard](bool cancel) { heard.emplace_back(cancel ? "cancel" : "end"); });

    // Stopping while nothing runs sends no event, so the list begins with the first duration.
    Electricity::StopElectricity();
    // The first 5 gives "5" and "start", the repeated 5 nothing, and 9 just "9" because a run is
    // already on. Setting 0 ends the run with "end", 3 starts another, and the stop below gives
    // "0" and "cancel".
    for (const float seconds : {5.0f, 5.0f, 9.0f, 0.0f, 3.0f})
        Electricity::SetRemainingDuration(seconds);
    Electricity::StopElectricity();
    EXPECT_THAT(heard, ElementsAre("5", "start", "9", "0", "end", "3", "start", "0", "cancel"));
}

TEST_F(Farm, HelpersFindAConverterByItsInputsAndItsStock) {
    BootWorld();
    const CurrencyConverter& bakery = Build("bakery");
    const InteractableManager& registry = *InteractableManager::Instance();
    Entity& helper = PlaceWalker(-kFarAway);
    EXPECT_FALSE(registry.GetInputTaskForCurrency(helper, Flour)) << "it carries none";
    Give(helper, Flour, 1);
    // The order of the inputs doesn't matter, but the set must match the bakery's own: egg in
    // place of milk fails, and so does flour listed twice.
    EXPECT_TRUE(registry.GetInputTaskForCurrencyUnderThreshold(helper, Flour, std::array{Milk, Flour}));
    EXPECT_FALSE(registry.GetInputTaskForCurrency(helper, Flour, std::array{Flour, Egg}));
    EXPECT_FALSE(registry.GetInputTaskForCurrency(helper, Flour, std::array{Flour, Flour}));
    EXPECT_FALSE(registry.CheckIsCurrencySmallerAmountInInput(Milk)) << "the stocks are equal";

    // With two flours and no milk, the bakery still takes flour, but milk is now the scarcer good.
    // The queries with a threshold therefore turn flour away.
    Feed(bakery, Flour, 2);
    EXPECT_TRUE(registry.GetInputTaskForCurrency(helper, Flour));
    EXPECT_FALSE(registry.GetInputTaskForCurrencyUnderThreshold(helper, Flour));
    EXPECT_FALSE(registry.CheckInputTaskHasCurrencyUnderThreshold(helper, Flour));
    EXPECT_TRUE(registry.CheckInputTaskHasCurrencyUnderThreshold(helper, Milk));
    EXPECT_TRUE(registry.CheckIsCurrencySmallerAmountInInput(Milk));
    EXPECT_FALSE(registry.CheckInputTaskIsFull(helper, Flour));

    Feed(bakery, Flour, 10);
    EXPECT_TRUE(registry.CheckInputTaskIsFull(helper, Flour));
    // There is flour but no milk, so nothing has been baked and there is no output to fetch. One
    // milk and a few seconds later the bakery is found by its input.
    EXPECT_FALSE(registry.GetOutputTaskForCurrency(helper, Milk));
    Feed(bakery, Milk, 1);
    StepSeconds(6);
    EXPECT_EQ(registry.GetOutputTaskForCurrency(helper, Milk).Get(), bakery.TakeCurrencyFromSlotInteractable().Get());

    bakery.SetObjectActive(false);
    // An inactive converter leaves the registry. With none left, the check for a full input
    // answers true, so a caller sees no place to deliver to.
    EXPECT_EQ(registry.availableCurrencyConverterCount(), 0);
    EXPECT_TRUE(registry.CheckInputTaskIsFull(helper, Milk));
}

TEST_F(Farm, TheCheckFindsASmallGridAndALevelWithNothingToShow) {
    // The template breaks two rules at once: it has two visuals for three levels, and its grid is
    // too small for the top level's storage. Both mistakes must be reported by the same check.
    AddFile("templates/cramped.yaml", R"(
        base: stations/mill
        components: [WheatToFlourCurrencyConverter: {m_visuals: [$Level1, $Level2]}]
        overrides: {Slots: {components: [CurrencySlotManager: {m_height: 3}]}}
    )");
    Content::Get().CheckEverything();
    std::string errors;
    for (const ContentError& error : Content::Get().Errors())
        errors += error.what;
    EXPECT_THAT(errors, testing::HasSubstr("2 visuals for 3 rows"));
    EXPECT_THAT(errors, testing::HasSubstr("level 3 stores 18 products, but the grid has 12 slots"));
    m_log.clear();
}

} // namespace
} // namespace Zorvik
