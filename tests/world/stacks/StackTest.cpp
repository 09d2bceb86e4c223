#include "core/economy/AUpgradeAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/KeptInSight.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"
#include "support/GoodsTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/entities/Inventories.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

class Stacks : public GoodsTest {
protected:
    /// The drawn goods on the pile, with their meshes.
    static std::vector<std::pair<Ref<ModelRenderer>, std::shared_ptr<Mesh>>> Goods() {
        std::vector<std::pair<Ref<ModelRenderer>, std::shared_ptr<Mesh>>> goods;
        for (const CurrencyInstance& item : Stack().Items()) {
            for (const Ref<ModelRenderer>& renderer : item.currencyModel->GetComponentsInChildren<ModelRenderer>())
                goods.emplace_back(renderer, renderer->model()->GetMesh());
        }
        return goods;
    }
    /// Metres from the nearest to the furthest point of the goods along a direction.
    static float Reach(Vec3 direction) {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const auto& [renderer, mesh] : Goods()) {
            for (const Bounds& block : mesh->Blocks()) {
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 local = glm::mix(block.min, block.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
                    const float along =
                        glm::dot(Vec3(renderer->GetTransform().LocalToWorld() * Vec4(local, 1)), direction);
                    low = std::min(low, along);
                    high = std::max(high, along);
                }
            }
        }
        return high - low;
    }
    /// How many goods the main camera sees through, to keep the carrier in sight.
    static int Faded() {
        const Sight sight = Player().GetComponent<KeptInSight>()->GetSight();
        const Vec3 eye = Camera::Main()->GetTransform().Position();
        return int(std::ranges::count_if(Goods(), [&](const auto& good) {
            const auto& [renderer, mesh] = good;
            return sight.OpacityOfOwn(renderer->GetTransform(), *mesh, renderer->GetTransform().LocalToWorld(), eye) <
                   1;
        }));
    }
};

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

TEST_F(Stacks, GoodsFanOutAcrossTheBackAndFadeOnlyWhereTheyHideTheCarrier) {
    BootWorld();
    Give(Player(), Wheat, 6);
    StepSeconds(1);
    const Transform& farmer = Player().GetTransform();
    EXPECT_GT(Reach(farmer.Right()), 0.95f) << "seen from the front";
    EXPECT_GT(Reach(farmer.Forward()), 0.55f) << "seen from the side";

    const Vec3 toCamera = Camera::Main()->GetTransform().Position() - farmer.Position();
    Player().GetTransform().SetRotation(LookRotation(Vec3(toCamera.x, 0, toCamera.z)));
    Step();
    EXPECT_EQ(Faded(), 0) << "facing the camera";
    Player().GetTransform().SetRotation(LookRotation(-Vec3(toCamera.x, 0, toCamera.z)));
    Step();
    EXPECT_GE(Faded(), 2) << "walking away";
    EXPECT_LT(Faded(), 6) << "the top stays whole";
}

} // namespace
} // namespace Zorvik
