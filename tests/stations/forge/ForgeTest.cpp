/*
 * Buys tool levels by tapping a forge's button, and checks the level, the money, the show that
 * follows and the save. Forge() writes a world's objects as text, and BootForge prepares the money
 * and the level before it boots two such worlds, the second with its own currency. A purchase is
 * then read from several sides: ToolLevel::Current(), the balances and the records on disk have to
 * agree. The tests near the end turn to what is drawn, with the farmer seen through his load and a
 * button that moves from under the finger.
 */
#include "core/loading/ApplicationManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/worlds/GameManager.h"
#include "stations/forge/ToolLevel.h"
#include "stations/forge/UpgradeBubble.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "support/Gestures.h"
#include "support/ToolTest.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionManager.h"
#include "world/movement/AMovementEM.h"
#include "world/movement/ForwardMoverEM.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

using enum CurrencyType;

class Tools : public ToolTest {
protected:
    /// A forge at that place in the chain, which costs 1 and sells each level for ten times its number.
    static std::string Forge(std::string_view index, std::string_view money, std::string_view overrides = "{}") {
        // Doubled braces come out as single ones, while {0}, {1} and {2} take the index, the money
        // and the overrides. With 01.00 and MoneyWorld002 the unlocker gets the key forge01.00 and
        // the cost {MoneyWorld002: 1}.
        std::string objects = fmt::format(R"(
- {{base: stations/forge, position: [0, 0, 6], overrides: {2}}}
- base: unlockers/build
  with: {{station: Forge, key: forge{0}, title: Forge, icon: jobs/chop, index: '{0}', cost: {{{1}: 1}}}}
)",
                                          index, money, overrides);
        for (int level = 1; level <= 10; ++level) {
            // The six braces after the last placeholder print as three, which close the cost, the
            // with and the object. Level 3 comes out with the cost {MoneyWorld001: 30}.
            objects += fmt::format("- {{base: unlockers/parts/tool_level, with: {{level: {}, cost: {{{}: {}}}}}}}\n",
                                   level, money, level * 10);
        }
        return objects;
    }

    // The edits must come before BootWorld, which starts the game from that save; level 0 skips
    // OwnTools. The first world's forge opens without taking its price of 1: booted with 4, the
    // offer still reads 4.
    void BootForge(uint64_t level, uint64_t money = 0) {
        EditSave([money](GameDatas& datas) { datas.currencies[MoneyWorld001] = money; });
        if (level > 0)
            OwnTools(level);
        BootWorld(Forge("00.-01", "MoneyWorld001") + "- {base: stations/tree, position: [-4, 0, 0]}",
                  Forge("01.00", "MoneyWorld002"));
        StepSeconds(1.2);
    }

    void WalkToForge() {
        WalkTo({0, 0, 4});
        StepSeconds(0.6);
    }
    Ref<ZorvikButton> Button() { return Find<ZorvikButton>("ForgeButton"); }
    std::string PriceText() {
        return FindObject("Forge").FindDescendant("Price")->GetComponentInChildren<Text>()->GetText();
    }
    std::string Caption() { return Find<Text>("ToolCaption")->GetText(); }
};

TEST_F(Tools, TheAxeIsBoughtWithAShowAndKeptOverARestart) {
    BootForge(0, 4);
    WalkToForge();
    EXPECT_EQ(PriceText(), Find<UpgradeBubble>()->NotEnoughPrefix() + "4</color>/10");
    // Four is short of the price of 10, so this tap must change nothing. Eight more make 12, and
    // the second tap leaves 2.
    Gestures::Tap(Button());
    StepSeconds(0.5);
    EXPECT_EQ(ToolLevel::Current(), 0u);

    StructureSpy spy;
    spy.Watch(ACurrencyUnlockerInteraction::onStructureUnlocked, "unlocked");
    // Gives the show something to take out of his hands; without the bag, the check for empty
    // hands would pass on its own.
    HandSeedTo(Player());
    Datas().AddCurrency(MoneyWorld001, 8);
    Gestures::Tap(Button());
    ASSERT_TRUE(StepUntil([] { return HeldTool() == Tool::Type::Axe; }, 3));
    EXPECT_EQ(Balance(MoneyWorld001), 2u);
    EXPECT_EQ(Caption(), "Axe Unlocked");
    EXPECT_THAT(spy.heard, testing::ElementsAre("unlocked Tool Upgrade 1"));
    EXPECT_FALSE(Stack().CarriedCurrency()) << "he needs his hands to catch it";
    EXPECT_FALSE(Player().movement()->allowedToMove());
    EXPECT_TRUE(IsPointedAt("Tree"));
    EXPECT_TRUE(StepUntil([] { return Player().movement()->allowedToMove(); }, 3));

    Reboot();
    StepSeconds(1);
    EXPECT_FALSE(FindObject("AxeSpot").IsActive());
    EXPECT_TRUE(FindObject("PickaxeSpot").IsActive());
    WalkTo(kBesideTree);
    EXPECT_TRUE(StepUntil([] { return Balance(Wood) >= 10; }, 15));
}

