/*
 * Plays through the tool forge and the trees and rocks that its tools bring down, from the first
 * purchase to chopping, regrowth, a restart and the move to the next world. BootForge() can write
 * a tool level and money into the save, then boots two worlds described in YAML; the tests walk,
 * tap and step time before they read balances, captions and scene objects. The tool level lives in
 * a saved record, so it survives a Reboot() and counts in the second world too, while each forge
 * takes its own world's money.
 */
#include "core/economy/UnlockableSavedInfos.h"
#include "engine/ui/Text.h"
#include "progression/worlds/GameManager.h"
#include "stations/forge/ToolLevel.h"
#include "stations/forge/UpgradeBubble.h"
#include "stations/nature/NatureDestroyable.h"
#include "stations/nature/Orchard.h"
#include "support/Gestures.h"
#include "support/WorldTest.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionTarget.h"
#include "world/movement/AMovementEM.h"
#include "world/movement/ForwardMoverEM.h"
#include "world/visuals/ToolManagerEM.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

using enum CurrencyType;

// Standing places just south of the tree at x = -4 and the rock at x = 4. They belong to the
// positions in BootForge() and have to move with them.
constexpr Vec3 kBesideTree{-4, 0, -1.3f};
constexpr Vec3 kBesideRock{4, 0, -1.5f};

