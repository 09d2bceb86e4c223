/*
 * Plays through farming as the player and his helpers do it, from taking seed and sowing to
 * reaping ripe patches and turning the wheat into flour. FieldsManager sorts its patches into dry,
 * planted and grown, and the tests read these lists to see how far a field has come. Sowing and
 * reaping happen by touch, so where somebody stands, and when he leaves, is part of each scenario.
 * The last test covers the bubble above a field, which must not hide the player's face.
 */
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/fields/Field.h"
#include "stations/fields/FieldInteractables.h"
#include "stations/fields/FieldsManager.h"
#include "support/StationTest.h"
#include "ui/bubbles/RequirementBubble.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using PlantingState = PlantingPatch::PlantingState;
using Farming = StationTest;

TEST_F(Farming, SeedBecomesWheatAndThenFlourByTouchAlone) {
    BootWorld("- {base: stations/seed_sack, position: [-12, 0, 3]}");
    FieldsManager& fields = Build<FieldsManager>("wheat_field", -5);
    const CurrencyConverter& mill = Build<CurrencyConverter>("mill", 5);
    const Vec3 field = fields.GetBuildTarget()->GetTransform().Position();
    const Ref<RequirementBubble> bubble = fields.GetComponentInChildren<RequirementBubble>();
    // Remembered while the field asks for seed, because the same bubble comes back later with
    // another icon once the field is ripe.
    const Ref<Sprite> plantIcon = bubble->IconSprite();

    WalkTo({-12, 0, 2});
    ASSERT_TRUE(StepUntil([] { return Stack().IsCarrying(Seed); }, 1));
    WalkTo(field - Vec3(1.84f, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return fields.plantedPatches().size() == 10; }, 1));
    EXPECT_FALSE(Stack().CarriedCurrency());
    EXPECT_EQ(Sounding("Sow"), 1);
    StepSeconds(0.5);
    EXPECT_FALSE(bubble->IsVisible());

    // He waits beside the field, since standing on it when it ripens would begin the harvest too
    // early.
    WalkTo(field - Vec3(1.84f, 0, 2));
    ASSERT_TRUE(StepUntil([&] { return fields.grownPatches().size() == 10; }, 7));
    EXPECT_EQ(Sounding("Ripe"), 1) << "once for the whole field";
    StepSeconds(0.5);
    EXPECT_TRUE(bubble->IsVisible());
    EXPECT_NE(bubble->IconSprite(), plantIcon);

    WalkTo(field - Vec3(1.84f, 0, 0));
    EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::Sickle);
    WalkTo(field + Vec3(1.84f, 0, 0));
    const int sheaves = Stack().size();
    // Reaping stops when his stack is full, so a limit below ten leaves some patches ripe. The dry
    // patches must match the sheaves and not the size of the field.
    EXPECT_EQ(sheaves, std::min(10, Stack().GetStackLimit()));
    EXPECT_EQ(fields.driedPatches().size(), sheaves);
    EXPECT_EQ(Balance(Wheat), sheaves);

    WalkTo(mill.CurrencyStockerInteractable());
    // Two sheaves make one flour, so ten give 5 with none left, while seven would give 3 and leave
    // one in the hopper. Stocked wheat isn't an item in the world, so it is missing from the final
    // count.
    ASSERT_TRUE(StepUntil([&] { return mill.SlotManager()->GetAmountOfTakenSlot(Flour) == sheaves / 2; }));
    EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::None);
    WalkTo(mill.TakeCurrencyFromSlotInteractable());
    StepSeconds(2);
    EXPECT_EQ(Balance(Flour), sheaves / 2);
    EXPECT_EQ(Balance(Wheat), 0);
    EXPECT_EQ(mill.CurrencyStockerInteractable()->GetAmountOfCurrencyInStock(Wheat), sheaves % 2);
    EXPECT_EQ(ItemsInWorld(), sheaves / 2 + 1) << "the flour, and the next bag of seed";
}

TEST_F(Farming, TheSackKeepsOneBagReadyAndMakesTheNextOnlyWhenSomebodyLeaves) {
    BootWorld("- {base: stations/seed_sack, position: [0, 0, 5]}");
    const Vec3 zone{0, 0, 4.1f};
    Teleport(Player(), zone);
    StepSeconds(2);
    EXPECT_TRUE(Stack().IsCarrying(Seed));
    // The only bag is the one in his hands: as long as he stands at the sack, no new one is made.
    EXPECT_EQ(ItemsInWorld(), 1);

    for (const Vec3 place : {-kFarAway, zone, -kFarAway, zone})
        Teleport(Player(), place);
    StepSeconds(2);
    EXPECT_EQ(ItemsInWorld(), 2) << "one in the hands, one waiting, however often he left";
}

