/*
 * Pins down the conventions of the engine's maths and enum helpers: rotation order, rounding,
 * random ranges, curves, gradients and enum names. The two enums at the top are samples, one a set
 * of flags and one with a gap in its values.
 */
#include "support/EngineTest.h"

#include <set>

namespace Zorvik {

// Stands outside the unnamed namespace because kIsFlags has to be specialised for it in Zorvik
// itself.
enum class Chore { Everything = -1, Nothing = 0, Sow = 1, Reap = 2, Milk = 1 << 24 };
template <>
inline constexpr bool kIsFlags<Chore> = true;

namespace {

enum class Crop { Wheat, Corn = 28 };

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Space, RotationsFollowTheConventions) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    // The order is roll, pitch, yaw: roll takes right to up, pitch takes up to forward, and yaw
    // takes forward back to right. Another order would end elsewhere.
    ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
    ExpectNear(FromEuler({90, 90, 0}) * kUp, kRight);
    // Angles come back between 0 and 360, so -20 returns as 340.
    ExpectNear(ToEuler(FromEuler({-20, 200, 35})), {340, 200, 35});
    // Looking straight down, yaw and roll turn about the same axis; the whole turn is reported as
    // yaw.
    ExpectNear(ToEuler(FromEuler({90, 30, 0})), {90, 30, 0});
    // Straight up and down are included because they are parallel to the usual up vector.
    for (const Vec3 direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward})
        ExpectNear(LookRotation(direction) * kForward, Normalized(direction));
    // A vector this short counts as zero and is not scaled up.
    EXPECT_EQ(Normalized(Vec3(9e-6f, 0, 0)), Vec3(0));
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
    EXPECT_NEAR(Angle(Quat(), RotateTowards({}, FromEuler({0, 170, 0}), 30)), 30, 1e-2);
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    // A value too large for an int stops at INT32_MAX.
    for (const auto& [value, rounded] : {std::pair{2.5, 2}, {3.5, 4}, {-0.5, 0}, {2.51, 3}, {1e30, INT32_MAX}})
        EXPECT_EQ(RoundToInt(value), rounded);
}

TEST(Numbers, RandomValuesStayInTheirRanges) {
    RandomStream random(5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(random.Range(-1, 2));
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0001f);
        EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1, 1e-4);
    }
    // The upper bound is exclusive, except that an empty range returns its bound.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Numbers, CurvesWrapAndGradientsKeepAlphaApart) {
    // The curve spans 1 to 3, and 3.5 is 0.5 past the end. Clamp holds 30, Loop reads 1.5 and
    // gives 15, PingPong turns back to 2.5 and gives 25.
    Curve curve = Curve::Linear(1, 10, 3, 30);
    for (const auto& [wrap, value] :
         {std::pair{Curve::Wrap::Clamp, 30}, {Curve::Wrap::Loop, 15}, {Curve::Wrap::PingPong, 25}}) {
        curve.wrap = wrap;
        EXPECT_NEAR(curve.Evaluate(3.5f), value, 1e-4);
    }
    EXPECT_NEAR(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625, 1e-6);
    const Gradient gradient{{{0, kBlack}, {1, kWhite}}, {{0.5f, 1}, {1, 0}}};
    // Alpha has keys of its own: 0.75 is halfway between 1 at 0.5 and 0 at 1, while the colour is
    // three quarters to white.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.75f, 0.75f, 0.75f, 0.5f}));
}

TEST(Enumerations, KnowTheirNamesAndValues) {
    EXPECT_THAT(EnumValues<Crop>(), testing::ElementsAre(Crop::Wheat, Crop::Corn));
    EXPECT_EQ(ParseEnum<Crop>("Corn"), Crop::Corn);
    EXPECT_EQ(ParseEnum<Crop>("corn"), std::nullopt);
    EXPECT_EQ(EnumName(Crop(5)), "5");
    EXPECT_EQ(EnumName(Chore::Everything), "Everything");
    EXPECT_EQ(EnumName(Chore::Sow | Chore::Milk), "Sow, Milk");
    // Everything has all bits set, but 4 is still invalid because no single flag is named for it.
    EXPECT_FALSE(EnumInfo::Of<Chore>().IsValid(4));
}

} // namespace
} // namespace Zorvik