class Tools : public WorldTest {
protected:
    /// A forge at that place in the chain, which costs 1 and sells each level for ten times its number.
    static std::string Forge(std::string_view index, std::string_view money) {
        // fmt turns doubled braces into single ones, so with MoneyWorld001 the cost comes out as
        // {MoneyWorld001: 1}.
        std::string objects = fmt::format(R"(
- {{base: stations/forge, position: [0, 0, 6]}}
- base: unlockers/build
  with: {{station: Forge, key: forge{0}, title: Forge, icon: jobs/chop, index: '{0}', cost: {{{1}: 1}}}}
)",
                                          index, money);
        for (int level = 1; level <= 10; ++level) {
            // All ten levels together cost 10 + 20 + ... + 100 = 550, and level 5 alone costs 50.
            // The balances expected in the tests rest on these sums.
            objects += fmt::format("- {{base: unlockers/parts/tool_level, with: {{level: {}, cost: {{{}: {}}}}}}}\n",
                                   level, money, level * 10);
        }
        return objects;
    }

    // The save is edited before the world boots, so the level and the money are there from the
    // start. Level 0 leaves out the record altogether, as for a player who never bought a tool,
    // but the money is still set.
    void BootForge(uint64_t level, uint64_t money = 0) {
        EditSave([=](GameDatas& datas) {
            datas.currencies[MoneyWorld001] = money;
            if (level == 0)
                return;
            const auto record = std::make_shared<UnlockableSavedInfos>();
            record->SetCurrentLevel(level);
            datas.unlockableSavedInfosDictionary[std::string(ToolLevel::kRecordKey)] = record;
        });
        BootWorld(Forge("00.-01", "MoneyWorld001") +
                      "- {base: stations/tree, position: [-4, 0, 0]}\n- {base: stations/rock, position: [4, 0, 0]}",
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
    // The Target child must exist even where the answer is false, because it is dereferenced
    // before its state is asked.
    bool IsPointedAt(std::string_view node) {
        return FindObject(node).Find("Target")->GetComponent<MissionTarget>()->IsActiveAndEnabled();
    }
    static Tool::Type HeldTool() { return Player().ToolManager()->currentToolType(); }
};

TEST_F(Tools, WithNoForgeInTheWorldATreeOnlyAsksForAnAxe) {
    BootWorld("- {base: stations/tree, position: [-4, 0, 0]}");
    WalkTo(kBesideTree);
    StepSeconds(1);
    EXPECT_TRUE(FindObject("Tree").GetComponentInChildren<WorldMessageDisplay>()->IsPlaying());
    EXPECT_EQ(HeldTool(), Tool::Type::None);
    EXPECT_FALSE(IsPointedAt("Tree"));
}

TEST_F(Tools, TreesAndRocksFallPieceByPieceAndGrowBack) {
    // Level 4 includes both the axe and the pickaxe, so one boot serves the tree and then the
    // rock.
    BootForge(4);
    for (const auto& [name, place, good, tool] : {std::tuple("Tree", kBesideTree, Wood, Tool::Type::Axe),
                                                  std::tuple("Rock", kBesideRock, Stone, Tool::Type::Pickaxe)}) {
        SCOPED_TRACE(name);
        const Ref<NatureDestroyable> node = Find<NatureDestroyable>(name);
        const SceneObject& body = *node->GetObject().Find("Body");
        // The detour through the middle takes the player clear of the tree before he approaches
        // the rock.
        WalkTo({0, 0, -3});
        WalkTo(place);
        const double start = Time::Now();
        ASSERT_TRUE(StepUntil([&] { return !body.Find("Top")->IsActive(); }));
        EXPECT_EQ(HeldTool(), tool);
        EXPECT_TRUE(body.Find("Middle")->IsActive());
        EXPECT_TRUE(IsPointedAt(name));

        ASSERT_TRUE(StepUntil([&] { return node->HealthPoints() == 0; }));
        // The balance is read after a pause, as the goods need not all have arrived in the frame
        // where the health reaches 0.
        StepSeconds(1.5);
        EXPECT_EQ(Balance(good), 12u);
        EXPECT_LT(Time::Now() - start, 15);
        EXPECT_EQ(HeldTool(), Tool::Type::None);
        EXPECT_FALSE(IsPointedAt(name));

        WalkTo({0, 0, -3});
        EXPECT_TRUE(StepUntil([&] { return body.Find("Top")->IsActive(); }, 5));
        EXPECT_TRUE(IsPointedAt(name));
    }
}

TEST_F(Tools, WalkingAwayStopsTheWorkAndTheTreeHeals) {
    BootForge(1);
    const Ref<NatureDestroyable> tree = Find<NatureDestroyable>("Tree");
    const int full = tree->HealthPoints();
    WalkTo(kBesideTree);
    ASSERT_TRUE(StepUntil([&] { return tree->HealthPoints() < full; }));
    WalkTo({0, 0, -3});
    EXPECT_EQ(HeldTool(), Tool::Type::None);
    // Exactly one blow may have landed: the wait ended at the first loss of health, and the walk
    // away must prevent a second.
    EXPECT_EQ(tree->HealthPoints(), full - ToolLevel::Damage(Wood, 1));
    EXPECT_TRUE(StepUntil([&] { return tree->HealthPoints() == full; }, 6));
    // Level 1 brings the axe alone, so nothing may send the player to the rock.
    EXPECT_FALSE(IsPointedAt("Rock"));
}

TEST_F(Tools, AnOrchardPlantedAfterTheAxeWasBoughtIsPointedAtAndChopped) {
    BootForge(10);
    // The orchard is placed after the boot, so its trees have to learn of a tool level that was
    // reached before they existed.
    Place<Orchard>("{base: stations/orchard, position: [0, 0, -10]}")->Build();
    StepSeconds(1.6);
    EXPECT_TRUE(IsPointedAt("Tree4"));
    WalkTo({1.2f, 0, -6});
    Teleport(Player(), {0, 0, -11.9f});
    EXPECT_TRUE(StepUntil([] { return Balance(Wood) == 12; }, 5));
}

TEST_F(Tools, TheAxeIsBoughtWithAShowAndKeptOverARestart) {
    BootForge(0, 4);
    WalkToForge();
    // The player has 4 of the 10 that level 1 costs. The prefix opens the colour tag which is
    // closed again after the 4.
    EXPECT_EQ(PriceText(), Find<UpgradeBubble>()->NotEnoughPrefix() + "4</color>/10");
    Gestures::Tap(Button());
    StepSeconds(0.5);
    EXPECT_EQ(ToolLevel::Current(), 0u);

    // 4 + 8 = 12 pays the price of 10 and leaves 2. The tap before this one must have taken
    // nothing, or the rest would not fit.
    Datas().AddCurrency(MoneyWorld001, 8);
    Gestures::Tap(Button());
    ASSERT_TRUE(StepUntil([] { return HeldTool() == Tool::Type::Axe; }, 3));
    EXPECT_EQ(Balance(MoneyWorld001), 2u);
    EXPECT_EQ(Caption(), "Axe Unlocked");
    // The show holds the player still while the caption is up, and has to release him within three
    // seconds.
    EXPECT_FALSE(Player().movement()->allowedToMove());
    EXPECT_TRUE(IsPointedAt("Tree"));
    EXPECT_TRUE(StepUntil([] { return Player().movement()->allowedToMove(); }, 3));

    Reboot();
    StepSeconds(1);
    // With level 1 restored, the spot for the axe is gone and the one for the pickaxe is open.
    EXPECT_FALSE(FindObject("AxeSpot").IsActive());
    EXPECT_TRUE(FindObject("PickaxeSpot").IsActive());
    WalkTo(kBesideTree);
    EXPECT_TRUE(StepUntil([] { return Balance(Wood) >= 10; }, 15));
}

TEST_F(Tools, ClicksInEveryFrameBuyEachLevelAtItsOwnPriceAndLeaveThePlayerAsHeWas) {
    BootForge(0, 1000);
    WalkToForge();
    const float fieldOfView = CameraManager::Instance()->GetCurrentCameraFOV();
    const auto alignMethod = Player().forwardMover()->CurrentAlignMethod();
    for (int frame = 0; frame < 60; ++frame) {
        // Calling OnWorldClick() directly skips the tap gesture and allows a click in every frame.
        // Ten of the sixty clicks can buy a level; the others must cost nothing.
        Button()->OnWorldClick();
        Step();
    }
    EXPECT_EQ(ToolLevel::Current(), 10u);
    // 1000 - 550 = 450, so no level was charged twice or at its neighbour's price.
    EXPECT_EQ(Balance(MoneyWorld001), 450u);
    EXPECT_TRUE(FindObject("Forge").Find("Offer/Maxed")->GetComponent<ARectTransformVisibility>()->IsVisible());

    StepSeconds(7);
    EXPECT_EQ(Caption(), "Pickaxe Unlocked");
    EXPECT_TRUE(Player().movement()->allowedToMove());
    // Both values were noted before the first click. Shows that follow closely on one another must
    // still give back the original state, not one set by an earlier show.
    EXPECT_EQ(Player().forwardMover()->CurrentAlignMethod(), alignMethod);
    EXPECT_FLOAT_EQ(CameraManager::Instance()->GetCurrentCameraFOV(), fieldOfView);
}

TEST_F(Tools, TheNextWorldsForgeOnceBuiltSellsTheNextLevelForItsOwnMoney) {
    BootForge(4, 500);
    GameManager::Instance()->GoToWorld(1, true);
    StepSeconds(6);
    EXPECT_FALSE(FindObject("Forge").IsActive());
    // The 61 pays 1 for building the forge and 50 for level 5, and 10 must remain. The 500 of the
    // first world's money stays untouched.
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

} // namespace
} // namespace Zorvik