TEST_F(Tools, ClicksInEveryFrameBuyEachLevelAtItsOwnPriceAndLeaveThePlayerAsHeWas) {
    BootForge(0, 1000);
    WalkToForge();
    // Both values are noted before the first purchase, because the shows have to leave them as
    // they were.
    const float fieldOfView = CameraManager::Instance()->GetCurrentCameraFOV();
    const auto alignMethod = Player().forwardMover()->CurrentAlignMethod();
    // One click a frame comes faster than the shows can play. A level sold twice or at an old
    // price would break the sum: 10 + 20 + ... + 100 is 550, which leaves 450 of the 1000.
    for (int frame = 0; frame < 60; ++frame) {
        Button()->OnWorldClick();
        Step();
    }
    EXPECT_EQ(ToolLevel::Current(), 10u);
    EXPECT_EQ(Balance(MoneyWorld001), 450u);
    EXPECT_TRUE(FindObject("Forge").Find("Offer/Maxed")->GetComponent<ARectTransformVisibility>()->IsVisible());

    StepSeconds(7);
    EXPECT_EQ(Caption(), "Pickaxe Unlocked");
    EXPECT_TRUE(Player().movement()->allowedToMove());
    EXPECT_EQ(Player().forwardMover()->CurrentAlignMethod(), alignMethod);
    EXPECT_FLOAT_EQ(CameraManager::Instance()->GetCurrentCameraFOV(), fieldOfView);
}

// The button hangs from the bottom of the bubble, so its pivot is at its lower edge.
TEST_F(Tools, TheOfferTakesATapAnywhereOnItsButton) {
    BootForge(4, 1000);
    WalkToForge();
    uint64_t level = ToolLevel::Current();
    // Each place is a share of the button's rectangle from its minimum corner, so (0.5, 0.05) is
    // mid-width just above the lower edge. Five taps lead from level 4 to 9, still short of the
    // last level, and cost 350 of the 1000.
    for (const Vec2 place :
         {Vec2(0.5f, 0.96f), Vec2(0.04f, 0.9f), Vec2(0.96f, 0.94f), Vec2(0.5f, 0.05f), Vec2(0.04f, 0.06f)}) {
        const RectTransform& rect = Button()->GetRect();
        const Rect area = rect.LocalRect();
        Gestures::Tap(*rect.LocalToScreen(area.min + place * area.Size()));
        StepSeconds(0.5);
        EXPECT_EQ(ToolLevel::Current(), ++level) << "a tap at " << place.x << ", " << place.y << " of the button";
        // Read anew from the game, so that one missed tap fails once and does not put the later
        // ones off as well.
        level = ToolLevel::Current();
    }
}

TEST_F(Tools, TheNextWorldsForgeOnceBuiltSellsTheNextLevelForItsOwnMoney) {
    BootForge(4, 500);
    GameManager::Instance()->GoToWorld(1, true);
    StepSeconds(6);
    EXPECT_FALSE(FindObject("Forge").IsActive());
    // Covers 1 to build the forge and 50 for level 5, and leaves 10.
    Datas().AddCurrency(MoneyWorld002, 61);
    WalkToForge();
    ASSERT_TRUE(StepUntil([&] { return FindObject("Forge").IsActive(); }));
    StepSeconds(2);
    EXPECT_FALSE(FindObject("PickaxeSpot").IsActive());
    Gestures::Tap(Button());
    StepSeconds(0.5);
    EXPECT_EQ(ToolLevel::Current(), 5u);
    EXPECT_EQ(Caption(), "Tools Upgraded");
    EXPECT_EQ(Balance(MoneyWorld002), 10u);
    EXPECT_EQ(Balance(MoneyWorld001), 500u);
}

