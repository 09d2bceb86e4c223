/*
 * Runs converter stations in a booted world and checks what comes out of them, how long it takes,
 * and what the player sees and hears. The fixture's helpers form one path: Build places a station,
 * Feed carries goods to its hopper through the player, and Made and Stock read the two ends of the
 * conversion. Most checks then step the world for a time or until a condition holds. Tests that
 * edit Table() do so before Build, so that the station starts out with the changed recipe.
 */
#include "stations/converters/CurrencyConverter.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "stations/electricity/Electricity.h"
#include "support/StationTest.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/slots/CurrencySlotManager.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

class Converters : public StationTest {
protected:
    // Counts the slots that hold the product, so it falls again when somebody takes one and is no
    // running total of what was made.
    static int Made(const CurrencyConverter& converter, CurrencyType type) {
        return converter.SlotManager()->GetAmountOfTakenSlot(type);
    }
    static int Stock(const CurrencyConverter& converter, CurrencyType type) {
        return converter.CurrencyStockerInteractable()->GetAmountOfCurrencyInStock(type);
    }

    CurrencyConverter& Build(std::string_view station) { return StationTest::Build<CurrencyConverter>(station); }

    // Delivers by touch: the player gets the goods, stands at the hopper until his stack is empty
    // and then leaves. He must carry nothing else and the hopper must have room for all of it, or
    // the wait fails. Leaving matters too, since he would otherwise stay within reach of the
    // station. It returns void because ASSERT_TRUE can only be used in such a function.
    void Feed(const CurrencyConverter& converter, CurrencyType type, int count) {
        Give(Player(), type, count);
        Teleport(Player(), converter.CurrencyStockerInteractable()->GetTransform().Position());
        ASSERT_TRUE(StepUntil([] { return Stack().size() == 0; }));
        Teleport(Player(), kFarAway);
    }

    /// The seconds from now until one more product is made.
    double SecondsToNext(const CurrencyConverter& converter, CurrencyType product) {
        // Any change of the slot count ends the loop, so nobody may take a product meanwhile and a
        // slot must be free. The cap of 1000 frames keeps a converter that never delivers from
        // hanging the test; the result is then about 16.7 seconds, which the callers' tolerances
        // reject.
        const int made = Made(converter, product);
        int frames = 0;
        for (; Made(converter, product) == made && frames < 1000; ++frames)
            Step();
        // One Step counts as a sixtieth of a second, so 150 frames give 2.5 seconds.
        return frames / 60.0;
    }
};

TEST_F(Converters, AMillThatWasBoughtWorksAndComesBackEmptyAfterARestart) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 10; });
    BootWorld(R"(
        - {name: Mill, base: stations/mill, position: [0, 0, 8]}
        - base: unlockers/build
          with: {station: Mill, key: mill, title: Mill, icon: goods/flour, index: '00.00', cost: {MoneyWorld001: 10}}
    )");
    WalkTo(FindObject("BuildSpot").GetTransform());
    ASSERT_TRUE(StepUntil([this] { return Find<CurrencyConverter>()->IsActiveAndEnabled(); }));
    StepSeconds(2);
    // One flour takes two wheat, so three leave one sheaf in the hopper. The restart therefore
    // meets both a finished product and waiting stock.
    Feed(*Find<CurrencyConverter>(), Wheat, 3);
    StepSeconds(4);
    EXPECT_EQ(Made(*Find<CurrencyConverter>(), Flour), 1);

    Reboot();
    StepSeconds(1);
    // Looked up again after the restart rather than kept from before it. Neither count can be
    // negative, so a sum of 0 shows that both the flour and the spare wheat are gone, while the
    // purchase itself has lasted.
    const CurrencyConverter& mill = *Find<CurrencyConverter>();
    EXPECT_EQ(Made(mill, Flour) + Stock(mill, Wheat), 0);
    Feed(mill, Wheat, 2);
    StepSeconds(4);
    EXPECT_EQ(Made(mill, Flour), 1);
}

