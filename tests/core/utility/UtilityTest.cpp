/*
 * Checks the small helpers for text, versions, flags, springs, script extensions, reflection and
 * positions against fixed expected results. The formatting tests are tables of input and exact
 * text, so a change in rounding or spacing shows as a changed string. Chore and its two subclasses
 * serve the later tests twice: as extensions that log each hook they run, and as types to create
 * and call by name. Tests that need registered types or a scene use the UtilityTest fixture; the
 * others run without an engine.
 */
#include "core/settings/FeedbackFlags.h"
#include "core/utility/ExtendedColor.h"
#include "core/utility/MathHelper.h"
#include "core/utility/ObjectsExtensions.h"
#include "core/utility/PositionHandler.h"
#include "core/utility/ReflectionExtensions.h"
#include "core/utility/ScriptExtensions.h"
#include "core/utility/SerializableType.h"
#include "core/utility/Spring.h"
#include "core/utility/Version.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

using namespace MathHelper;
using namespace ObjectsExtensions;

TEST(Utilities, NumbersAreShortenedByCuttingDigits) {
    // Surplus digits are cut, not rounded, so 999'999 stays "999K" and never becomes "1000K".
    // Beside a suffix the minus sign uses up a digit: 1050 gives "1.05K" but -1234 only "-1.2K".
    // INT64_MIN is listed because its magnitude does not fit in an int64_t.
    const std::pair<int64_t, const char*> wholes[] = {
        {0, "0"},          {999, "999"},   {1000, "1K"},     {1050, "1.05K"},       {10500, "10.5K"},
        {999'999, "999K"}, {-123, "-123"}, {-1234, "-1.2K"}, {INT64_MAX, "9.22Qi"}, {INT64_MIN, "-9.2Qi"},
    };
    for (const auto& [value, text] : wholes)
        EXPECT_EQ(ConvertToEngineeringNotation(value, 3, 3), text);
    // The float 1.15f lies slightly below 1.15, so cutting its exact value would print 1.14; the
    // expected text is the decimal one. The zero before the point counts as a digit (0.125 gives
    // "0.12"), and a negative value cut down to nothing loses its sign.
    const std::tuple<float, int, const char*> fractions[] = {
        {0.125f, 3, "0.12"},     {1.15f, 3, "1.15"},         {12.75f, 3, "12.7"},
        {1234.5f, 3, "1.23K"},   {100.f, 3, "100"},          {-1e-5f, 3, "0"},
        {12.3456f, 6, "12.345"}, {12345678.f, 6, "12.345M"}, {3e38f, 3, "300Un"},
    };
    for (const auto& [value, digits, text] : fractions)
        EXPECT_EQ(ConvertToEngineeringNotation(value, digits, 3), text);
}

TEST(Utilities, TextsAreFormatted) {
    // The odd results are intended. TimeDisplay drops whole days, so 90000 s, which is 25 h, shows
    // as "1h 0m 0s". 1023 bytes is already shown as KB, since 1023 / 1024 rounds to 1.0. Version
    // parts that are empty or not numeric become -1, while "02" and " +3" are read as numbers.
    const std::pair<std::string, const char*> cases[] = {
        {FormatNumber(0.35f, "0.#"), "0.4"},
        {FormatNumber(2.96, "0.#"), "3"},
        {FormatNumber(-1, "00"), "-01"},
        {FormatNumber(-0.001, "0.00"), "0.00"},
        {TimeDisplay(3599), "59:59"},
        {TimeDisplay(3725), "1h 2m 5s"},
        {TimeDisplay(90000), "1h 0m 0s"},
        {FormatAsEventParameter(" MyLevel  2 "), "my_level_2"},
        {FormatAsEventParameter("Level (Hard)"), "level_"},
        {FormatAsEventParameter("a) 'b"), "a_b"},
        {FormatAsEventParameter("GoToShop"), "GoToShop"},
        {AddSpacesToSentence("anHTMLParser", true), "an HTML Parser"},
        {AddSpacesToSentence("anHTMLParser", false), "an HTMLParser"},
        {ToPascalCase(" wheat  fieldTwo"), "WheatFieldTwo"},
        {ToCamelCase("WHEAT field"), "wheatField"},
        {ToProperCase("wheatField"), "Wheat Field"},
        {ToReadableByteSize(0), "0.0 bytes"},
        {ToReadableByteSize(1023), "1.0 KB"},
        {ToReadableByteSize(1048576, 0), "1 MB"},
        {ToReadableByteSize(INT64_MIN), "-8.0 EB"},
        {VersionHandler("1.02..x. +3").ToString(), "1.2.-1.-1.3"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Utilities, VersionsAndFlagsCompare) {
    // Parts compare as numbers, not as text: 10 is above 9, though "1.10" sorts before "1.9.9" as
    // a string.
    EXPECT_TRUE(VersionHandler("1.10") > "1.9.9");
    // A part that is absent ranks below an explicit zero.
    EXPECT_TRUE(VersionHandler("1.2") < "1.2.0");
    using enum FeedbackFlags;
    // The two sides share only Sound, which is enough for HasAtLeastOne but not for HasAll,
    // because Shake is absent on the left.
    EXPECT_TRUE(HasFlag(Haptic | Sound, Sound | Shake, CheckFlagMethod::HasAtLeastOne));
    EXPECT_FALSE(HasFlag(Haptic | Sound, Sound | Shake, CheckFlagMethod::HasAll));
    // None has no bit to share, so even Everything does not match it.
    EXPECT_FALSE(HasFlag(Everything, None, CheckFlagMethod::HasAtLeastOne));
    EXPECT_THAT(GetFlags(Everything), testing::ElementsAre(Haptic, Sound, Shake, Flash));
}

TEST(Springs, TheFastKindPullsOncePerUpdate) {
    Spring spring(0.1f, 0.2f);
    spring.target = 1;
    // The pull is 0.1 * (1 - 0) = 0.1 and goes into the speed unscaled by time; only the move uses
    // the step, 0.1 * 0.02 = 0.002.
    spring.Update(0.02f);
    EXPECT_FLOAT_EQ(spring.value, 0.002f);
    spring.Update(1);
    // The second update keeps 80% of the old speed, 0.08, and adds a pull of 0.1 * (1 - 0.002) =
    // 0.0998. A step of 1 s instead of 0.02 s does not change that pull.
    EXPECT_FLOAT_EQ(spring.vel, 0.08f + 0.0998f);
}

TEST(Springs, TheAdvancedKindMatchesAFineSimulationAtEveryDamping) {
    // One value for each kind of motion: undamped (a negative damping counts as 0), oscillating,
    // critically damped and overdamped.
    for (const float damping : {-1.0f, 0.3f, 1.0f, 2.5f}) {
        constexpr double kFrequency = 6;
        constexpr double kStep = 1e-5;
        double position = 0;
        double velocity = 2;
        // 40'000 steps of 1e-5 s make the same 0.4 s that the spring covers in one Update. The
        // velocity is advanced before the position, which keeps the undamped case from gaining
        // energy over the run.
        for (int step = 0; step < 40'000; ++step) {
            velocity -= kFrequency * (kFrequency * (position - 1) + 2 * std::max(damping, 0.0f) * velocity) * kStep;
            position += velocity * kStep;
        }
        AdvancedSpring spring(kFrequency, damping);
        spring.target = 1;
        spring.vel = 2;
        spring.Update(0.4f);
        EXPECT_NEAR(spring.value, position, 1e-3) << damping;
        EXPECT_NEAR(spring.vel, velocity, 1e-3) << damping;
    }
}

class Chore : public AScriptExtension {
public:
    int GetExecutionOrder() const override { return 0; }
    ExecutionMethods GetExecutionMethods() const override { return ExecutionMethods::Everything; }
    // typeid(*this) gives the type of the actual object, so a subclass is logged under its own
    // name without overriding anything.
    void Load() override { *done += TypeName(typeid(*this)) + " "; }
    void OnStart() override { Load(); }
    int Doubled(int number) const { return 2 * number; }

    // One string is shared by Chore and its subclasses, and the order test compares the whole of
    // it, so it has to be empty when that test begins.
    static inline Static<std::string> done;
};

class Feeding : public Chore {};

// Order -1 puts it ahead of the chores with order 0, and it asks for the Load hook alone.
class Milking : public Chore {
    int GetExecutionOrder() const override { return -1; }
    ExecutionMethods GetExecutionMethods() const override { return ExecutionMethods::Load; }
};

class UtilityTest : public EngineTest {
    void RegisterTypes(TypeRegistry& types) override {
        types.Add<Chore>();
        types.Add<Feeding>();
        types.Add<Milking>();
    }
};

TEST_F(UtilityTest, ExtensionsRunInOrderInTheHooksTheyAskFor) {
    const ScriptExtensions<Chore> chores;
    chores.Load();
    chores.OnStart();
    // Load runs Milking (-1) and then Feeding (0); OnStart runs Feeding only. Chore itself is
    // registered too but does not run as an extension of its own kind.
    EXPECT_EQ(*Chore::done, "Milking Feeding Feeding ");
}

TEST_F(UtilityTest, TypesAndMembersAreFoundByName) {
    using namespace ReflectionExtensions;
    // The method is exposed on Chore and called on a Milking object, so the lookup by name has to
    // reach the base class.
    Expose<Chore, int>("Doubled", &Chore::Doubled);
    ExposeConstructor<Milking>();
    const std::shared_ptr<Object> milking = CreateInstance(typeid(Milking));
    EXPECT_EQ(std::any_cast<int>(CallMethod(*milking, "Doubled", {21})), 42);
    // Arguments are not converted: a double does not match the int parameter, and the call throws
    // instead of cutting 2.5 to 2.
    EXPECT_THROW(CallMethod(*milking, "Doubled", {2.5}), std::out_of_range);

    SerializableType stored;
    FieldCopier().Copy(SerializableType(typeid(Milking)), stored);
    EXPECT_EQ(stored, SerializableType(typeid(Milking)));
    EXPECT_NE(stored, SerializableType(typeid(Feeding)));
}

TEST_F(UtilityTest, APlaceThatLosesItsTransformStaysWhereItLastSawIt) {
    SceneObject& cart = Spawn("name: Cart");
    const PositionHandler place = cart.GetTransform();
    cart.GetTransform().SetPosition({4, 0, 2});
    // This read comes after the move, so the handler has seen (4, 0, 2) and not just the place
    // where the cart was spawned.
    EXPECT_EQ(place.Position(), Vec3(4, 0, 2));
    cart.Destroy();
    Step();
    EXPECT_FALSE(place.isTransform());
    EXPECT_EQ(place.Position(), Vec3(4, 0, 2));
}

TEST_F(UtilityTest, AShortHexColourIsReportedRatherThanOverread) {
    // The last pair of the eight digits is the alpha, and it does not show in the result, which
    // equals the plain RGB colour.
    EXPECT_EQ(ExtendedColor::HexToColor("#FF800080"), Color::FromRgb(0xFF8000));
    // Too few digits yield white and exactly one logged error.
    EXPECT_EQ(ExtendedColor::HexToColor("#F80"), kWhite);
    EXPECT_EQ(TakeErrors("is not a colour"), 1);
}

} // namespace
} // namespace Zorvik