TEST_F(Tools, ASlowOfferGoesAwayAfterEachLevelAndComesBackWithTheNextPrice) {
    EditSave([](GameDatas& datas) { datas.currencies[MoneyWorld001] = 100; });
    OwnTools(1);
    BootWorld(
        Forge("00.-01", "MoneyWorld001", "{Offer: {components: [UpgradeBubble: {m_setInfoInstantOnUpgrade: false}]}}"));
    WalkToForge();
    Gestures::Tap(Button());
    StepSeconds(0.5);
    // The offer is away at this moment, so this click must buy nothing and the price of 20 still
    // stands. The balance of 80 shows a single payment; level 3 then costs 30 and leaves 50.
    Button()->OnWorldClick();
    EXPECT_THAT(PriceText(), testing::EndsWith("/20"));
    ASSERT_TRUE(StepUntil([&] { return Find<UpgradeBubble>()->canInteractWithPlayer; }, 2));
    EXPECT_EQ(Balance(MoneyWorld001), 80u);

    StepSeconds(0.6);
    Gestures::Tap(Button());
    EXPECT_EQ(Balance(MoneyWorld001), 50u);
}

// A kill may come right after any save: none may hold the payment without the level it bought.
TEST_F(Tools, EverySaveOfAPurchaseHoldsThePaymentAndTheLevelTogether) {
    BootForge(2, 100);
    WalkToForge();
    std::vector<std::pair<uint64_t, uint64_t>> saved;
    // Each save is read back from disk as soon as it is written, so one made in the middle of a
    // purchase is seen too. The listener writes into a local list and has to be cleared before
    // that list goes away.
    GameDatas::onAfterSave.AddStatic([&] {
        const std::unique_ptr<GameDatas> onDisk = GameDatas::Load("");
        saved.emplace_back(onDisk->currencies.At(MoneyWorld001),
                           onDisk->FindRecord(ToolLevel::kRecordKey)->CurrentLevel());
    });
    Gestures::Tap(Button());
    StepSeconds(1);
    GameDatas::onAfterSave.Clear();
    EXPECT_EQ(ToolLevel::Current(), 3u);
    EXPECT_FALSE(saved.empty());
    // Level 3 costs 30, so the two pairs allowed on disk are 100 with level 2 and 70 with level 3.
    for (const auto& [money, level] : saved)
        EXPECT_EQ(money, level == 2 ? 100u : 70u) << "saved at level " << level;
}

// The game may be sent away, and its save written, at the end of any frame, asked for or not.
TEST_F(Tools, AWriteAtTheEndOfAnyFrameOfAPurchaseHoldsThePaymentAndTheLevelTogether) {
    BootForge(2, 100);
    WalkToForge();
    const Vec2 button = Gestures::ScreenPointOf(Button()->GetObject());
    Gestures::Press(button);
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(ApplicationManager::Instance()->SaveApplication());
        const std::unique_ptr<GameDatas> onDisk = GameDatas::Load("");
        const uint64_t level = onDisk->FindRecord(ToolLevel::kRecordKey)->CurrentLevel();
        EXPECT_EQ(onDisk->currencies.At(MoneyWorld001), level == 2 ? 100u : 70u) << "frame " << frame;
        // The first pass saves with the finger still down and then lifts it; each later pass saves
        // and then moves on by one step.
        if (frame == 0)
            Gestures::Release(button);
        else
            Step();
    }
    EXPECT_EQ(ToolLevel::Current(), 3u);
}

// Levels bought before a restart are not for sale again, and missions about the tools must not point at their prices.
TEST_F(Tools, AfterARestartTheToolMissionsPointAtTheNextLevelAndItsPrice) {
    BootForge(3);
    StepSeconds(1);
    // Level 4 is the next one and costs 40. The mission for level 6 has to point at that same
    // price, since levels are bought in order.
    for (const uint64_t level : {4, 6}) {
        const StructureContext wanted(std::string(ToolLevel::kRecordKey), level);
        const Ref<MissionTarget> target = MissionManager::Instance()->GetNearestMissionTarget(
            VerbType::Get, ContextType::Structure,
            [&](const GenericContext& context) { return wanted.IsContextMatching(context); });
        ASSERT_TRUE(target) << "a mission for level " << level;
        EXPECT_EQ(target->currencyNeed->At(MoneyWorld001), 40u) << "a mission for level " << level;
    }
}