TEST_F(Farming, OneBagPlantsEveryFieldThatIsOwnedFromAnyOfThem) {
    BootWorld();
    FieldsManager& fields = Build<FieldsManager>("corn_field");
    // Each upgrade level has a field of its own, so the level also picks the place to stand.
    const auto middleOf = [&](int level) { return fields.GetObjectToUpgrade(level)->GetTransform().Position(); };
    HandSeedTo(Player());
    // He holds seed in the middle of a field that isn't owned yet. All 20 patches of the two owned
    // fields must stay dry.
    Teleport(Player(), middleOf(3));
    fields.Upgrade(2);
    StepSeconds(1.5);
    EXPECT_EQ(fields.driedPatches().size(), 20) << "the third field is not bought";

    Teleport(Player(), middleOf(2));
    ASSERT_TRUE(StepUntil([&] { return fields.plantedPatches().size() == 20; }, 1));
    HandSeedTo(Player());
    WalkTo(middleOf(1));
    EXPECT_TRUE(Stack().IsCarrying(Seed)) << "no patch is dry";
    EXPECT_EQ(fields.timeInteractionZone->ActorCount(), 1) << "he has crossed from one field to the next";

    // The third field adds ten dry patches, and the bag he kept is used on them although he stands
    // in the first field.
    fields.InitUpgradeLevel(3);
    ASSERT_TRUE(StepUntil([&] { return !Stack().CarriedCurrency(); }, 1));
    Teleport(Player(), kFarAway);
    // Entry 2 holds the settings of level 3. The patches planted last decide the wait, and he has
    // gone away so that he reaps none of them.
    StepSeconds(Table().CornField[2].DefaultOutput().conversionDuration + 0.4);
    EXPECT_EQ(fields.grownPatches().size(), 30);
}

TEST_F(Farming, RipePatchesAreJobsOnlyForTheirOwnHelpersWithRoomOnTheStack) {
    BootWorld();
    FieldsManager& fields = Build<FieldsManager>("wheat_field");
    Entity& reaper = PlaceWalker(kFarAway, "[Worker, WheatWorker]");
    Entity& stranger = PlaceWalker(-kFarAway, "[Worker, CornWorker]");
    const InteractableManager& registry = *InteractableManager::Instance();
    fields.PlantAllSeeds();
    StepSeconds(1);
    EXPECT_FALSE(registry.GetFieldTask(reaper));

    ASSERT_TRUE(StepUntil([&] { return fields.GetFieldState() == PlantingState::Grown; }));
    const Ref<PlantingPatch> first = fields.grownPatches().front();
    // Both helpers are free, but only the one tagged WheatWorker is offered the patch; the corn
    // worker gets no job here.
    EXPECT_EQ(registry.GetFieldTask(reaper).Get(), first->linkedInteractable().Get());
    EXPECT_FALSE(registry.GetFieldTask(stranger));

    // With five eggs on the stack he is no longer offered the job, and even standing on the ripe
    // patch doesn't cut it.
    Give(reaper, Egg, 5);
    EXPECT_FALSE(registry.GetFieldTask(reaper));
    Teleport(reaper, first->GetTransform().Position());
    StepSeconds(0.5);
    EXPECT_EQ(first->CurrentPlantingState(), PlantingState::Grown);
}

TEST_F(Farming, PassingATreeInMidSwingDoesNotLoseTheSickle) {
    BootWorld("- {base: stations/tree, position: [-12, 0, 0]}");
    FieldsManager& fields = Build<FieldsManager>("wheat_field");
    fields.PlantAllSeeds();
    ASSERT_TRUE(StepUntil([&] { return fields.grownPatches().size() == 10; }));
    // The second round is the real check: it needs the sickle to be handed out again after the
    // first swing was broken off by the tree and by leaving.
    for (int cut = 0; cut < 2; ++cut) {
        Teleport(Player(), fields.grownPatches().front()->GetTransform().Position());
        EXPECT_EQ(Player().ToolManager()->currentToolType(), Tool::Type::Sickle) << cut;
        Teleport(Player(), {-12, 0, -1.3f});
        Teleport(Player(), kFarAway);
        StepSeconds(1);
    }
}

TEST_F(Farming, TheFieldsBubbleMakesWayForTheFarmersFace) {
    BootWorld();
    FieldsManager& fields = Build<FieldsManager>("wheat_field");
    const Ref<RequirementBubble> bubble = fields.GetComponentInChildren<RequirementBubble>();
    const Canvas& canvas = *bubble->GetComponent<Canvas>();
    StepSeconds(0.5);
    ASSERT_TRUE(bubble->IsVisible());

    // He stands where his face, seen from the camera, is right behind the bubble.
    const Vec3 forward = Camera::Main()->view().forward;
    const Vec3 spot = bubble->GetTransform().Position();
    const float face = 1.4f;
    // Follows the view direction from the bubble down to the height of the face. With the bubble
    // at height 3 and forward.y at -0.8 the factor is (1.4 - 3) / -0.8 = 2, so the head is two
    // lengths of forward further on. The camera must look up or down, as a level view would divide
    // by zero.
    const Vec3 head = spot + forward * ((face - spot.y) / forward.y);
    Teleport(Player(), {head.x, 0, head.z});
    StepSeconds(1.5);
    Rendering::CaptureFrame();

    const View view = Camera::Main()->view();
    const Vec3 middle = Player().GetTransform().Position() + Vec3(0, face, 0);
    // A square of 0.6 units around the face, laid along the camera's own axes so that it appears
    // upright on the screen.
    const Rect faceArea{view.PixelOf(middle - 0.3f * (view.right + view.up)).value(),
                        view.PixelOf(middle + 0.3f * (view.right + view.up)).value()};
    const Rect at = PaintedArea(canvas, view);
    // Without this overlap the last check would pass even if the bubble never moved.
    ASSERT_TRUE(at.Overlaps(faceArea)) << "where it stands, it would cover him";
    // PaintedArea gives the place before the bubble makes way, so the shift is added to get where
    // it is really drawn.
    const Rect drawn{at.min + canvas.ShownShift(), at.max + canvas.ShownShift()};
    EXPECT_FALSE(drawn.Overlaps(faceArea));
}
} // namespace
} // namespace Zorvik
