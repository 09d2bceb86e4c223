/*
 * Loads the pile on the player's back and checks it from three sides: the books of the stack, the
 * places of the goods in the world and the pixels on the screen. The fixture's helpers all read
 * the pile of the one player, so a test boots the world first, gives goods, and steps the clock
 * until they have settled before it measures. Tests that load several piles in a row clear the
 * back with Unload between them, because a leftover good would count in the next measurement.
 * Upgrading the capacity asset is how they get from the first pile to the largest.
 */
#include "core/economy/AUpgradeAsset.h"
#include "core/economy/Currency.h"
#include "engine/render/Camera.h"
#include "engine/render/KeptInSight.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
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
        // There is one entry for each renderer and not for each good, so a good drawn in two parts
        // would appear twice in the counts built on this.
        std::vector<std::pair<Ref<ModelRenderer>, std::shared_ptr<Mesh>>> goods;
        for (const CurrencyInstance& item : Stack().Items()) {
            for (const Ref<ModelRenderer>& renderer : item.currencyModel->GetComponentsInChildren<ModelRenderer>())
                goods.emplace_back(renderer, renderer->model()->GetMesh());
        }
        return goods;
    }
    /// Metres from the nearest to the furthest point of the goods along a direction.
    static float Reach(Vec3 direction) {
        // The limits start at the opposite extremes, so the first corner sets both. With no goods
        // the result is negative infinity, which meets an upper bound but not a lower one.
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const auto& [renderer, mesh] : Goods()) {
            for (const Bounds& block : mesh->Blocks()) {
                for (int corner = 0; corner < 8; ++corner) {
                    // The three bits of the number choose min or max on x, y and z. Corner 5,
                    // binary 101, is max x, min y and max z.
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
    /// Takes every good off the pile and out of the world.
    void Unload() {
        // Asking for the type of the last item on each turn empties a mixed pile too. The models
        // are destroyed here because a good that is handed over would otherwise stay in the world.
        while (Stack().size() > 0) {
            const CurrencyType type = Stack().Items().back().currencyType;
            Stack().HandOver(type, CurrencyRemoveMode::Any)->currencyModel->DestroyObject();
        }
        Step();
    }
    /// Where the goods lie on the carrier's back, so that nothing moves with the walk.
    static std::vector<Vec3> Places() {
        std::vector<Vec3> places;
        for (const CurrencyInstance& item : Stack().Items())
            places.push_back(Stack().stackOrigin()->InverseTransformPoint(PositionOf(item)));
        return places;
    }
    /// How many goods the main camera sees through, to keep the carrier in sight.
    static int Faded() {
        // A good counts as faded as soon as its opacity drops below 1, however slightly.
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
    // Wood goes into the inventory without taking room on the pile: the stack is still one short
    // of its limit and the label stays hidden.
    Player().inventory()->AddCurrency(Wood, 99);
    Give(Player(), Egg, Stack().GetStackLimit() - 1);
    EXPECT_FALSE(label->IsVisible());

    // The shelf holds three Wheat and the pile has room for one, so a stay of more than a second
    // in the zone must leave two behind.
    Teleport(Player(), {5, 0, 0});
    EXPECT_TRUE(StepUntil([&] { return Find<Text>("FullText")->color != kWhite; }, 1));
    StepSeconds(1);
    EXPECT_EQ(shelf->CurrentCountInSlot(), 2);
    EXPECT_TRUE(label->IsVisible());

    // More capacity alone has to hide the label, since no good leaves the pile.
    Content::Get().Load<AUpgradeAsset>("upgrades/player_capacity")->Upgrade(false);
    Step();
    EXPECT_FALSE(label->IsVisible());
}

TEST_F(Stacks, TakingFromTheMiddleOfAStackKeepsItsBooks) {
    BootWorld();
    Give(Player(), Wheat, 2);
    Give(Player(), Egg, 1);
    // This is a copy, so the three goods can still be named by their first order, Wheat, Wheat,
    // Egg, after the stack has changed.
    const std::vector<CurrencyInstance> items = Stack().Items();
    const std::vector<Ref<StackedTarget>> places = Player().GetComponentsInChildren<StackedTarget>();
    const float thirdHeight = PositionOf(items[2]).y;

    EXPECT_EQ(Stack().TakeAndRemoveCurrencyFromStack(0), items[0]);
    EXPECT_EQ(items[0].currencyModel->GetTransform().Parent(), Map::CurrentRoot());
    // With the lowest good gone, the ones above move down a place each: the egg goes from
    // places[2] to places[1] and so ends lower than the height noted before.
    EXPECT_EQ(items[2].currencyModel->GetTransform().Parent().Get(), &places[1]->GetTransform());
    EXPECT_THAT(PositionOf(items[2]), IsAt(places[1]->GetTransform().Position()));
    EXPECT_LT(PositionOf(items[2]).y, thirdHeight - 0.3f);
    EXPECT_EQ(Stack().TakeAndRemoveCurrencyFromStack(Wheat), items[1]);
    EXPECT_FALSE(Stack().TakeAndRemoveCurrencyFromStack(Wheat));
    // One egg is left, at index 0, so these three indexes all miss. A miss returns an empty item,
    // and the misses up to here log two errors between them.
    for (const int index : {1, -1, -2})
        EXPECT_FALSE(Stack().TakeAndRemoveCurrencyFromStack(index));
    EXPECT_EQ(TakeErrors("Should not be null???"), 2);
    EXPECT_EQ(Stack().TakeAndRemoveLastCurrencyFromStack(), items[2]);
    EXPECT_FALSE(Stack().TakeAndRemoveLastCurrencyFromStack());

    Give(Player(), Egg, 2);
    // The pile once held three goods and now holds two, yet there are still three places: they are
    // kept when goods leave and used again.
    EXPECT_EQ(Player().GetComponentsInChildren<StackedTarget>().size(), 3U);
}

TEST_F(Stacks, AStackLeansBackOnTheRunAndStraightensAfter) {
    BootWorld();
    Give(Player(), Wheat, 8);
    // Measures how far the top good lies behind the bottom one. The result is positive when the
    // pile tips backwards and near zero when it stands straight.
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

    // The height is dropped from the direction before each turn, so the player rotates about the
    // vertical only and does not tilt up towards the camera.
    const Vec3 toCamera = Camera::Main()->GetTransform().Position() - farmer.Position();
    Player().GetTransform().SetRotation(LookRotation(Vec3(toCamera.x, 0, toCamera.z)));
    Step();
    EXPECT_EQ(Faded(), 0) << "facing the camera";
    Player().GetTransform().SetRotation(LookRotation(-Vec3(toCamera.x, 0, toCamera.z)));
    Step();
    EXPECT_GE(Faded(), 2) << "walking away";
    // All six goods stand between the camera and the player's back, but only those that cover him
    // may fade.
    EXPECT_LT(Faded(), 6) << "the top stays whole";
}

TEST_F(Stacks, EveryGoodMakesABroadPileAcrossTheBackRatherThanAPost) {
    BootWorld();
    const Transform& farmer = Player().GetTransform();
    const Ref<AUpgradeAsset> capacity = Content::Get().Load<AUpgradeAsset>("upgrades/player_capacity");
    // The first pile is about as tall as the sheaves of the pictures; the largest grows broad and deep instead.
    for (const float tallest : {3.3f, 5.0f}) {
        // The first round runs with the first capacity and the lower height limit. The upgrades
        // after it raise the capacity to its maximum, so the second round measures the largest
        // piles against 5 metres.
        for (const auto& [type, currency] : GameAssets::current().currencies) {
            if (!currency->isStackable)
                continue;
            Give(Player(), type, Stack().GetStackLimit());
            StepSeconds(1);
            const std::string pile = fmt::format("{} {}", Stack().size(), currency->name);
            EXPECT_GT(Reach(farmer.Right()), 0.8f) << pile << " seen from the front";
            EXPECT_GT(Reach(farmer.Forward()), 0.3f) << pile << " seen from the side";
            EXPECT_LT(Reach(kUp), tallest) << pile;
            Unload();
        }
        while (!capacity->IsMaxedOut())
            capacity->Upgrade(false);
    }
}

TEST_F(Stacks, GoodsInRowsStayWhereTheyLandWhileMoreArrive) {
    BootWorld();
    // A kind starts a layer of its own, and a layer holds as many as the first capacity lets rise over the head.
    const std::vector<CurrencyType> arrivals{Egg, Egg, Tomato, Egg, Egg, Egg, Egg, Wheat, Tomato, Tomato, Tomato};
    std::vector<Vec3> before;
    for (const CurrencyType type : arrivals) {
        Give(Player(), type, 1);
        StepSeconds(0.5);
        const std::vector<Vec3> now = Places();
        // The newest good has no earlier place to compare with, so the loop stops at the goods
        // that were there before it.
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_THAT(now[i], IsAt(before[i])) << "good " << i << " moved when good " << now.size() - 1 << " came";
        before = now;
    }
    std::vector<int> layers{0};
    // A good more than 5 centimetres above the one before it begins a new layer. Two goods of a
    // kind fill a layer here, so the four eggs in a row take layers 2 and 3, and the single Tomato
    // keeps layer 1 to itself.
    for (size_t i = 1; i < before.size(); ++i)
        layers.push_back(layers.back() + (before[i].y > before[i - 1].y + 0.05f ? 1 : 0));
    EXPECT_THAT(layers, testing::ElementsAre(0, 0, 1, 2, 2, 3, 3, 4, 5, 5, 6));
    // Goods 0 and 1, 3 and 4, and 8 and 9 are pairs in one layer, so their sideways places mirror
    // each other around the middle.
    for (const size_t left : {0, 3, 8})
        EXPECT_NEAR(before[left].x, -before[left + 1].x, 1e-3f) << "two share a layer evenly";
}

TEST_F(Stacks, TheFarmerWalkingAwayShowsHisHeadThroughAFullPile) {
    Screen::SetSize({270, 480});
    BootWorld();
    Ref<ModelRenderer> body;
    for (const auto& child : Player().GetObject().Children()) {
        if (child->Name() == "Model")
            body = child->GetComponent<ModelRenderer>();
    }
    // A mesh with bones shows that the child found is the animated body and not some other model.
    ASSERT_TRUE(body && !body->model()->GetMesh()->bones.empty());
    const Vec3 toCamera = Camera::Main()->GetTransform().Position() - Player().GetTransform().Position();
    Player().GetTransform().SetRotation(LookRotation(-Vec3(toCamera.x, 0, toCamera.z)));
    // Takes the same view with or without the body. A pixel that differs between the two is one
    // where the body can be seen, whatever else is in front of or behind it.
    const auto picture = [&](bool withBody) {
        body->SetEnabled(withBody);
        Step();
        return Rendering::CaptureFrame();
    };
    const auto changed = [](const Bitmap& one, const Bitmap& other, int x, int y) {
        // Signed integers let a channel fall, as 10 - 20 does, without wrapping round. The sum
        // must exceed 45, so a change of 15 in each channel is still taken as none.
        const Vec3Int difference = glm::abs(Vec3Int(one.At(x, y)) - Vec3Int(other.At(x, y)));
        return difference.r + difference.g + difference.b > 45;
    };

    // The head is what of the farmer shows above his shoulders, with nothing on his back.
    const Bitmap bare = picture(true);
    const Bitmap bareWithout = picture(false);
    const float shoulders = Camera::Main()->WorldToScreenPoint(Player().GetTransform().Position() + kUp * 1.2f).y;
    std::vector<Vec2Int> head;
    // Screen points count upwards from the bottom and bitmap rows downwards from the top, so the
    // row is flipped first: with 480 rows, row 0 stands for height 479. The scan ends at the
    // shoulders.
    for (int y = 0; y < bare.height && bare.height - 1 - y > shoulders; ++y) {
        for (int x = 0; x < bare.width; ++x) {
            if (changed(bare, bareWithout, x, y))
                head.emplace_back(x, y);
        }
    }
    // The share measured below needs enough pixels to mean something.
    ASSERT_GT(head.size(), 40U);

    const Ref<AUpgradeAsset> capacity = Content::Get().Load<AUpgradeAsset>("upgrades/player_capacity");
    for (const bool isLargest : {false, true}) {
        while (isLargest && !capacity->IsMaxedOut())
            capacity->Upgrade(false);
        for (const CurrencyType type : {Wheat, Egg, Milk}) {
            Give(Player(), type, Stack().GetStackLimit());
            StepSeconds(1);
            const Bitmap loaded = picture(true);
            const Bitmap loadedWithout = picture(false);
            // Only the head's pixels from the bare pictures are looked at again. If the pile
            // covers one completely, hiding the body no longer changes it, and it does not count
            // as shown.
            const auto shown = std::ranges::count_if(
                head, [&](Vec2Int pixel) { return changed(loaded, loadedWithout, pixel.x, pixel.y); });
            EXPECT_GT(double(shown), 0.7 * double(head.size())) << Stack().size() << " " << Currency::Of(type).name;
            Unload();
        }
    }
}

} // namespace
} // namespace Zorvik
