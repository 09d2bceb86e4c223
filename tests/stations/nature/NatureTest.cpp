/*
 * Sends a player with a given tool level to trees and rocks, and follows their health, the goods
 * they give and the pointer over them. BootWithTools grants the level before the world boots, so
 * no forge is needed. Work starts when he stands beside a node and stops when he walks off, so the
 * tests steer it by where he is.
 */
#include "progression/worlds/GameManager.h"
#include "services/rewards/InteractableRVManager.h"
#include "stations/nature/NatureDestroyable.h"
#include "stations/nature/Orchard.h"
#include "support/ToolTest.h"
#include "ui/bubbles/WorldMessageDisplay.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

constexpr Vec3 kBesideRock{4, 0, -1.5f};

class Nature : public ToolTest {
protected:
    void BootWithTools(uint64_t level) {
        OwnTools(level);
        BootWorld("- {base: stations/tree, position: [-4, 0, 0]}\n- {base: stations/rock, position: [4, 0, 0]}");
    }
};

TEST_F(Nature, WithNoForgeInTheWorldATreeOnlyAsksForAnAxe) {
    BootWorld("- {base: stations/tree, position: [-4, 0, 0]}");
    WalkTo(kBesideTree);
    StepSeconds(1);
    EXPECT_TRUE(FindObject("Tree").GetComponentInChildren<WorldMessageDisplay>()->IsPlaying());
    EXPECT_EQ(HeldTool(), Tool::Type::None);
    EXPECT_FALSE(IsPointedAt("Tree"));
}

TEST_F(Nature, TheRewardBuffDoublesTheDamageOfASwing) {
    BootWithTools(1);
    const Ref<NatureDestroyable> tree = Find<NatureDestroyable>("Tree");
    // Measures from the health at the moment of the call to its next drop, so it works while the
    // chopping goes on: first for a plain swing, then for one with the reward.
    const auto nextDamage = [&] {
        const int before = tree->HealthPoints();
        EXPECT_TRUE(StepUntil([&] { return tree->HealthPoints() < before; }));
        return before - tree->HealthPoints();
    };
    WalkTo(kBesideTree);
    const int plain = nextDamage();
    InteractableRVManager::Instance()->CreateSpot("Tools", RewardType::ToolDamage, 0, true);
    InteractableRVManager::Instance()->OnRvWatched("Tools", RewardType::ToolDamage);
    EXPECT_EQ(nextDamage(), 2 * plain);
}

TEST_F(Nature, TreesAndRocksFallPieceByPieceAndGrowBack) {
    BootWithTools(4);
    for (const auto& [name, place, good, tool] : {std::tuple("Tree", kBesideTree, Wood, Tool::Type::Axe),
                                                  std::tuple("Rock", kBesideRock, Stone, Tool::Type::Pickaxe)}) {
        SCOPED_TRACE(name);
        const Ref<NatureDestroyable> node = Find<NatureDestroyable>(name);
        const SceneObject& body = *node->GetObject().Find("Body");
        WalkTo({0, 0, -3});
        WalkTo(place);
        const double start = Time::Now();
        ASSERT_TRUE(StepUntil([&] { return !body.Find("Top")->IsActive(); }));
        EXPECT_EQ(HeldTool(), tool);
        EXPECT_TRUE(body.Find("Middle")->IsActive());
        EXPECT_TRUE(IsPointedAt(name));

        ASSERT_TRUE(StepUntil([&] { return node->HealthPoints() == 0; }));
        // The last pieces may still be in the air when the health reaches 0, and count toward the
        // 12 once they land.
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

TEST_F(Nature, WhatATreeDropsIsKeptWhenTheGameSavesQuitsOrTravelsBeforeItLands) {
    BootWithTools(4);
    const auto topPart = [this] { return FindObject("Tree").Find("Body")->Find("Top"); };
    // A swing of the axe sends the top's 4 pieces of wood on their way.
    const auto chopTheTop = [&] {
        const uint64_t before = Balance(Wood);
        WalkTo(kBesideTree);
        ASSERT_TRUE(StepUntil([&] { return !topPart()->IsActive(); }));
        ASSERT_EQ(Balance(Wood), before);
    };

    chopTheTop();
    // The balance has not moved yet, but the save must already hold the 4 pieces in the air. The
    // 12 after the tree is felled shows that they are not counted a second time when they land.
    Datas().Save();
    EXPECT_EQ(GameDatas::Load("")->currencies.At(Wood), 4u);
    ASSERT_TRUE(StepUntil([&] { return Find<NatureDestroyable>("Tree")->HealthPoints() == 0; }));
    StepSeconds(1.5);
    EXPECT_EQ(Balance(Wood), 12u);

    WalkTo({0, 0, -3});
    ASSERT_TRUE(StepUntil([&] { return topPart()->IsActive(); }, 6));
    chopTheTop();
    // The restart and the journey below each come while 4 more pieces are in the air: the first
    // takes 12 to 16, the second 16 to 20.
    Reboot();
    EXPECT_EQ(Balance(Wood), 16u);

    chopTheTop();
    GameManager::Instance()->GoToWorld(1, false);
    StepSeconds(1.5);
    EXPECT_EQ(Balance(Wood), 20u);
}

TEST_F(Nature, WalkingAwayStopsTheWorkAndTheTreeHeals) {
    BootWithTools(1);
    const Ref<NatureDestroyable> tree = Find<NatureDestroyable>("Tree");
    const int full = tree->HealthPoints();
    WalkTo(kBesideTree);
    ASSERT_TRUE(StepUntil([&] { return tree->HealthPoints() < full; }));
    WalkTo({0, 0, -3});
    EXPECT_EQ(HeldTool(), Tool::Type::None);
    // Exactly one swing's damage is missing, so no second blow fell as he left.
    EXPECT_EQ(tree->HealthPoints(), full - ToolLevel::Damage(Wood, 1));
    EXPECT_TRUE(StepUntil([&] { return tree->HealthPoints() == full; }, 6));
    EXPECT_FALSE(IsPointedAt("Rock"));
}

TEST_F(Nature, AnOrchardPlantedAfterTheAxeWasBoughtIsPointedAtAndChopped) {
    BootWithTools(10);
    // The tools are owned before this orchard exists, so its trees have to be pointed at without
    // any purchase to set that off. The 12 wood at the end are what one whole tree gives.
    Place<Orchard>("{base: stations/orchard, position: [0, 0, -10]}")->Build();
    StepSeconds(1.6);
    EXPECT_TRUE(IsPointedAt("Tree4"));
    WalkTo({1.2f, 0, -6});
    Teleport(Player(), {0, 0, -11.9f});
    EXPECT_TRUE(StepUntil([] { return Balance(Wood) == 12; }, 5));
}

} // namespace
} // namespace Zorvik
