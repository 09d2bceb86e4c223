/*
 * Follows a round from its win or loss to the panel and balance it leads to, and then tries the
 * small demo scenes. Debug buttons end the round, Videos plays a rewarded video with a chosen
 * ending, and the waits cover the animations that come between. The demo tests share the same
 * helpers but launch a scene of their own instead of a world.
 */
#include "screens/results/ResultScreens.h"
#include "engine/Essentials.h"
#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "screens/results/BtnGroups.h"
#include "support/Gestures.h"
#include "support/Videos.h"
#include "support/WorldTest.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/exchange/AnimatedCollectible.h"

namespace Zorvik {
namespace {

constexpr CurrencyType kMoney = CurrencyType::MoneyWorld001;

class ResultScreens : public WorldTest {
protected:
    void BootWithDebugButtons() {
        EditSettings([](GameConfig& config) { config.app.showDebugBtnInGamePanel = true; });
        BootWorld();
        StepSeconds(1);
    }
    void Press(const SceneObject& button, double wait) {
        Gestures::Tap(button);
        StepSeconds(wait);
    }
    // Finds the object by name anywhere in the scene, so it suits names that occur once.
    void Press(std::string_view name, double wait) { Press(FindObject(name), wait); }
    // The win panel and the lose popup each have a button of this name, so it is looked up below
    // its window.
    SceneObject& NoThanksOf(std::string_view window) { return *FindObject(window).FindDescendant("NoThanks"); }
    // As gives an empty reference for a panel of another type, which turns into false here.
    template <class T>
    static bool IsCurrent() {
        return bool(UIManager::Instance()->currentPanel().As<T>());
    }
};

TEST_F(ResultScreens, AWinPaysTripleForAWatchedVideoAndTheGainForARefusal) {
    BootWithDebugButtons();
    Press("DebugWin", 2);
    // After each unpaid ending the same button is used again, so a failed video must neither pay
    // nor use up the offer.
    for (const RewardedVideoEvent ending : Videos::kUnpaidEndings) {
        Videos::Play(FindObject("CollectTriple"), ending);
        StepSeconds(3);
    }
    EXPECT_EQ(Balance(kMoney), 0);
    Videos::Play(FindObject("CollectTriple"), RewardedVideoEvent::Rewarded);
    StepSeconds(6);
    EXPECT_EQ(Balance(kMoney), 300);
    EXPECT_TRUE(IsCurrent<MainPanel>());
    // The refusal is fully grown by now. The next win must start it from 0 again.
    EXPECT_EQ(NoThanksOf("WinPanel").GetTransform().LocalScale().x, 1);

    // One second for the row, two while the screen is blocked, and then the refusal's own delay.
    Press("DebugWin", 1);
    Find<WinPanel>()->SetCanClick(false);
    StepSeconds(2);
    Find<WinPanel>()->SetCanClick(true);
    // Counted from the win, more than the delay has passed by now (1 + 2 + delay - 0.3 seconds).
    // The button must still be hidden, because the blocked time does not count.
    StepSeconds(GameConfig::current().ui.noThanksApparitionDelay - 0.3);
    EXPECT_EQ(NoThanksOf("WinPanel").GetTransform().LocalScale().x, 0);
    StepSeconds(1);
    Press(NoThanksOf("WinPanel"), 6);
    // The plain gain is 100: the video paid three times that, 300, and the refusal adds 100 more.
    EXPECT_EQ(Balance(kMoney), 400);
    Press("DebugGame", 1);
    EXPECT_TRUE(IsCurrent<GamePanel>());
}

TEST_F(ResultScreens, WithAdvertsOffAWinIsSimplyCollected) {
    EditSettings([](GameConfig& config) { config.app.enableAds = false; });
    BootWithDebugButtons();
    Press("DebugWin", 2);
    EXPECT_FALSE(FindObject("CollectTriple").IsActive() || NoThanksOf("WinPanel").IsActive());
    Press("CollectPlain", 6);
    Press("DebugCoins", 3);
    // The collected win gives 100 and the coins button the other 50.
    EXPECT_EQ(Balance(kMoney), 150);
}

TEST_F(ResultScreens, ALossReturnsToTheGameForAWatchedVideoAndToTheMainPanelForARefusal) {
    BootWithDebugButtons();
    Press("DebugLose", 2);
    for (const RewardedVideoEvent ending : Videos::kUnpaidEndings) {
        Videos::Play(FindObject("Revive"), ending);
        StepSeconds(3);
        // An unpaid ending leaves the popup open, so the player can try again or refuse.
        EXPECT_TRUE(UIManager::Instance()->HaveAnActivePopup());
    }
    Videos::Play(FindObject("Revive"), RewardedVideoEvent::Rewarded);
    StepSeconds(1.5);
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
    EXPECT_TRUE(IsCurrent<GamePanel>());

    // A hide must not set the refusal's delay going again.
    Find<RVBtnGroup>()->ResetToHiddenState();
    Find<LosePopup>()->SetCanClick(true);
    StepSeconds(4);
    EXPECT_EQ(NoThanksOf("LosePopup").GetTransform().LocalScale().x, 0);

    Press("DebugLose", 5);
    Press(NoThanksOf("LosePopup"), 4);
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
    EXPECT_TRUE(IsCurrent<MainPanel>());
}

class Demos : public ResultScreens {
protected:
    // A failed ASSERT_TRUE leaves just this helper; the test that called it goes on.
    void Open(std::string_view scene) {
        Launch(scene);
        ASSERT_TRUE(StepUntil([] { return *LoadingManager::despawned; }));
        StepSeconds(1);
    }
    Vec3 PlaceOf(std::string_view name) { return FindObject(name).GetTransform().Position(); }
};

TEST_F(Demos, BothKindsOfSpringFollowTheButtons) {
    Open("SpringDemo");
    Press("All", 8);
    Press("Grow", 8);
    // Both springs must reach the same end state, with a small tolerance for what is left of their
    // motion.
    for (const char* name : {"Fast", "Exact"}) {
        EXPECT_GT(PlaceOf(name).z, 3.4f) << name;
        EXPECT_NEAR(FindObject(name).GetTransform().LocalScale().x, 1, 0.05) << name;
        EXPECT_NEAR(FindObject(name).GetTransform().LocalEuler().y, 170, 1) << name;
    }
}

TEST_F(Demos, FlagsAreAddedWithinBoundsAndTheRedOneTakesTheView) {
    Open("CameraTargetDemo");
    // The first press asks for a removal before any flag has been added, which must not upset the
    // count.
    for (const char* name : {"RemoveFlag", "AddFlag", "AddFlag", "AddFlag", "RemoveFlag"})
        Press(name, 0.5);
    EXPECT_TRUE(FindObject("Flag2").IsActive());
    EXPECT_FALSE(FindObject("Flag3").IsActive());
    Press("ShowRed", 4);
    EXPECT_LT(glm::distance(CameraManager::Instance()->dynamicTarget()->Position(), PlaceOf("RedFlag")), 0.2f);
}

TEST_F(Demos, AFlagIsCapturedAgainOnlyAfterItsCooldown) {
    Open("EntitiesDemo");
    // A collectible in flight is taken as the sign that a flag is paying.
    const auto isPaying = [] { return bool(World::Get().FindFirst<AnimatedCollectible>()); };
    WalkTo(PlaceOf("NearFlag"));
    ASSERT_TRUE(StepUntil(isPaying, 2));
    // The pause lets the first payment land, so its icons are not taken for a second one. No
    // payment may start up to 6 seconds after the first (1.5 + 4.5), and one must start before 7.
    StepSeconds(1.5);
    EXPECT_FALSE(StepUntil(isPaying, 4.5));
    EXPECT_TRUE(StepUntil(isPaying, 1));
}

TEST_F(Demos, TheStrollersWalk) {
    Open("AIDemo");
    const Vec3 start = PlaceOf("Granny");
    EXPECT_TRUE(StepUntil([&] { return glm::distance(PlaceOf("Granny"), start) > 1; }));
}

} // namespace
} // namespace Zorvik