TEST_F(Converters, EveryConverterMakesItsProductOnceAtEveryLevel) {
    BootWorld();
    for (const char* station :
         {"mill", "egg_packer", "bakery", "ketchup_press", "grill", "sushi_bar", "french_kitchen"}) {
        CurrencyConverter& converter = Build(station);
        // Read once before the levels are tried, so the test relies on each station keeping the
        // same first output at every level.
        const CurrencyType product = converter.structureUpgrade.outputList.at(0);
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", station, level));
            converter.InitUpgradeLevel(level);
            StepSeconds(0.6);
            // Exactly one recipe's worth of each input goes in. A station with several inputs
            // can't start before the last of them arrives, so the time measured below begins with
            // the final Feed.
            for (const CurrencyType good : converter.structureUpgrade.inputList)
                Feed(converter, good, converter.GetRequiredInputCurrencyAmount(good));
            EXPECT_NEAR(SecondsToNext(converter, product),
                        converter.structureUpgrade.DefaultOutput().conversionDuration, 0.15);
            StepSeconds(0.5);
            EXPECT_TRUE(converter.CurrencyStockerInteractable()->StockedCurrencies().empty());
            // Nothing is taken from the slots, so each level adds one product to those before: 1,
            // then 2, then 3. A conversion that delivered twice would show here.
            EXPECT_EQ(ItemsInWorld(), level);
        }
        // The next station's count starts from one again, so the products have to disappear
        // together with their converter.
        converter.DestroyObject();
    }
}

TEST_F(Converters, WorkIsHeardOnceAndOnlyNearby) {
    BootWorld();
    CurrencyConverter& mill = Build("mill");
    // Four wheat are enough for two conversions: the first finishes unheard while he is away, and
    // the second is under way when he comes near.
    Feed(mill, Wheat, 4);
    EXPECT_TRUE(StepUntil([&] { return Made(mill, Flour) == 1; }));
    EXPECT_EQ(Sounding("Pop"), 0) << "he is far away";

    // He arrives while time stands still, and ten frames pass before it runs again. If the sound
    // were started anew in each paused frame, the count after the pause would be higher than one.
    Time::SetScale(0);
    Teleport(Player(), {0, 0, 1});
    Step(10);
    Time::SetScale(1);
    Step(5);
    EXPECT_EQ(Sounding("Grind"), 1) << "however long the game was paused at the start";
    EXPECT_TRUE(StepUntil([&] { return Sounding("Pop") == 1; }));
    EXPECT_EQ(Made(mill, Flour), 2);
}

TEST_F(Converters, AFullHopperTakesNoMoreAndBlinksItsCounter) {
    BootWorld();
    // Entry 0 holds the settings of level 1. With room for two, the third item he brings has to
    // stay on his stack.
    Table().Bakery[0].inputSettings.At(Table().Bakery[0].inputList[0]).storage = 2;
    const CurrencyConverter& bakery = Build("bakery");
    const Ref<CurrencyDisplay> counter = Find<CurrencyDisplay>("FirstStock");
    // The good is taken from the counter itself, so the item that is refused belongs to the
    // display that should blink, and the second counter can show that only the full one does.
    Give(Player(), counter->currencyType(), 3);
    WalkTo(bakery.CurrencyStockerInteractable());
    EXPECT_TRUE(StepUntil([&] { return counter->counterDisplay->ColorAnimationIsPlaying(); }, 2));
    EXPECT_EQ(Stack().size(), 1);
    EXPECT_FALSE(Find<CurrencyDisplay>("SecondStock")->counterDisplay->ColorAnimationIsPlaying());
}