// On the spot the farmer faces the forge, with his load between him and the camera, two or three goods deep.
TEST_F(Tools, TheFarmerOnTheSpotShowsThroughTheFullLoadOnHisBack) {
    BootForge(0, 1000);
    WalkToForge();
    Give(Player(), Wheat, Player().Stack()->GetStackLimit());
    const Vec3 ahead = Camera::Main()->GetTransform().Forward();
    // Facing the way the camera looks turns his back and his load toward it. The height is dropped
    // from the direction so that he stays upright.
    Player().GetTransform().SetRotation(LookRotation({ahead.x, 0, ahead.z}));
    StepSeconds(1);
    SceneObject& load = *Player().GetObject().FindDescendant("Stack");
    // The step lets the change reach the picture. Nothing else is changed between the two
    // captures, so the load is what sets them apart.
    const auto picture = [&](bool isCarrying) {
        load.SetActive(isCarrying);
        Step();
        return Rendering::CaptureFrame();
    };
    const Bitmap loaded = picture(true);
    const Bitmap bare = picture(false);

    // Around his face, how far the picture is from that of the farmer with nothing on his back, from 0 to 255.
    const Vec3 face = Camera::Main()->WorldToScreenPoint(Player().GetTransform().Position() + Vec3(0, 1.3f, 0));
    double difference = 0;
    int count = 0;
    for (int y = -8; y <= 8; ++y) {
        for (int x = -8; x <= 8; ++x) {
            // Screen points count y from the bottom and the bitmap's rows from the top, hence
            // height - 1 - y. The two loops cover 17 x 17 = 289 pixels.
            const Vec3Int a = loaded.At(int(face.x) + x, loaded.height - 1 - int(face.y) + y);
            const Vec3Int b = bare.At(int(face.x) + x, bare.height - 1 - int(face.y) + y);
            const Vec3 apart = glm::abs(Vec3(a - b));
            difference += (apart.r + apart.g + apart.b) / 3;
            ++count;
        }
    }
    // Both bounds are needed: a load that hides him would differ by too much, and one that is not
    // drawn at all would pass the upper bound alone.
    EXPECT_LT(difference / count, 20) << "the load shows, yet he is seen through it";
    EXPECT_GT(difference / count, 4) << "and the load is there";
}

// After the axe's show the camera draws back, and the bubble shrinks toward the farmer: a finger that aimed at the
// button as it was drawn a moment before still buys the next level.
TEST_F(Tools, WhileTheCameraDrawsBackTheButtonTakesATapWhereItWasAMomentAgo) {
    BootForge(0, 1000);
    WalkToForge();
    Gestures::Tap(Button());
    ASSERT_TRUE(StepUntil([] { return HeldTool() == Tool::Type::Axe; }, 3));
    float fieldOfView = CameraManager::Instance()->GetCurrentCameraFOV();
    ASSERT_TRUE(StepUntil(
        [&] { return std::exchange(fieldOfView, CameraManager::Instance()->GetCurrentCameraFOV()) < fieldOfView; }, 4));
    StepSeconds(0.1);

    // Near a corner, where a hurried finger lands.
    const auto pointOnButton = [&](Vec2 share) {
        const RectTransform& rect = *RectTransform::Of(Button()->GetObject());
        return *rect.LocalToScreen(glm::mix(rect.LocalRect().min, rect.LocalRect().max, share));
    };
    const auto isOnButton = [&](Vec2 point) {
        // The ray sees only the button's layer, and its hit must be the button's own collider; a
        // miss counts as off the button.
        const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(point), 999,
                                                           LayerMask::Of(Button()->GetObject().Layer()));
        return hit && &hit->collider->GetObject() == &Button()->GetObject();
    };
    const Vec2 aimed = pointOnButton({0.9f, 0.85f});
    ASSERT_TRUE(isOnButton(aimed));
    // The aimed point stays fixed on the screen while the button moves. It has to be on the button
    // before this wait and off it after, or the tap would prove nothing about the earlier place.
    StepSeconds(0.15);
    ASSERT_FALSE(isOnButton(aimed)) << "it has moved from under the finger";
    Gestures::Tap(aimed);
    Step();
    EXPECT_EQ(ToolLevel::Current(), 2u);
    EXPECT_EQ(Balance(MoneyWorld001), 1000u - 10 - 20);
}

} // namespace
} // namespace Zorvik
