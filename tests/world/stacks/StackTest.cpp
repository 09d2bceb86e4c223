#include "core/economy/AUpgradeAsset.h"
#include "engine/ui/Text.h"
#include "support/GoodsTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/entities/Inventories.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

class Stacks : public GoodsTest {};

TEST_F(Stacks, AFullStackTakesNoMoreAndSaysSoUntilItsCapacityGrows) {
    BootWorld(R"(
        - {name: Shelf, base: slots/grid, with: {slots: 4}}
        - base: zones/output
          position: [5, 0, 0]
          components: [TakeCurrencyFromSlotInteractable: {m_slotManager: ../Shelf, m_wantedType: [Wheat]}]
    )");
    const auto shelf = Find<CurrencySlotManager>("Shelf");
    const auto label = Find<ARectTransformVisibility>("FullLabel");
    Stock(*shelf, Wheat, 3);
    Player().inventory()->AddCurrency(Wood, 99);
    Give(Player(), Egg, Stack().GetStackLimit() - 1);
    EXPECT_FALSE(label->IsVisible());

    Teleport(Player(), {5, 0, 0});
    EXPECT_TRUE(StepUntil([&] { return Find<Text>("FullText")->color != kWhite; }, 1));
    StepSeconds(1);
    EXPECT_EQ(shelf->CurrentCountInSlot(), 2);
    EXPECT_TRUE(label->IsVisible());

    Content::Get().Load<AUpgradeAsset>("upgrades/player_capacity")->Upgrade(false);
    Step();
    EXPECT_FALSE(label->IsVisible());
}

TEST_F(Stacks, TakingFromTheMiddleOfAStackKeepsItsBooks) {
    BootWorld();
    Give(Player(), Wheat, 2);
    Give(Player(), Egg, 1);
    const std::vector<CurrencyInstance> items = Stack().Items();
    const Vec3 secondPlace = PositionOf(items[1]);

    EXPECT_EQ(Stack().TakeAndRemoveCurrencyFromStack(0), items[0]);
    EXPECT_EQ(items[0].currencyModel->GetTransform().Parent(), Map::CurrentRoot());
    EXPECT_THAT(PositionOf(items[2]), IsAt(secondPlace));
    EXPECT_EQ(Stack().TakeAndRemoveCurrencyFromStack(Wheat), items[1]);
    EXPECT_FALSE(Stack().TakeAndRemoveCurrencyFromStack(Wheat));
    for (const int index : {1, -1, -2})
        EXPECT_FALSE(Stack().TakeAndRemoveCurrencyFromStack(index));
    EXPECT_EQ(TakeErrors("Should not be null???"), 2);
    EXPECT_EQ(Stack().TakeAndRemoveLastCurrencyFromStack(), items[2]);
    EXPECT_FALSE(Stack().TakeAndRemoveLastCurrencyFromStack());

    Give(Player(), Egg, 2);
    EXPECT_EQ(Player().GetComponentsInChildren<StackedTarget>().size(), 3U);
}

TEST_F(Stacks, AStackLeansBackOnTheRunAndStraightensAfter) {
    BootWorld();
    Give(Player(), Wheat, 8);
    const auto lean = [&] {
        const Vec3 alongPile = PositionOf(Stack().Items().back()) - PositionOf(Stack().Items().front());
        return glm::dot(alongPile, -Player().GetTransform().Forward());
    };
    Steer(kRight, 1.5);
    EXPECT_GT(lean(), 0.2f);
    StepSeconds(2);
    EXPECT_NEAR(lean(), 0, 0.01f);
}

} // namespace
} // namespace Zorvik