TEST_F(Converters, AFractionalRecipeWaitsForEnoughAndRoundsHalvesToEven) {
    BootWorld();
    // Two wheat are less than 2.5, so nothing starts. A third makes 3 and the conversion runs, but
    // 2.5 is rounded to the even 2 when the stock is charged, which leaves 1. Rounding halves up
    // would have taken 3 and left none.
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

TEST_F(Converters, FullSlotsLoseTheSurplusAndBlinkUntilThereIsRoom) {
    BootWorld();
    auto& output = Table().Mill[0].outputSettings.At(Flour);
    // One conversion yields three flour for a single slot, so one is kept and two are lost. The
    // full slot then holds back the second conversion, and two of the four wheat stay in stock.
    output.amount = 3;
    output.storage = 1;
    const CurrencyConverter& mill = Build("mill");
    Feed(mill, Wheat, 4);
    StepSeconds(8);
    EXPECT_EQ(ItemsInWorld(), 1);
    EXPECT_EQ(Stock(mill, Wheat), 2);
    EXPECT_TRUE(Find<ARectTransformVisibility>("Full")->IsVisible());
    EXPECT_TRUE(Find<AutoAnimateGraphicColor>("Full")->IsEnabled());

    // Freeing the slot hides the sign and lets the last two wheat be converted. That fills the
    // slot again, so the sign returns, but it doesn't blink because the hopper is now empty.
    mill.SlotManager()->TakeFromSlot(Flour);
    StepSeconds(0.5);
    EXPECT_FALSE(Find<ARectTransformVisibility>("Full")->IsVisible());
    StepSeconds(4);
    EXPECT_TRUE(Find<ARectTransformVisibility>("Full")->IsVisible());
    EXPECT_FALSE(Find<AutoAnimateGraphicColor>("Full")->IsEnabled()) << "no stock is waiting";
}

TEST_F(Converters, TheMillFillsItsBagThenSlidesItAndAnUpgradeDropsItButKeepsTheStock) {
    BootWorld();
    CurrencyConverter& mill = Build("mill");
    const float duration = mill.structureUpgrade.DefaultOutput().conversionDuration;
    // Waits until the given share of the level 1 duration has passed. The duration is read before
    // the upgrade, so this helper is of use only up to that point.
    const auto workUntil = [&](float share) {
        return StepUntil([&] { return mill.CurrentConversionProgression() >= share * duration; });
    };
    Feed(mill, Wheat, 2);
    ASSERT_TRUE(workUntil(0.25f));
    const Ref<CurrencyModel> bag = mill.GetComponentInChildren<CurrencyModel>();
    const Vec3 spout = bag->GetTransform().Position();
    // A quarter of the way through, the bag's blend weight is about half of its full 100. By three
    // quarters it has left the spout.
    EXPECT_NEAR(bag->GetRenderer<ModelRenderer>()->blendWeight, 50, 2);
    EXPECT_NEAR(mill.GetObject().Find("Gauge/Canvas/Ring")->GetTransform().LocalScale().x, 1, 0.01f);
    ASSERT_TRUE(workUntil(0.75f));
    EXPECT_GT(glm::distance(bag->GetTransform().Position(), spout), 0.5f);

    mill.Upgrade(2);
    StepSeconds(0.4);
    // The Ref turns false once its object is destroyed, which is how the dropped bag is noticed.
    // Both wheat still count as stock, so breaking off a conversion costs no input.
    EXPECT_FALSE(bag);
    EXPECT_EQ(mill.CurrentConversionProgression(), 0);
    EXPECT_EQ(Stock(mill, Wheat), 2);
    // Work begins again from zero half a second after the upgrade. Since 0.4 seconds have already
    // passed, 0.1 remain before the full duration of the new level.
    EXPECT_NEAR(SecondsToNext(mill, Flour), 0.1 + mill.structureUpgrade.DefaultOutput().conversionDuration, 0.1);
}

TEST_F(Converters, ElectricityHastensOnlyConnectedConvertersAndNeverStopsThem) {
    struct Case {
        bool isConnected;
        float multiplier;
        double share;
    };
    BootWorld();
    int counted = 0;
    CurrencyConverter::onCurrencyProducedFromElectricity.Add(Player(), [&counted] { ++counted; });
    // A multiplier of 2 halves the time, but only for a connected mill. With 0 or -3 the normal
    // duration applies, so such a setting neither stops the mill nor divides by zero.
    for (const Case& test : {Case{false, 2, 1}, Case{true, 2, 0.5}, Case{true, 0, 1}, Case{true, -3, 1}}) {
        SCOPED_TRACE(fmt::format("connected {}, times {}", test.isConnected, test.multiplier));
        GameConfig::current().game.electricityProductionMultiplier = test.multiplier;
        CurrencyConverter& mill = Build("mill");
        if (test.isConnected)
            mill.OnElectricityConnected();
        // Sixty seconds outlast the conversion, so the power can't fail halfway through the
        // measurement.
        Electricity::SetRemainingDuration(60);
        Feed(mill, Wheat, 2);
        const float duration = mill.structureUpgrade.DefaultOutput().conversionDuration;
        EXPECT_NEAR(SecondsToNext(mill, Flour), duration * test.share, 0.15);
        // Reads the counter and resets it for the next case. A connected mill reports its product
        // as made with power even where the multiplier brings no gain in speed.
        EXPECT_EQ(std::exchange(counted, 0), test.isConnected ? 1 : 0);
        EXPECT_EQ(mill.GetObject().Find("Building/Sparks")->GetComponent<ParticleSystem>()->IsPlaying(),
                  test.isConnected);
        Electricity::StopElectricity();
        mill.DestroyObject();
    }
}

TEST_F(Converters, PowerThatComesOnLateEndsAConversionPastItsNewLength) {
    BootWorld();
    GameConfig::current().game.electricityProductionMultiplier = 2;
    CurrencyConverter& mill = Build("mill");
    mill.OnElectricityConnected();
    Feed(mill, Wheat, 2);
    const float duration = mill.structureUpgrade.DefaultOutput().conversionDuration;
    // Without power the conversion needs its whole duration, so at 0.7 of it nothing is finished.
    // Power at a multiplier of 2 shortens the length to 0.5, which has already passed, so the
    // flour is due at once instead of after a fresh half.
    ASSERT_TRUE(StepUntil([&] { return mill.CurrentConversionProgression() > 0.7f * duration; }));
    ASSERT_EQ(Made(mill, Flour), 0);

    Electricity::SetRemainingDuration(60);
    StepSeconds(0.1);
    EXPECT_EQ(Made(mill, Flour), 1) << "the time it ran counts";
    EXPECT_EQ(Stock(mill, Wheat), 2 - mill.GetRequiredInputCurrencyAmount(Wheat));
    Electricity::StopElectricity();
}

TEST_F(Converters, HelpersFindAConverterByItsInputsAndItsStock) {
    BootWorld();
    const CurrencyConverter& bakery = Build("bakery");
    const InteractableManager& registry = *InteractableManager::Instance();
    Entity& helper = PlaceWalker(-kFarAway);
    EXPECT_FALSE(registry.GetInputTaskForCurrency(helper, Flour)) << "it carries none";
    Give(helper, Flour, 1);
    // The order of the listed inputs doesn't matter, but the list must match the bakery's own. A
    // wrong second good fails, and so does Flour named twice, which must not pass for two
    // different inputs.
    EXPECT_TRUE(registry.GetInputTaskForCurrencyUnderThreshold(helper, Flour, std::array{Milk, Flour}));
    EXPECT_FALSE(registry.GetInputTaskForCurrency(helper, Flour, std::array{Flour, Egg}));
    EXPECT_FALSE(registry.GetInputTaskForCurrency(helper, Flour, std::array{Flour, Flour}));
    EXPECT_FALSE(registry.CheckIsCurrencySmallerAmountInInput(Milk)) << "the stocks are equal";

    // Flour now stands at 2 and Milk at 0, so the helpers are steered to the scarcer good: Milk is
    // under the threshold and smaller, while Flour is neither under it nor full.
    Feed(bakery, Flour, 2);
    EXPECT_TRUE(registry.GetInputTaskForCurrency(helper, Flour));
    EXPECT_FALSE(registry.GetInputTaskForCurrencyUnderThreshold(helper, Flour));
    EXPECT_FALSE(registry.CheckInputTaskHasCurrencyUnderThreshold(helper, Flour));
    EXPECT_TRUE(registry.CheckInputTaskHasCurrencyUnderThreshold(helper, Milk));
    EXPECT_TRUE(registry.CheckIsCurrencySmallerAmountInInput(Milk));
    EXPECT_FALSE(registry.CheckInputTaskIsFull(helper, Flour));

    Feed(bakery, Flour, 10);
    EXPECT_TRUE(registry.CheckInputTaskIsFull(helper, Flour));
    // The lookup names an input but answers with the place where the product is picked up. There
    // is none to fetch until the milk has arrived and the baking is done.
    EXPECT_FALSE(registry.GetOutputTaskForCurrency(helper, Milk));
    Feed(bakery, Milk, 1);
    StepSeconds(6);
    EXPECT_EQ(registry.GetOutputTaskForCurrency(helper, Milk).Get(), bakery.TakeCurrencyFromSlotInteractable().Get());

    bakery.SetObjectActive(false);
    EXPECT_EQ(registry.availableCurrencyConverterCount(), 0);
    // With no converter registered the answer is "full", so nobody is sent off with goods that
    // have no destination.
    EXPECT_TRUE(registry.CheckInputTaskIsFull(helper, Milk));
}

TEST_F(Converters, TheCheckFindsASmallGridAndALevelWithNothingToShow) {
    AddFile("templates/cramped.yaml", R"(
        base: stations/mill
        components: [WheatToFlourCurrencyConverter: {m_visuals: [$Level1, $Level2]}]
        overrides: {Slots: {components: [CurrencySlotManager: {m_height: 3}]}}
    )");
    Content::Get().CheckEverything();
    std::string errors;
    // All messages are joined into one string, so the checks below depend neither on their order
    // nor on how many there are.
    for (const ContentError& error : Content::Get().Errors())
        errors += error.what;
    EXPECT_THAT(errors, testing::HasSubstr("2 visuals for 3 rows"));
    // The grid of 3 rows has 12 slots, so six of the 18 products would have no place.
    EXPECT_THAT(errors, testing::HasSubstr("level 3 stores 18 products, but the grid has 12 slots"));
    m_log.clear();
}

} // namespace
} // namespace Zorvik
